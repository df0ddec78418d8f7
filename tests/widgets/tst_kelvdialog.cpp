/*
 * Exercises the placing, maximising, title, closing and focus rules of KelvDialog, and the ways
 * KelvFilterContainer departs from them. Slots ending in _data supply rows to the slot of the same
 * name, which Qt Test runs once for each row. Most cases wrap a throwaway panel in a dialog on the
 * stack, drive it with synthetic mouse or key events, and compare its geometry or state with
 * values worked out from the screen. Tests that register a main window with KelvGlobalSettings
 * clear it again at their end, because that singleton outlives the local window.
 */
#include "KelvDialog.h"
#include "KelvFilterContainer.h"
#include "KelvGlobalSettings.h"
#include "KelvMouse.h"
#include "KelvTestDir.h"

#include <QCheckBox>
#include <QCursor>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// The area is left to the window system, which keeps task bars out of it, so positions below are
// built from it and not from fixed screen sizes.
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The point is mapped to global coordinates at the moment of the call, so a second double click
// still hits the bar after maximising has moved it.
void doubleClickTitle(KelvDialog &dialog)
{
    KelvTitleWidget *bar = dialog.getTitleWidget();
    sendMouse(bar, QEvent::MouseButtonDblClick, bar->mapToGlobal(QPoint(5, 5)));
}

// A panel of a given size, as a tool's option panel would be.
QWidget *panel(const QString &title, QSize size = QSize(300, 120))
{
    // Created without a parent; the callers pass it straight to a dialog or container constructor.
    auto *content = new QWidget;
    content->setWindowTitle(title);
    // A fixed size makes the size of the surrounding dialog predictable, which the placement
    // checks depend on.
    content->setFixedSize(size);
    return content;
}

} // namespace

// The slots run in the order they are declared. Each builds its own windows as locals, so none is
// left over for the next one.
class TestKelvDialog : public QObject
{
    Q_OBJECT

private slots:
    void placementBesidePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        const QSize size(300, 200);
        // Area 0..1919 x 0..1079.
        QTest::newRow("open beside") << QPoint(500, 400) << QPoint(504, 404);
        // Beside the pointer the dialog would start at 14, but it is brought in to 100; the next
        // row does the same vertically, 54 becoming 100.
        QTest::newRow("near the left edge") << QPoint(10, 400) << QPoint(100, 404);
        QTest::newRow("near the top edge") << QPoint(500, 50) << QPoint(504, 100);
        // With no room on the right the dialog flips to the other side: its width of 300 plus the
        // gap of 4 is taken off the pointer, giving 1605.
        QTest::newRow("near the right edge") << QPoint(1909, 400) << QPoint(1909 - 304, 404);
        QTest::newRow("near the bottom edge") << QPoint(500, 1000) << QPoint(504, 1000 - 204);
        // These two rows pin the limit. From 1615 the dialog ends at 1619 + 300 = 1919 and stays;
        // from 1616 it would end at 1920, so it flips to 1616 - 304 = 1312. Vertically 879 + 200 =
        // 1079 fits, while 1080 flips to 876 - 204 = 672.
        QTest::newRow("just fits") << QPoint(1615, 875) << QPoint(1619, 879);
        QTest::newRow("one pixel too far") << QPoint(1616, 876) << QPoint(1312, 672);
    }

    void placementBesidePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        QCOMPARE(KelvDialog::placeBesidePointer(pointer, QSize(300, 200), QRect(0, 0, 1920, 1080)),
                 expected);
    }

    void placementThatDoesNotFitIsNegative()
    {
        // Wider than the room on either side of the pointer: it is centred instead.
        const QPoint place =
            KelvDialog::placeBesidePointer(QPoint(150, 400), QSize(300, 200), QRect(0, 0, 400, 800));
        // To the right the dialog would end at 154 + 300 = 454, beyond the 400 available, and to
        // the left it would start at 150 - 304 = -154. The check asks just for a negative x, not
        // for an exact place.
        QVERIFY(place.x() < 0);
    }

    // The rows carry a flag instead of coordinates, because the pointer's place near the right
    // edge depends on the screen found when the test runs.
    void showAtCursorPlacesByThePointer_data()
    {
        QTest::addColumn<bool>("nearRight");
        QTest::newRow("pointer at x = 10") << false;
        QTest::newRow("pointer 10 from the right edge") << true;
    }

    void showAtCursorPlacesByThePointer()
    {
        QFETCH(bool, nearRight);
        KelvDialog dialog(panel("Levels", QSize(298, 120)), KelvTitleWidget::TitleButtonClose,
                          false);
        // The dialog adds 2 pixels to the panel's 298. The 304 used below is this 300 plus the gap
        // of 4, so a change in the border shows up here first.
        QCOMPARE(dialog.sizeHint().width(), 300);
        const QRect area = availableArea();
        // QRect::right() is left + width - 1, so 1 is added to reach the real edge: an area 1920
        // wide starting at 0 gives a pointer x of 1910 and an expected dialog x of 1606.
        const QPoint pointer(nearRight ? area.right() + 1 - 10 : 10, area.top() + 300);
        QCursor::setPos(pointer);
        // The window system may move the pointer with a delay, and the dialog is placed by it, so
        // the test waits until it has arrived.
        QTRY_COMPARE(QCursor::pos(), pointer);
        dialog.show(true);
        QVERIFY(dialog.isVisible());
        const int expectedX = nearRight ? pointer.x() - 304 : 100;
        QCOMPARE(dialog.pos(), QPoint(expectedX, pointer.y() + 4));
    }

    // Shown with no place asked for, a dialog opens centred over the window it belongs
    // to, every time, wherever that window is now; once the user has dragged it by its
    // title bar it opens where it was left.
    void showsOverItsOwnerUntilDragged()
    {
        const QRect area = availableArea();
        QWidget owner;
        owner.setGeometry(area.x() + 300, area.y() + 200, 800, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        KelvDialog dialog(panel("Options"), KelvTitleWidget::TitleButtonFlag(0), false, &owner);
        // The second position proves that the place is worked out anew on each show: a dialog that
        // remembered its first one would fail the second pass.
        for (const QPoint ownerAt : {QPoint(area.x() + 300, area.y() + 200), QPoint(area.x() + 520, area.y() + 260)}) {
            owner.move(ownerAt);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QRect over = owner.frameGeometry();
            const QRect place = dialog.frameGeometry();
            // Half the difference in size is added to the owner's corner; an 800 wide owner and a
            // 300 wide dialog would give an offset of 250. Frame geometry is used on both sides,
            // so any window decoration of the owner counts.
            QCOMPARE(place.topLeft(), over.topLeft() + QPoint((over.width() - place.width()) / 2,
                                                               (over.height() - place.height()) / 2));
            // The dialog has to be hidden before the next pass, since it is the showing that
            // places it.
            dialog.hide();
        }

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        KelvTitleWidget *bar = dialog.getTitleWidget();
        // Taken once, before the drag. Mapping again after the move would follow the bar to its
        // new place and spoil the distances.
        const QPoint grip = bar->mapToGlobal(QPoint(5, 5));
        const QPoint dragged = dialog.pos() + QPoint(-120, 40);
        sendMouse(bar, QEvent::MouseButtonPress, grip);
        // As in real Qt events, a move names no button as its cause, and the release below reports
        // none still held.
        sendMouse(bar, QEvent::MouseMove, grip + QPoint(-120, 40), Qt::NoButton);
        sendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(-120, 40), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(dialog.pos(), dragged);
        dialog.hide();
        // The drag began with the owner at offset (520, 260), which leaves the dialog where an
        // owner at (400, 300) would centre it. Moving the owner to (300, 200) therefore tells a
        // remembered place from a newly centred one.
        owner.move(area.x() + 300, area.y() + 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.pos(), dragged);
    }

    // Centred over a window near the bottom of the screen, a tall dialog is held on it.
    void staysOnTheScreen()
    {
        const QRect area = availableArea();
        QWidget owner;
        // The owner's middle lies about 125 above the bottom of the area, so a dialog 700 high
        // centred there would reach some 225 below it. The check needs a screen with room for the
        // whole dialog.
        owner.setGeometry(area.x() + 100, area.bottom() - 200, 600, 150);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        KelvDialog dialog(panel("Settings", QSize(500, 700)), KelvTitleWidget::TitleButtonFlag(0), false, &owner);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(area.contains(dialog.frameGeometry()));
        QCOMPARE(dialog.frameGeometry().bottom(), area.bottom());
    }

    void maximisableDialogMaximisesAndRestores()
    {
        // The last argument allows maximising; ordinaryDialogDoesNotMaximise leaves it out and
        // gets the opposite behaviour from the same double click.
        KelvDialog dialog(panel("Curves"), KelvTitleWidget::TitleButtonFlag(5), false, nullptr,
                          true);
        dialog.move(200, 150);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read after the window is exposed, so that the restored geometry is compared with what
        // the window system really granted.
        const QRect normal = dialog.geometry();
        QSignalSpy maxed(&dialog, &KelvDialog::maxed);

        doubleClickTitle(dialog);
        QVERIFY(dialog.isMaxed());
        // The state changes at once, but the geometry may follow later, hence the retrying
        // comparison.
        QTRY_COMPARE(dialog.geometry(), availableArea());
        doubleClickTitle(dialog);
        QVERIFY(!dialog.isMaxed());
        QTRY_COMPARE(dialog.geometry(), normal);
        // One signal for maximising and one for restoring.
        QCOMPARE(maxed.count(), 2);
        // Nothing tells a dialog's own title bar: it keeps the maximise image.
        QVERIFY(!dialog.getTitleWidget()->isMaxed());
    }

    void ordinaryDialogDoesNotMaximise()
    {
        KelvDialog dialog(panel("Size"), KelvTitleWidget::TitleButtonClose, false);
        dialog.show();
        const QRect normal = dialog.geometry();
        doubleClickTitle(dialog);
        QVERIFY(!dialog.isMaxed());
        QCOMPARE(dialog.geometry(), normal);
    }

    void windowTitleReachesTheTitleBar()
    {
        KelvDialog dialog(panel("Hue"), KelvTitleWidget::TitleButtonClose, false);
        // The title is picked up from the content when the dialog is constructed.
        QCOMPARE(dialog.getTitleWidget()->title(), QStringLiteral("Hue"));
        dialog.setWindowTitle("Saturation");
        QCOMPARE(dialog.getTitleWidget()->title(), QStringLiteral("Saturation"));
        // QWidget::setWindowTitle is not virtual, so this call through the base class passes by
        // any version the dialog declares itself. The bar must still follow.
        static_cast<QWidget &>(dialog).setWindowTitle("Lightness");
        QCOMPARE(dialog.getTitleWidget()->title(), QStringLiteral("Lightness"));
        QCOMPARE(dialog.getTitleWidget()->property("class").toString(),
                 QStringLiteral("docktitlebar"));
        QCOMPARE(dialog.windowFlags() & (Qt::Tool | Qt::FramelessWindowHint),
                 Qt::Tool | Qt::FramelessWindowHint);
    }

    void closingClosesTheContentAndShowingAgainShowsIt()
    {
        QWidget *content = panel("Exposure");
        KelvDialog dialog(content, KelvTitleWidget::TitleButtonClose, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.close());
        // isHidden() is true when the widget itself was hidden, not merely its parent, so this
        // shows that the content was closed along with the dialog.
        QVERIFY(content->isHidden());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(content->isVisible());
    }

    // The frame goes with its content: a content dialog's Escape, answer or hide, and a
    // panel hidden by its tool, end the frame's modal run with the content's answer (a
    // plain panel's is Rejected); the main window gets the keyboard back. The frame
    // hidden by its owner leaves the content shown for the next time.
    void frameGoesWithItsContent_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Escape in a content dialog") << "escape" << int(QDialog::Rejected);
        QTest::newRow("content dialog accepted") << "accept" << int(QDialog::Accepted);
        QTest::newRow("content dialog hidden") << "hide" << int(QDialog::Rejected);
        QTest::newRow("plain panel hidden") << "panel" << int(QDialog::Rejected);
    }
    void frameGoesWithItsContent()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QMainWindow main;
        main.setCentralWidget(new QLineEdit);
        KelvGlobalSettings::getInstance()->setUI(&main);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The plain panel row is the one whose content is not a QDialog, which leaves "answered"
        // null; that row takes the hide() branch and never uses it.
        QWidget *content = how == QLatin1String("panel") ? panel("Levels") : new QDialog;
        auto *field = new QLineEdit(content);
        KelvDialog frame(content, KelvTitleWidget::TitleButtonFlag(0), true, nullptr);
        QPointer<QDialog> answered = qobject_cast<QDialog *>(content);
        // exec() blocks, so the action is queued beforehand and runs inside its event loop.
        QTimer::singleShot(0, &frame, [&] {
            frame.activateWindow();
            // Rejecting the frame when it never becomes active ends exec(), which would otherwise
            // keep the test waiting.
            if (!QTest::qWaitForWindowActive(&frame))
                return frame.reject();
            if (how == QLatin1String("escape"))
                QTest::keyClick(field, Qt::Key_Escape);
            else if (how == QLatin1String("accept"))
                answered->accept();
            else
                content->hide();
        });
        QCOMPARE(frame.exec(), result);
        QVERIFY(!frame.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(content->isVisible());
        frame.hide();
        // The frame is invisible now, yet the content must not carry a hidden flag of its own, or
        // the next show would open an empty frame.
        QVERIFY(!content->isHidden());
        KelvGlobalSettings::getInstance()->setUI(nullptr);
    }

    void findsTheMainWindow()
    {
        // Holds because the main windows of the earlier tests were locals and are gone. Below, the
        // new window is found without being shown or registered.
        QVERIFY(!KelvDialog::getKelvUI());
        QMainWindow main;
        QCOMPARE(KelvDialog::getKelvUI(), &main);
    }

    // Filter container.

    void containerBelongsToTheMainWindow()
    {
        QMainWindow main;
        QWidget other;
        KelvGlobalSettings::getInstance()->setUI(&main);
        {
            // The registered main window wins over the parent passed in. The inner scope destroys
            // this container before the registration is cleared.
            KelvFilterContainer container(panel("Levels"), KelvTitleWidget::TitleButtonFlag(0),
                                          false, &other, true);
            QCOMPARE(container.parentWidget(), &main);
            QVERIFY(container.isWindow());
            QCOMPARE(container.windowFlags() & (Qt::Tool | Qt::FramelessWindowHint),
                     Qt::Tool | Qt::FramelessWindowHint);
        }
        KelvGlobalSettings::getInstance()->setUI(nullptr);
        KelvFilterContainer floating(panel("Levels"), KelvTitleWidget::TitleButtonFlag(0), false,
                                     &other, true);
        // With nothing registered the container has no parent at all, neither "other" nor the main
        // window that still exists.
        QVERIFY(!floating.parentWidget());
    }

    void containerTakesItsContentsSizeAndNeverMaximises()
    {
        auto *content = new QWidget;
        auto *rows = new QVBoxLayout(content);
        rows->addWidget(new QLabel("Radius"));
        KelvFilterContainer container(content, KelvTitleWidget::TitleButtonFlag(15), false, nullptr,
                                      false);
        // With this constraint the layout fixes the window at its size hint, so it follows the
        // content and cannot be resized by hand.
        QCOMPARE(container.layout()->sizeConstraint(), QLayout::SetFixedSize);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        const QSize before = container.size();

        doubleClickTitle(container);
        // Both routes are tried, the title bar and the direct call, with every title button
        // enabled.
        container.showMax();
        QVERIFY(!container.isMaxed());
        QCOMPARE(container.size(), before);

        auto *grown = new QLabel("Amount");
        grown->setMinimumSize(400, 200);
        rows->addWidget(grown);
        // The layout reacts to the added label through a posted event, so the new size appears
        // after the event loop has run.
        QTRY_VERIFY(container.width() >= 400 && container.height() > before.height());
        QCOMPARE(container.minimumSize(), container.maximumSize());
    }

    void previewCheckBoxOnlyWhenAsked()
    {
        KelvFilterContainer with(panel("Blur"), KelvTitleWidget::TitleButtonFlag(0), false, nullptr,
                                 true);
        QVERIFY(with.getTitleWidget()->previewCheckBox());
        QCOMPARE(with.findChild<QLabel *>("previewLabel")->text(), QStringLiteral("Preview(CTRL)"));
        KelvFilterContainer without(panel("Blur"), KelvTitleWidget::TitleButtonClose, false, nullptr,
                                    false);
        QVERIFY(!without.getTitleWidget()->previewCheckBox());
        // The panel has no children, so a check box found here could come just from the
        // container's own parts.
        QVERIFY(!without.findChild<QCheckBox *>());
        QVERIFY(!without.findChild<QLabel *>("previewLabel"));
    }

    // A dialog or filter panel that opens takes the keyboard to its content, never to its
    // title bar: Space and Return, which would press a button or the preview box there,
    // leave it open, in place, and the box as it was.
    void titleBarTakesNoKeys_data()
    {
        QTest::addColumn<bool>("filterPanel");
        QTest::addColumn<int>("buttons");
        QTest::newRow("dialog, Close") << false << 4;
        QTest::newRow("dialog, all buttons") << false << 15;
        QTest::newRow("filter panel, preview box") << true << 0;
        QTest::newRow("filter panel, all buttons and preview box") << true << 15;
    }

    void titleBarTakesNoKeys()
    {
        QFETCH(bool, filterPanel);
        QFETCH(int, buttons);
        const auto flags = KelvTitleWidget::TitleButtonFlag(buttons);
        std::unique_ptr<KelvDialog> window;
        if (filterPanel)
            window = std::make_unique<KelvFilterContainer>(panel("Levels"), flags, false, nullptr, true);
        else
            window = std::make_unique<KelvDialog>(panel("Levels"), flags, false, nullptr, true);
        // Null for the plain dialog rows, which is why its uses are guarded.
        QCheckBox *preview = window->getTitleWidget()->previewCheckBox();
        const bool previewShown = preview && preview->isChecked();
        window->show(true);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QRect geometry = window->geometry();

        // Keys go to the native window and not to a widget, so Qt routes them to whatever holds
        // the focus, as it would for a real key press.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(window->windowHandle(), key);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        QVERIFY(!window->isMaxed());
        QCOMPARE(window->geometry(), geometry);
        if (preview)
            QCOMPARE(preview->isChecked(), previewShown);
        // No focus at all is accepted, since the plain panel has nothing that takes it; what must
        // not happen is focus inside the title bar.
        const QWidget *focus = QApplication::focusWidget();
        QVERIFY(!focus || !window->getTitleWidget()->isAncestorOf(focus));
    }

private:
    // A member, so it exists before the first test and lasts until after the last.
    KelvTestDir m_dir;
};

QTEST_MAIN(TestKelvDialog)
#include "tst_kelvdialog.moc"
