#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvTestActions.h"
#include "KelvToolBase.h"
#include "KelvX11Input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Whether the program has been given a press or release of Ctrl since it was made.
class KeyWatch : public QObject
{
public:
    KeyWatch() { qApp->installEventFilter(this); }
    ~KeyWatch() override { qApp->removeEventFilter(this); }
    bool seen(QEvent::Type type) const { return m_seen.contains(type); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Control)
            m_seen.insert(event->type());
        return false;
    }

private:
    QSet<QEvent::Type> m_seen;
};

} // namespace

// The canvas view shown as a window under the X server: it displays the document
// composited in the process's GL context, and resizing and the keyboard reach its view.
class TestKelvCanvasWidget : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    // What the X server shows of the canvas window.
    QImage onScreen()
    {
        QCoreApplication::processEvents();
        return canvas()->screen()->grabWindow(canvas()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Waits until the window shows the document's current composite.
    void repaint()
    {
        QSignalSpy swapped(canvas(), &QOpenGLWidget::frameSwapped);
        canvas()->update();
        QVERIFY(swapped.wait(5000));
    }

    // The expected window: grey around the document, the composite at the origin.
    QImage expectedWindow(QPoint origin)
    {
        QImage expected(canvas()->size(), QImage::Format_RGB32);
        expected.fill(QColor::fromRgbF(0.55f, 0.55f, 0.55f));
        const QImage document = m_fixture.reference(QSize(200, 150));
        for (int y = 0; y < document.height(); ++y) {
            for (int x = 0; x < document.width(); ++x)
                expected.setPixel(x + origin.x(), y + origin.y(), document.pixel(x, y));
        }
        return expected;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY(QOpenGLContext::globalShareContext());
        QVERIFY(canvas());
    }

    // Shown larger than the document: 100 %, centred, over grey.
    void showsTheComposite()
    {
        m_fixture.open(QSize(200, 150), QSize(16, 16));
        m_fixture.addLayer(layerImage(200, 150, 1, true));
        m_fixture.addLayer(layerImage(120, 100, 2), QPoint(30, 20), 30, 0.8, maskImage(120, 100));
        m_fixture.addLayer(layerImage(90, 90, 3), QPoint(100, 50), 0, 0.6);
        canvas()->resize(240, 180);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
        QTRY_COMPARE(canvas()->getWindowWidth(), 240);
        QCOMPARE(canvas()->getScale(), 1.0f);
        QCOMPARE(canvas()->getOrigin(), QPointF(20, 15));
        repaint();

        const QImage expected = expectedWindow(QPoint(20, 15));
        QVERIFY(KelvBlendReference::maxDifference(canvas()->grabFramebuffer().convertToFormat(QImage::Format_RGB32),
                                                  expected) <= 2);
        QVERIFY(KelvBlendReference::maxDifference(onScreen(), expected) <= 2);
        QCOMPARE(canvas()->readPixel(60, 50).rgb(), expected.pixel(60, 50));
        QCOMPARE(canvas()->readPixel(0, 50), QColor::fromRgbF(0.55f, 0.55f, 0.55f));
        // Painting leaves the process's context current for the GL work that follows.
        QCOMPARE(QOpenGLContext::currentContext(), KelvGLContext::getInstance()->context());
    }

    // A few pixels of resizing keep the view; more reset it to 100 % or fitted, centred.
    void resizing()
    {
        canvas()->zoomOut();
        const float scale = canvas()->getScale();
        const QPointF origin = canvas()->getOrigin();
        canvas()->resize(243, 180);
        QTRY_COMPARE(canvas()->getWindowWidth(), 243);
        QCOMPARE(canvas()->getScale(), scale);
        QCOMPARE(canvas()->getOrigin(), origin);

        canvas()->resize(160, 120);
        QTRY_COMPARE(canvas()->getWindowWidth(), 160);
        QCOMPARE(canvas()->getCanvasScaleText(), 80.0); // the largest step that fits
        repaint();
        const QImage shown = onScreen();
        QCOMPARE(shown.pixel(0, 0), QColor::fromRgbF(0.55f, 0.55f, 0.55f).rgb());
        QCOMPARE(shown.pixel(80, 60), canvas()->readPixel(80, 60).rgb());
    }

    // While compositing is deferred (a batch run's photo) the window keeps showing the
    // last composite, also when the view is laid out anew meanwhile and repainted (the
    // run's progress lines); the end of the deferral shows the document as it is then.
    void deferredCompositeKeepsTheWindowShowingTheLast()
    {
        const auto blackPixels = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixel(x, y) == qRgb(0, 0, 0);
            }
            return count;
        };
        repaint();
        const int blackBefore = blackPixels(onScreen());
        canvas()->setRenderDeferred(true);
        canvas()->zoomOut(); // another scale: a framebuffer of another size
        repaint();
        QCOMPARE(blackPixels(onScreen()), blackBefore);
        canvas()->setRenderDeferred(false);
        repaint();
        const QImage shown = onScreen();
        QCOMPARE(blackPixels(shown), blackBefore);
        QCOMPARE(shown.pixel(80, 60), canvas()->readPixel(80, 60).rgb());
    }

    // Ctrl alone held under a filter shows the layer without the filter's preview, and
    // letting it go shows the preview again, with the mouse still: the keys as the X
    // server delivers them, whose own press and release carry the modifiers from before.
    void ctrlSwitchesThePreview()
    {
        KelvToolBase filter(nullptr);
        m_fixture.document()->setCurrentTool(&filter);
        QVERIFY(kelvActivate(canvas()));
        KeyWatch keys;
        QSignalSpy switched(canvas(), &KelvCanvas::previewSwitched);
        QVERIFY(kelvServerKeyDown(QStringLiteral("ctrl")));
        QTRY_VERIFY(keys.seen(QEvent::KeyPress));
        canvas()->onCanvasTimeout();
        QCOMPARE(switched.size(), 1);
        QVERIFY(!canvas()->isShowPreviewWhenApply());
        canvas()->onCanvasTimeout();
        QCOMPARE(switched.size(), 1);
        QVERIFY(kelvServerKeyUp(QStringLiteral("ctrl")));
        QTRY_VERIFY(keys.seen(QEvent::KeyRelease));
        canvas()->onCanvasTimeout();
        QCOMPARE(switched.size(), 2);
        QVERIFY(canvas()->isShowPreviewWhenApply());
        m_fixture.document()->setCurrentTool(nullptr);
    }

    void cleanupTestCase()
    {
        m_fixture.close();
        delete canvas();
    }

private:
    KelvCanvasFixture m_fixture;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvCanvasWidget)

#include "tst_kelvcanvaswidget.moc"
