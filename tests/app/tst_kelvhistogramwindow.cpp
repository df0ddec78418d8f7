/*
 * Exercises the histogram panel alone and inside the right dock, using real widgets and a GL
 * canvas. The tests find the panel's controls by object name, operate them as a user would and
 * read the result from the drawing widget. The central test draws a known gray ramp, shows the
 * panel, waits for the canvas to count and then looks for bars in a grabbed picture. GL and the
 * action list are set up once before all tests, and the document is closed after each.
 */
#include "KelvAppTestSupport.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvHistogram.h"
#include "KelvHistogramWidget.h"
#include "KelvHistogramWindowWidget.h"
#include "KelvSwatch.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"
#include "KelvToolWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

// The histogram panel of the right dock: its form, the mode button, the channel chooser
// and the fresh count it asks for whenever it shows.
class TestKelvHistogramWindow : public QObject
{
    Q_OBJECT

private:
    // The lookup goes by object name, so renaming the button in the form makes this return null.
    static QPushButton *modeButton(QWidget *panel) { return panel->findChild<QPushButton *>(QStringLiteral("modeBtn")); }
    static QComboBox *channel(QWidget *panel) { return panel->findChild<QComboBox *>(QStringLiteral("channel")); }

    // The pixels of the drawing's column of bin `bin` that are mostly red.
    static int reddish(const QImage &drawing, int bin)
    {
        // The drawing is taken as 264 units wide with bin 0 starting 4 units in, and the added
        // half aims at the middle of the bin. At 264 pixels bin 200 gives 204.5, cut to column
        // 204; at 528 pixels it gives column 409.
        const int column = int((4 + bin + 0.5) * drawing.width() / 264.0);
        int count = 0;
        for (int y = 0; y < drawing.height(); ++y) {
            const QColor pixel = drawing.pixelColor(column, y);
            // Red has to lead both other channels by more than 60, so white, gray and black pixels
            // add nothing. The comparison counts as 0 or 1.
            count += pixel.red() - pixel.green() > 60 && pixel.red() - pixel.blue() > 60;
        }
        return count;
    }

    // Declared before the document, so it is created first and destroyed last.
    KelvTestDir m_dir;
    KelvCanvasFixture m_document;

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }

    // Runs after every test, including those that never opened a document, so close() has to
    // accept that.
    void cleanup() { m_document.close(); }

    void form()
    {
        KelvHistogramWindowWidget panel;
        QCOMPARE(panel.objectName(), QStringLiteral("KelvHistogramWindowWidgetClass"));
        QCOMPARE(panel.windowTitle(), QStringLiteral("Histogram"));
        QCOMPARE(panel.property("class").toString(), QStringLiteral("darkstyle"));
        QVERIFY(panel.isPlotMode());
        QPushButton *button = modeButton(&panel);
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Bar Mode"));
        QCOMPARE(button->minimumWidth(), 80);
        QCOMPARE(button->property("class").toString(), QStringLiteral("Histogram"));
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Channel:"));
        QComboBox *combo = channel(&panel);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, (QStringList{"Colors", "Red", "Green", "Blue", "RGB", "Luminosity"}));
        QVERIFY(qobject_cast<QListView *>(combo->view()));
        QWidget *next = button->nextInFocusChain();
        // The focus chain also holds widgets that Tab skips, so the loop steps over them to find
        // where Tab really goes from the button.
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, combo);
        KelvHistogramWidget *drawing = panel.histogramWidget();
        QCOMPARE(drawing->objectName(), QStringLiteral("histogram"));
        QVERIFY(drawing->isPlotMode());
        // Zero and QWIDGETSIZE_MAX are Qt's defaults, meaning the drawing sets no limits of its
        // own and can follow the panel's size.
        QCOMPARE(drawing->minimumSize(), QSize(0, 0));
        QCOMPARE(drawing->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // The button names the mode its next click selects, with blanks around it after the
    // first click.
    void modeButtonLabels()
    {
        KelvHistogramWindowWidget panel;
        QPushButton *button = modeButton(&panel);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral(" Plot Mode "));
        QVERIFY(!panel.isPlotMode());
        QVERIFY(!panel.histogramWidget()->isPlotMode());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral(" Bar Mode "));
        QVERIFY(panel.isPlotMode());
        QVERIFY(panel.histogramWidget()->isPlotMode());
    }

    void channelToMode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        // The indexes rely on the item order that form() checks, so a new or moved channel needs
        // both places changed.
        QTest::newRow("Colors") << 0 << int(KelvHistogramWidget::AllColors);
        QTest::newRow("Red") << 1 << int(KelvHistogramWidget::Red);
        QTest::newRow("Green") << 2 << int(KelvHistogramWidget::Green);
        QTest::newRow("Blue") << 3 << int(KelvHistogramWidget::Blue);
        QTest::newRow("RGB draws gray") << 4 << int(KelvHistogramWidget::Gray);
        QTest::newRow("Luminosity") << 5 << int(KelvHistogramWidget::Luminosity);
    }

    void channelToMode()
    {
        QFETCH(int, index);
        QFETCH(int, mode);
        KelvHistogramWindowWidget panel;
        // The combo box signals only real changes. 5 - index can never equal index, since that
        // would need 2.5, so the next line always switches: index 0 goes through 5, and index 3
        // through 2.
        channel(&panel)->setCurrentIndex(5 - index); // a change even for the first item
        channel(&panel)->setCurrentIndex(index);
        QCOMPARE(int(panel.histogramWidget()->mode()), mode);
    }

    // Every show asks the canvas to count again and records that the histogram shows;
    // the count reaches the drawing through the canvas's update signal.
    void showingRecomputes()
    {
        m_document.open(QSize(64, 48), QSize(64, 48));
        // A gray ramp: every fourth level, 48 pixels each.
        QImage ramp(64, 48, QImage::Format_ARGB32);
        // Column x gets level 4x, so column 50 holds level 200 and no column holds 202. The strips
        // cover the whole image, which starts with undefined pixels, and each temporary painter
        // ends with its statement, before the image is used.
        for (int x = 0; x < 64; ++x)
            QPainter(&ramp).fillRect(x, 0, 1, 48, QColor(4 * x, 4 * x, 4 * x));
        m_document.addLayer(ramp);
        m_document.document()->getLayerManager()->setActiveLayer(0);
        m_document.show(1.0f, QPointF());
        KelvCanvas *canvas = KelvCanvasFixture::canvas();
        // Cleared first, so that finding it set later can only come from showing the panel.
        KelvGlobalSettings::getInstance()->setHistogramVisible(false);
        QSignalSpy counted(canvas, &KelvCanvas::histogramUpdated);

        KelvHistogramWindowWidget panel;
        panel.setHistogram(canvas->getHistogram());
        connect(canvas, &KelvCanvas::histogramUpdated, panel.histogramWidget(), &KelvHistogramWidget::updateHistogram);
        panel.resize(264, 140);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Exactly one count is expected: resizing before the show and exposing the window must not
        // add more.
        QCOMPARE(counted.count(), 1);
        QVERIFY(canvas->getHistogram()->getRedMaxValue() > 0);
        QVERIFY(KelvGlobalSettings::getInstance()->isHistogramVisible());

        // The red view as bars: a bar at level 200, none at 202.
        channel(&panel)->setCurrentIndex(1);
        QTest::mouseClick(modeButton(&panel), Qt::LeftButton);
        const QImage shot = panel.grab().toImage();
        saveShot(shot, QStringLiteral("histogram-panel.png"));
        const QRect drawing = panel.histogramWidget()->geometry();
        // Cutting the button and chooser away matters because reddish() works out its column from
        // the width of the image it gets.
        const QImage bars = shot.copy(drawing);
        // Every level in the ramp has the same 48 pixels, so the bar at 200 is as tall as any
        // other and should fill well over half the height.
        QVERIFY(reddish(bars, 200) > bars.height() / 2);
        QCOMPARE(reddish(bars, 202), 0);

        panel.hide();
        panel.show();
        // A panel that is shown again must not reuse the old count, so the signal has now come
        // twice.
        QCOMPARE(counted.count(), 2);
        // The histogram belongs to the canvas, so the panel lets go of it before the document is
        // closed in cleanup().
        panel.setHistogram(nullptr);
    }

    // The right dock carries both panels on its top stack.
    void dockPages()
    {
        m_document.open(QSize(16, 16), QSize(16, 16));
        KelvToolWidget dock(QString(), nullptr);
        QStackedWidget *top = dock.topStack();
        QCOMPARE(top->count(), 2);
        // The page order is part of what is checked: swatches at 0 and the histogram at 1, which
        // the switch to page 1 below depends on.
        QVERIFY(qobject_cast<KelvSwatch *>(top->widget(0)));
        QCOMPARE(top->widget(0)->objectName(), QStringLiteral("swatchWidget"));
        QCOMPARE(top->widget(1), dock.histogramPanel());
        // In the dock the panel carries this name, whereas one built on its own has the name
        // form() checks. Lookups and style rules by name have to allow for both.
        QCOMPARE(dock.histogramPanel()->objectName(), QStringLiteral("histogramWidget"));
        dock.resize(260, 600);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // The two pictures are saved for looking at; nothing is compared with them.
        saveShot(dock.grab().toImage(), QStringLiteral("dock-swatches.png"));
        top->setCurrentIndex(1);
        saveShot(dock.grab().toImage(), QStringLiteral("dock-histogram.png"));
    }
};

QTEST_MAIN(TestKelvHistogramWindow)
#include "tst_kelvhistogramwindow.moc"
