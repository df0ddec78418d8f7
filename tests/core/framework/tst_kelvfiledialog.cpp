#include "KelvFileDialog.h"
#include "KelvMessageSink.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <functional>

namespace {

// The texts of a view's shown items that do not fit their cells, and the header titles
// that do not fit their sections.
QStringList cutTexts(const QAbstractItemView *view)
{
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(index);
            if (cell.isEmpty())
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.rect = cell;
            option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
            const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            const int room = qMin(cell.right(), view->viewport()->rect().right()) - cell.left() + 1;
            if (needed > room + 1)
                cut << QStringLiteral("\"%1\" %2 px of %3 px").arg(index.data().toString()).arg(room).arg(needed);
        }
    }
    if (const auto *tree = qobject_cast<const QTreeView *>(view)) {
        for (int section = 0; section < tree->header()->count(); ++section) {
            if (tree->header()->sectionSize(section) < tree->header()->sectionSizeHint(section))
                cut << model->headerData(section, Qt::Horizontal).toString();
        }
    }
    return cut;
}

} // namespace

// The file choosers of the message sink: the toolkit's dialog opened at a size where
// every column shows whole, and again at the size the user gave it.
class TestKelvFileDialog : public QObject
{
    Q_OBJECT

private:
    // Opens the chooser of `kind` on the folder and runs `look` on it once its entries
    // are listed; the user then cancels it.
    void choose(KelvMessageSink::QueryKind kind, const std::function<void(KelvFileDialog *)> &look)
    {
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            auto *chooser = qobject_cast<KelvFileDialog *>(dialog);
            if (!chooser)
                return int(QDialog::Rejected);
            chooser->show();
            const auto *view = chooser->findChild<QTreeView *>(QStringLiteral("treeView"));
            if (QTest::qWaitForWindowExposed(chooser) && view
                && QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 3; }))
                look(chooser);
            else
                qWarning("no listed chooser");
            chooser->reject();
            return int(QDialog::Rejected);
        });
        const QString filter = QStringLiteral("Image files (*.jpg *.png *.kvd);;All Files (*.*)");
        if (kind == KelvMessageSink::SaveFile)
            KelvMessageSink::getSaveFileName(nullptr, QStringLiteral("Save"), m_folder.path(), filter);
        else
            KelvMessageSink::getOpenFileName(nullptr, QStringLiteral("Open"), m_folder.path(), filter);
        KelvMessageSink::getInstance()->setDialogHandler({});
    }

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Norvast"));
        QCoreApplication::setApplicationName(QStringLiteral("Kelvari"));
        QSettings().remove(KelvFileDialog::sizeKey());
        // A long name, sizes of several digits, a folder.
        const QList<QPair<QString, int>> files = {{QStringLiteral("Sommerurlaub an der Nordseekueste 2024 - Sonnenuntergang am Strand.jpg"), 91648},
                                                  {QStringLiteral("b.png"), 1234567},
                                                  {QStringLiteral("c.kvd"), 12}};
        for (const auto &file : files) {
            QFile out(m_folder.filePath(file.first));
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.write(QByteArray(file.second, 'x')) == file.second);
        }
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("Ordner mit einem langen Namen")));
    }

    // Each column's texts, the titles and the side bar's places fit; the filter box names
    // the filters without their lists of patterns.
    void columnsWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("open") << int(KelvMessageSink::OpenFile);
        QTest::newRow("save") << int(KelvMessageSink::SaveFile);
    }

    void columnsWhole()
    {
        QFETCH(int, kind);
        QStringList cut;
        QStringList filters;
        bool looked = false;
        choose(KelvMessageSink::QueryKind(kind), [&](KelvFileDialog *chooser) {
            QTest::qWait(50);
            cut << cutTexts(chooser->findChild<QTreeView *>(QStringLiteral("treeView")));
            cut << cutTexts(chooser->findChild<QListView *>(QStringLiteral("sidebar")));
            const auto *box = chooser->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < box->count(); ++i)
                filters << box->itemText(i);
            looked = true;
        });
        QVERIFY(looked);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QCOMPARE(filters, QStringList({QStringLiteral("Image files"), QStringLiteral("All Files")}));
        // A size worked out for the columns is not the user's.
        QVERIFY(!QSettings().contains(KelvFileDialog::sizeKey()));
    }

    // In a first session, with no size kept yet: a width the user gives the open chooser
    // stays when the user goes into a folder whose names would ask for more.
    void keepsTheUsersWidthInTheNextFolder()
    {
        QSettings().remove(KelvFileDialog::sizeKey());
        const QString next = m_folder.filePath(QStringLiteral("Ordner mit einem langen Namen"));
        QFile wide(next + QStringLiteral("/Winterurlaub in den Bergen 2025 - Sonnenaufgang ueber dem Gipfel.jpg"));
        QVERIFY(wide.open(QIODevice::WriteOnly));
        wide.close();
        const QSize users(560, 420);
        QSize shown, after;
        bool entered = false;
        choose(KelvMessageSink::OpenFile, [&](KelvFileDialog *chooser) {
            // The user drags the window's border: the size comes from the window system.
            chooser->windowHandle()->resize(users);
            if (!QTest::qWaitFor([&] { return chooser->size() == users; }))
                return;
            shown = chooser->size();
            auto *model = chooser->findChild<QFileSystemModel *>();
            QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
            auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Into the next folder: its name typed and Enter pressed.
            QTest::keyClicks(name, QFileInfo(next).fileName());
            QTest::keyClick(name, Qt::Key_Return);
            const auto *view = chooser->findChild<QTreeView *>(QStringLiteral("treeView"));
            entered = QTest::qWaitFor([&] {
                return !loaded.isEmpty() && view->model()->rowCount(view->rootIndex()) == 1;
            });
            QTest::qWait(50);
            after = chooser->size();
        });
        QCOMPARE(shown, users);
        QVERIFY(entered);
        QCOMPARE(after, users);
        // Kept for the next chooser, as the user's.
        QCOMPARE(QSettings().value(KelvFileDialog::sizeKey()).toSize(), users);
        QSettings().remove(KelvFileDialog::sizeKey());
    }

    // The user's size, given in one chooser, is where every chooser opens next.
    void reopensAtTheUsersSize()
    {
        const QSize users(1100, 700);
        choose(KelvMessageSink::OpenFile, [&](KelvFileDialog *chooser) { chooser->resize(users); });
        QCOMPARE(QSettings().value(KelvFileDialog::sizeKey()).toSize(), users);
        QSize opened;
        choose(KelvMessageSink::SaveFile, [&](KelvFileDialog *chooser) { opened = chooser->size(); });
        QCOMPARE(opened, users);
        // A size the user gave stays, even where the columns would want more.
        const QSize narrow(500, 300);
        choose(KelvMessageSink::OpenFile, [&](KelvFileDialog *chooser) { chooser->resize(narrow); });
        choose(KelvMessageSink::OpenFile, [&](KelvFileDialog *chooser) { opened = chooser->size(); });
        QCOMPARE(opened, narrow);
        QSettings().remove(KelvFileDialog::sizeKey());
    }
};

QTEST_MAIN(TestKelvFileDialog)
#include "tst_kelvfiledialog.moc"
