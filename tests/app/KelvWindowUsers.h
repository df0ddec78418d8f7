#ifndef KELVWINDOWUSERS_H
#define KELVWINDOWUSERS_H

#include "KelvAppTestSupport.h"
#include "KelvDialog.h"
#include "KelvFileDialog.h"
#include "KelvInputDialog.h"
#include "KelvPictureItem.h"
#include "KelvPictureWall.h"
#include "KelvPictureWallScene.h"
#include "KelvToolHDRWidget.h"
#include "KelvUI.h"
#include "KelvX11Input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

// Players of the user for the program's modal windows, from the windows' own modal runs.

inline QImage kelvScreenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Saves the screen as it shows now under the name, when screenshots are wanted.
inline void kelvShootScreen(const QString &name, int settleMs)
{
    if (name.isEmpty() || qEnvironmentVariableIsEmpty("KELV_SHOT_DIR"))
        return;
    QTest::qWait(settleMs); // painted
    saveShot(kelvScreenShot(), name);
}

// Plays the user of every message box the program shows: each takes the next answer in
// line (a key or a click on the box); a box with no answer left is closed with Escape.
// What each box said is kept.
class MessageBoxUser : public QObject
{
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    using Answer = std::function<void(QMessageBox *)>;

    MessageBoxUser() { qApp->installEventFilter(this); }
    ~MessageBoxUser() override { qApp->removeEventFilter(this); }

    QList<Seen> seen;
    QList<Answer> answers;

    static Answer key(Qt::Key key, const QString &shot = QString())
    {
        return [key, shot](QMessageBox *box) {
            kelvShootScreen(shot, 100);
            QTest::keyClick(box, key);
        };
    }
    static Answer click(QMessageBox::StandardButton button, const QString &shot = QString())
    {
        return [button, shot](QMessageBox *box) {
            kelvShootScreen(shot, 100);
            if (QAbstractButton *target = box->button(button))
                QTest::mouseClick(target, Qt::LeftButton);
            else
                box->reject(); // not the box that was expected
        };
    }
    // A click or keys as the window system delivers them to the box.
    static Answer serverClick(QMessageBox::StandardButton button, const QString &shot = QString())
    {
        return [button, shot](QMessageBox *box) {
            kelvShootScreen(shot, 100);
            QAbstractButton *target = box->button(button);
            if (!target || !kelvServerClick(target, target->rect().center()))
                box->reject();
        };
    }
    static Answer serverKeys(const QString &keys, const QString &shot = QString())
    {
        return [keys, shot](QMessageBox *box) {
            // The window system's keys go where its focus is: on the box first.
            const auto onBox = [box] { return kelvServerInputFocus() == quint32(box->winId()); };
            kelvShootScreen(shot, 100);
            if (!QTest::qWaitFor(onBox) || !kelvServerKeys(keys))
                box->reject();
        };
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            QAbstractButton *preset = box->defaultButton();
            seen << Seen{box->windowTitle(), box->text(), box->standardButtons(),
                         preset ? box->standardButton(preset) : QMessageBox::NoButton};
            const Answer answer = answers.isEmpty() ? key(Qt::Key_Escape) : answers.takeFirst();
            QTimer::singleShot(0, box, [box, answer] {
                if (QTest::qWaitForWindowActive(box))
                    answer(box);
                else
                    box->reject();
            });
        }
        return false;
    }
};

// Plays the user of the next windows the program shows that `wanted` picks, from their
// own modal runs: once such a window is on the screen, `use` runs on it.
class WindowUser : public QObject
{
public:
    using Pick = std::function<bool(QWidget *)>;
    using Use = std::function<void(QWidget *)>;

    WindowUser(Pick wanted, Use use)
        : m_wanted(std::move(wanted))
        , m_use(std::move(use))
    {
        qApp->installEventFilter(this);
    }
    ~WindowUser() override { qApp->removeEventFilter(this); }

    int used = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (window && window->isWindow() && event->type() == QEvent::Show && m_wanted(window)) {
            QTimer::singleShot(0, window, [this, window] {
                if (QTest::qWaitForWindowExposed(window)) {
                    m_use(window);
                    ++used;
                }
                // A use that failed half-way leaves no modal run behind.
                if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
                    dialog->reject();
            });
        }
        return false;
    }

private:
    Pick m_wanted;
    Use m_use;
};

inline bool kelvIsFileChooser(QWidget *window)
{
    return qobject_cast<KelvFileDialog *>(window) != nullptr;
}

inline bool kelvIsNameInput(QWidget *window)
{
    return qobject_cast<KelvInputDialog *>(window) != nullptr;
}

// In the name input, as a user does it: the name typed over the one offered, then Return.
inline void kelvTypeName(QWidget *input, const QString &name)
{
    auto *edit = input->findChild<QLineEdit *>();
    QVERIFY(edit);
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

inline bool kelvIsJpegOptions(QWidget *window)
{
    return qobject_cast<KelvDialog *>(window) && window->findChild<QWidget *>(QStringLiteral("KelvImageOptionJPEGClass"));
}

// In the file chooser, as a user does it: the name typed over the one shown, then Return.
// The chooser is given the keyboard first, as the user's click on it would: typed into a
// chooser the toolkit does not count active, every folder of a typed path stays picked
// and Return opens "/", or the name gives way to the file the chooser selects.
inline void kelvTypeInChooser(QWidget *chooser, const QString &typed, const QString &shot = QString())
{
    auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QVERIFY(kelvActivate(chooser));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, typed);
    kelvShootScreen(shot, 100);
    QTest::keyClick(name, Qt::Key_Return);
}

// In the file chooser, as a user does it: the JPEG type picked with the mouse in the
// type list.
inline void kelvPickJpegType(QWidget *chooser)
{
    auto *types = chooser->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QTest::mouseClick(types, Qt::LeftButton);
    QTRY_VERIFY(types->view()->isVisible());
    // The list takes no click at once: a slow double click would pick.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex jpeg = types->model()->index(0, 0);
    QCOMPARE(jpeg.data().toString(), QStringLiteral("JPEG"));
    // On a busy machine the list may still count the click as too soon: click again until
    // it has closed on the pick, within a deadline.
    const bool picked = QTest::qWaitFor(
        [&] {
            if (!types->view()->isVisible())
                return true;
            QTest::mouseClick(types->view()->viewport(), Qt::LeftButton, {}, types->view()->visualRect(jpeg).center());
            return QTest::qWaitFor([&] { return !types->view()->isVisible(); }, 1000);
        },
        20000);
    QVERIFY(picked);
    QCOMPARE(types->currentIndex(), 0);
}

// In the file chooser, as a user does it: the JPEG type picked with the mouse in the
// type list, the name typed over the one shown, then Return.
inline void kelvTypeJpegName(QWidget *chooser, const QString &typed, const QString &shot = QString())
{
    kelvPickJpegType(chooser);
    if (!QTest::currentTestFailed())
        kelvTypeInChooser(chooser, typed, shot);
}

// Whether the file chooser lists the file `name` to pick: its type lets it show.
inline bool kelvChooserLists(QWidget *chooser, const QString &name)
{
    auto *list = chooser->findChild<QListView *>(QStringLiteral("listView"));
    if (!list)
        return false;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        const QModelIndex item = model->index(row, 0, list->rootIndex());
        if (item.data().toString() == name && (item.flags() & Qt::ItemIsEnabled))
            return true;
    }
    return false;
}

// In the file chooser, as a user does it: the file `name` of the folder shown clicked in
// its list, then the chooser's button that takes it (Save, Open) clicked.
inline void kelvPickInChooser(QWidget *chooser, const QString &name)
{
    QVERIFY(kelvActivate(chooser));
    QTRY_VERIFY(kelvChooserLists(chooser, name));
    QAbstractItemView *view = nullptr;
    for (const char *shown : {"treeView", "listView"}) {
        auto *candidate = chooser->findChild<QAbstractItemView *>(QLatin1String(shown));
        if (candidate && candidate->isVisible())
            view = candidate;
    }
    QVERIFY(view);
    QModelIndex item;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex at = view->model()->index(row, 0, view->rootIndex());
        if (at.data().toString() == name)
            item = at;
    }
    QVERIFY(item.isValid());
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QTRY_COMPARE(chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), name);
    auto *buttons = chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QPushButton *take = buttons->button(QDialogButtonBox::Save);
    take = take ? take : buttons->button(QDialogButtonBox::Open);
    QVERIFY(take && take->isEnabled());
    QTest::mouseClick(take, Qt::LeftButton);
}

// The name of the type the file chooser shows.
inline QString kelvChooserType(QWidget *chooser)
{
    auto *types = chooser->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    return types ? types->currentText() : QString();
}

// The HDR command's form, wherever it is.
inline KelvToolHDRWidget *kelvHdrForm()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *form = qobject_cast<KelvToolHDRWidget *>(widget))
            return form;
    }
    return nullptr;
}

// The picture wall shows the folder's `count` pictures, each then selected with a click
// as the window system delivers it.
inline void kelvSelectAllInWall(const QString &folder, int count)
{
    KelvPictureWall *wall = KelvUI::getInstance()->pictureWall();
    wall->setPath(folder);
    QTRY_COMPARE(wall->wallScene()->cells().size(), count);
    wall->wallScene()->clearSelection();
    for (KelvPictureItem *cell : wall->wallScene()->cells()) {
        QVERIFY(kelvServerClick(wall->viewport(), wall->mapFromScene(cell->sceneBoundingRect().center())));
        QTRY_VERIFY(cell->isSelected());
    }
    QCOMPARE(wall->getSelectedPictureNameList().size(), count);
}

// Clicks a button of the window by its object name.
inline void kelvClickButton(QWidget *window, const char *button)
{
    auto *target = window->findChild<QAbstractButton *>(QLatin1String(button));
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
}

#endif // KELVWINDOWUSERS_H
