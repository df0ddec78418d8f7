/*
 * Drives one shared raw canvas through QtTest and compares what it renders with values the test
 * works out on the CPU. initTestCase writes two linear DNG pictures into a temporary folder and
 * loads the first into a context shared by the tests; the detail tests load a new copy of the
 * second, which cleanup drops again. Tests write tool parameters straight into a context, then
 * call updateTables, updatePrePass or render themselves, because the results are read back at
 * once. The canvas, the context managers and the parameter blocks outlive a single test, so the
 * tests put back what they change. The view arithmetic is tested on plain view objects with no
 * window.
 */
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvExitHook.h"
#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTestContext.h"
#include "KelvGpuManager.h"
#include "KelvHistogram.h"
#include "KelvRawCanvas.h"
#include "KelvRawCanvasView.h"
#include "KelvRawColorTable.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawHistogramHandler.h"
#include "KelvRawHistogramWidget.h"
#include "KelvRawHistory.h"
#include "KelvRawHistoryMemo.h"
#include "KelvHistogramWidget.h"
#include "KelvMemory.h"
#include "KelvMemoryRecovery.h"
#include "KelvMessageSink.h"
#include "KelvRawOutputRender.h"
#include "KelvRawParamHandler.h"
#include "KelvRawToolDetailWidget.h"
#include "KelvRawToolNeighborSenstive.h"
#include "KelvRawToolUsmWidget.h"
#include "KelvRawRenderControl.h"
#include "KelvRawToneCurves.h"
#include "KelvRawToolManager.h"
#include "KelvTestDngWriter.h"
#include "KelvTestRawMapping.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QGroupBox>
#include <QOpenGLContext>
#include <QPointingDevice>
#include <QSpinBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A small hash of a position: the fixtures' noise.
int detailNoise(int row, int col, int plane)
{
    // Unsigned arithmetic wraps on overflow, so the value for a given position and plane is the
    // same on every run.
    quint32 h = quint32(row) * 73856093u ^ quint32(col) * 19349663u ^ quint32(plane) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The remainder is 0 to 8000, so the noise lies between -4000 and 4000, both ends included.
    return int(h % 8001) - 4000;
}

// Four 16-bit values per texel, row after row, with blue at offset 0, green at 1 and red at 2. The
// buffer is sized for 8 bytes a texel; an 8-bit output goes through toQImage instead, as
// outputDistance does.
std::vector<quint16> readSixteenBit(KelvGLTexture2D *texture)
{
    std::vector<quint16> texels(size_t(texture->getWidth()) * size_t(texture->getHeight()) * 4);
    texture->write(reinterpret_cast<unsigned *>(texels.data()));
    return texels;
}

} // namespace

// The raw preview: the view arithmetic, the preview passes read back against a CPU
// mapping through the same tables, the render throttle, the histogram and the canvas
// driven as a user would.
class TestKelvRawPreview : public QObject
{
    Q_OBJECT

private:
    // Comes from getInstance in initTestCase and is deleted by hand in cleanupTestCase, after the
    // context it showed is gone.
    KelvRawCanvas *m_canvas = nullptr;
    // The picture most tests share. The context managers and the canvas hold plain pointers to it,
    // so it is taken out of both before it is reset.
    std::unique_ptr<KelvRawContext> m_context;
    QTemporaryDir m_dir;

    QString m_detailPath;
    // Set only while a test shows the detail picture; dropDetailPicture takes an empty pointer as
    // nothing to do.
    std::unique_ptr<KelvRawContext> m_detail;

    // The shared picture only. A test that shows the detail picture has to ask its own context for
    // the data.
    KelvRawData *picture() const { return m_context->getRawData(); }

    // A fresh picture of the detail fixture with its blur levels, current and on the canvas
    // (the full-size develop replaces a picture's source and drops its levels).
    KelvRawContext *showDetailPicture()
    {
        // The context made two lines below is handed this object, and the tests reach the data
        // through that context from then on.
        auto *data = new KelvRawData(QFile::encodeName(m_detailPath).constData(), QStringLiteral("hphd"),
                                     QStringLiteral("(embedded)"));
        m_detail = std::make_unique<KelvRawContext>(data, nullptr);
        KelvRawContext *context = m_detail.get();
        if (!data->isLoaded() || !data->createTexture())
            return nullptr;
        // Called after createTexture and before any tool runs, so that the blur levels are there
        // for the detail tools.
        data->updateBlurTextures();
        // Tables that map nothing, and no tool on.
        KelvRawParamHandler *params = context->getParamHandler();
        // With these blocks neutral the change flag comes out as 0, which detailPreview checks, so
        // any change in the picture is the work of the detail tools.
        params->usm.enabled = false;
        params->exposure.brightness = 0;
        params->exposure.contrast = 0;
        params->whiteBalance.enabled = false;
        KelvRawContextManager *manager = KelvRawContextManager::getInstance();
        manager->addContext(context);
        manager->setCurrentContext(manager->indexOf(context));
        m_canvas->resize(400, 600);
        m_canvas->show();
        if (!QTest::qWaitForWindowExposed(m_canvas))
            return nullptr;
        m_canvas->setContext(context);
        // 100 %, off centre in both directions.
        m_canvas->fitToWindow();
        // Fitting leaves an arbitrary step, so the difference to step 20, which is 100 %, is
        // applied. The fixed point (330, 500) lies right of and below the middle of the 400 x 600
        // viewport, which moves the visible part away from the picture's top left corner.
        m_canvas->zoomStep(330, 500, 20 - m_canvas->getView().getStepIndex());
        return context;
    }

    // Runs after each test through cleanup and puts the shared picture back as the current one.
    // The context leaves the manager before it is destroyed, so the manager does not keep a
    // pointer to a dead object.
    void dropDetailPicture()
    {
        if (!m_detail)
            return;
        KelvRawContextManager *manager = KelvRawContextManager::getInstance();
        manager->removeContext(m_detail.get());
        m_detail.reset();
        manager->setCurrentContext(manager->indexOf(m_context.get()));
        m_canvas->setContext(m_context.get());
        m_canvas->hide();
    }

    // The largest difference, in 16-bit steps, between the pre-pass and the visible part
    // of the picture.
    double prePassDistance()
    {
        // Reads the pre-pass as it stands and does not refresh it. That lets usmSwitch show that a
        // click in the panel has already brought it up to date.
        const QRectF visible = m_canvas->getView().getVisibleRect();
        KelvGLTexture2D *prePass = m_canvas->getPrePassTexture();
        const std::vector<quint16> got = readSixteenBit(prePass);
        // The current context, not the shared one, as this is used while the detail picture is
        // shown.
        KelvRawData *data = KelvRawContextManager::getInstance()->getCurrentContext()->getRawData();
        const quint16 *pixels = data->getData();
        double worst = 0;
        for (int y = 0; y < int(visible.height()); ++y) {
            for (int x = 0; x < int(visible.width()); ++x) {
                // Shifts a preview position by the visible corner to find its source pixel. In a
                // picture 720 wide with the corner at (100, 50), texel (3, 2) is pixel (103, 52),
                // so the index is (52 * 720 + 103) * 4 = 150172.
                const size_t from = (size_t(visible.y() + y) * data->getWidth() + size_t(visible.x() + x)) * 4;
                const size_t to = (size_t(y) * prePass->getWidth() + x) * 4;
                // The fourth channel is left out of the comparison.
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::fabs(double(got[to + c]) - pixels[from + c]));
            }
        }
        return worst;
    }

    // Every output texel against the CPU mapping of the picture pixel it shows; the
    // largest difference in 8-bit steps.
    double outputDistance(bool eightBit)
    {
        // Only valid after updateTables and render, and only for the shared picture at 100 % or
        // more, where one output texel stands for one picture pixel. When zoomed out a texel
        // covers several pixels and the index below would not match.
        KelvGLTexture2D *output = m_canvas->getOutputTexture();
        const QRectF visible = m_canvas->getView().getVisibleRect();
        const KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
        const quint16 *pixels = picture()->getData();
        const int width = picture()->getWidth();
        std::vector<quint16> wide;
        QImage narrow;
        if (eightBit)
            narrow = output->toQImage();
        else
            wide = readSixteenBit(output);
        double worst = 0;
        const int columns = int(visible.width());
        const int rows = int(visible.height());
        // Every third row and column is enough to find a wrong mapping and keeps the per-pixel CPU
        // work small.
        for (int y = 0; y < rows; y += 3) {
            for (int x = 0; x < columns; x += 3) {
                const size_t at = (size_t(visible.y() + y) * width + size_t(visible.x() + x)) * 4;
                // The mapping takes red, green, blue while the picture stores blue first, hence
                // the offsets 2, 1, 0. It goes through the same final table and change flag that
                // the render used.
                const std::array<double, 3> expected = KelvTestRawMapping::mapOnCpu(*control->getFinalTable(), control->getChangeFlag(),
                                                                {pixels[at + 2], pixels[at + 1], pixels[at]});
                std::array<double, 3> got{};
                if (eightBit) {
                    const QRgb texel = narrow.pixel(x, y);
                    got = {qRed(texel) / 255.0, qGreen(texel) / 255.0, qBlue(texel) / 255.0};
                } else {
                    const size_t texel = (size_t(y) * output->getWidth() + x) * 4;
                    // Both branches bring the texel to 0 to 1 in red, green, blue order, so one
                    // comparison serves the two formats.
                    got = {wide[texel + 2] / 65535.0, wide[texel + 1] / 65535.0, wide[texel] / 65535.0};
                }
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::fabs(got[c] - expected[c]) * 255.0);
            }
        }
        return worst;
    }

private slots:
    // QtTest calls this once before the first test. If a check in here fails, the tests do not
    // run.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KELV_REQUIRE_GL();
        KelvRawToneCurves::init();
        m_canvas = KelvRawCanvas::getInstance(4, 4, nullptr);
        QVERIFY(m_canvas);

        // A linear picture with every hue and level.
        KelvTestDngWriter writer;
        writer.width = 640;
        writer.height = 480;
        writer.layout = KelvTestDngWriter::Linear;
        // Red grows with the column, green with the row and blue with both, so hues and levels
        // mix. The remainder keeps values within 1000 to 60999: column 599 gives 59900 + 1000 =
        // 60900, and column 600 starts again at 1000.
        writer.sample = [](int row, int col, int plane) {
            const int base = plane == 0 ? col * 100 : plane == 1 ? row * 130 : (row + col) * 55;
            return uint16_t(base % 60000 + 1000);
        };
        const QString path = m_dir.filePath(QStringLiteral("preview.dng"));
        QVERIFY(writer.write(path));

        // Colour noise over a gradient with sharp bars: something for every detail tool.
        KelvTestDngWriter detail;
        detail.width = 720;
        detail.height = 720;
        detail.layout = KelvTestDngWriter::Linear;
        // Bars 24 columns wide give hard edges, and noise that differs per plane gives false
        // colour. The sum runs from 9000 - 4000 = 5000 up to 9000 + 14380 + 10785 + 12000 + 4000 =
        // 50165, so the bounds do not cut anything and sharpening has room both ways.
        detail.sample = [](int row, int col, int plane) {
            const int bars = (col / 24) % 2 == 0 ? 12000 : 0;
            return uint16_t(qBound(0, 9000 + row * 20 + col * 15 + bars + detailNoise(row, col, plane), 65535));
        };
        m_detailPath = m_dir.filePath(QStringLiteral("detail.dng"));
        QVERIFY(detail.write(m_detailPath));

        auto *data = new KelvRawData(QFile::encodeName(path).constData(), QStringLiteral("hphd"),
                                     QStringLiteral("(embedded)"));
        QVERIFY(data->isLoaded());
        QVERIFY(data->createTexture());
        m_context = std::make_unique<KelvRawContext>(data, nullptr);
        m_context->getParamHandler()->usm.enabled = false; // the plain pictures of the colour tools
        KelvRawContextManager *manager = KelvRawContextManager::getInstance();
        manager->addContext(m_context.get());
        // The context must be added before indexOf can find it and make it current.
        manager->setCurrentContext(manager->indexOf(m_context.get()));
    }

    // QtTest calls this after each test function and each data row, also when a check failed and
    // the function returned early, so a detail picture does not stay current for the next one.
    void cleanup() { dropDetailPicture(); }

    // Both the manager and the canvas let go of the shared context before it is destroyed, and the
    // canvas itself goes last.
    void cleanupTestCase()
    {
        // The override belongs to the process-wide GPU manager, so it is cleared here whatever the
        // last test left.
        KelvGpuManager::getInstance()->setVendorOverride(QString());
        KelvRawContextManager::getInstance()->removeContext(m_context.get());
        m_canvas->setContext(nullptr);
        m_context.reset();
        delete m_canvas;
    }

    void fitting()
    {
        KelvRawCanvasView view;
        view.setPictureSize(6000, 4000);
        view.setViewportSize(1000, 700);
        view.fitToWindow();
        QCOMPARE(view.getStepIndex(), 4);
        // The scale counts picture pixels per screen pixel, so a larger number is a smaller
        // picture. Width needs 6000 / 1000 = 6 and height 4000 / 700 = 5.7; the larger one
        // decides, or the picture would not fit.
        QCOMPARE(view.getScale(), 6.0);
        // At scale 6 the viewport is 4200 picture pixels high against 4000 of the picture, which
        // leaves 100 on either side.
        QCOMPARE(view.getOrigin(), QPointF(1.0 / 6, 100 + 1.0 / 6)); // centred
        QCOMPARE(view.getVisibleRect(), QRectF(0, 0, 6000, 4000));
        // 4000 / 6 is 666.67, rounded up so that the last partly covered row is kept.
        QCOMPARE(view.getPreviewSize(), QSize(1000, 667));
        QCOMPARE(view.getTextureScale(), 6.0);

        view.setPictureSize(4288, 2848);
        view.applyStep(8);
        QCOMPARE(view.infoText(), QStringLiteral("Size: 4288 x 2848, Scale: 33.33%"));

        // After 100 % the next forward notch shows 120 %.
        view.setPictureSize(6000, 4000);
        view.resetToActualPixels();
        QCOMPARE(view.infoText(), QStringLiteral("Size: 6000 x 4000, Scale: 100%"));
        view.addWheelNotch(true);
        // addWheelNotch only records the notch; takeWheelSteps hands over what was gathered, and
        // zoomStep applies it about the middle of the viewport.
        view.zoomStep(500, 350, view.takeWheelSteps());
        QCOMPARE(view.getStepIndex(), 21);
        QCOMPARE(view.infoText(), QStringLiteral("Size: 6000 x 4000, Scale: 120%"));
        // Above 200 % a preview texel is a picture pixel.
        view.applyStep(27);
        QCOMPARE(view.getTextureScale(), 1.0);
        const QRectF visible = view.getVisibleRect();
        // Even at 400 % the preview holds just the visible picture pixels, rounded up to whole
        // ones. It does not grow with the zoom.
        QCOMPARE(view.getPreviewSize(), QSize(int(std::ceil(visible.width())), int(std::ceil(visible.height()))));
    }

    void wheelNotches_data()
    {
        QTest::addColumn<QString>("notches"); // '+' forward, '-' backward, '|' the busy period ends
        QTest::addColumn<int>("startStep");
        QTest::addColumn<int>("endStep");
        QTest::newRow("two while busy, one after") << "++|+" << 20 << 23;
        // Six notches still move only three steps, so a long spin during a slow render does not
        // throw the zoom far away.
        QTest::newRow("five while busy, one after") << "+++++|+" << 20 << 23;
        // A notch the other way discards the two gathered ones instead of cancelling against them:
        // 20 goes to 19, not to 21.
        QTest::newRow("back after forward") << "++|-" << 20 << 19;
        // Steps 0 and 34 are the ends of the range, and a notch beyond either leaves the step as
        // it is.
        QTest::newRow("back at step 0") << "|-" << 0 << 0;
        QTest::newRow("forward at step 34") << "|+" << 34 << 34;
    }

    // Notches gather while busy and apply with the first notch after the period.
    void wheelNotches()
    {
        QFETCH(QString, notches);
        QFETCH(int, startStep);
        QFETCH(int, endStep);
        KelvRawCanvasView view;
        view.setPictureSize(6000, 4000);
        view.setViewportSize(1000, 700);
        view.applyStep(startStep);
        // Starts busy, so notches before the bar are only gathered. Each notch after it is added
        // and taken at once together with what waits.
        bool busy = true;
        for (QChar notch : notches) {
            if (notch == QLatin1Char('|')) {
                busy = false;
                continue;
            }
            view.addWheelNotch(notch == QLatin1Char('+'));
            if (!busy)
                view.zoomStep(500, 350, view.takeWheelSteps());
        }
        QCOMPARE(view.getStepIndex(), endStep);
    }

    void pinch()
    {
        KelvRawCanvasView view;
        view.setPictureSize(6000, 4000);
        view.setViewportSize(400, 300);
        view.fitToWindow();
        // Fitting 6000 pixels into 400 needs a scale of at least 15, and the step that fits has
        // 16. A pinch this far out is refused: zoomAlpha returns false and the scale stays.
        QVERIFY(view.getScale() > 10);
        QVERIFY(!view.zoomAlpha(QPointF(200, 150), 0.5f));
        QCOMPARE(view.getScale(), 16.0);

        view.applyStep(20);
        const QPointF under = view.pictureAt(QPointF(100, 80));
        // The factor multiplies the scale, so 0.8 shows fewer picture pixels per screen pixel and
        // zooms in.
        QVERIFY(view.zoomAlpha(QPointF(100, 80), 0.8f));
        // 0.8f is not the double 0.8, so the scale is narrowed to float before the two are
        // compared.
        QCOMPARE(float(view.getScale()), 0.8f);
        QCOMPARE(view.getStepIndex(), 20); // the step and its label stay
        QVERIFY(view.infoText().endsWith(QStringLiteral("Scale: 100%")));
        // The picture point under the fingers may move by less than two picture pixels, counted as
        // horizontal plus vertical distance.
        QVERIFY((view.pictureAt(QPointF(100, 80)) - under).manhattanLength() < 2);
    }

    void preview_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<int>("step");
        QTest::newRow("100 %, 16 bits") << QString() << 20;
        QTest::newRow("400 %, 16 bits") << QString() << 27;
        // The vendor name decides the depth of the output texture, which the test checks through
        // the texture's format.
        QTest::newRow("100 %, 8 bits") << QStringLiteral("Intel") << 20;
        QTest::newRow("400 %, 8 bits") << QStringLiteral("Intel") << 27;
    }

    // The preview shows the visible part mapped through the final tables.
    void preview()
    {
        QFETCH(QString, vendor);
        QFETCH(int, step);
        // The override has to be set before the context is dropped and set again, because the new
        // output texture takes its format from it.
        KelvGpuManager::getInstance()->setVendorOverride(vendor);
        m_canvas->setContext(nullptr); // a new output texture for the vendor
        KelvRawParamHandler *params = m_context->getParamHandler();
        // Together these raise the change flag to 3. RGB curves or white balance alone give 1 and
        // the HSL tools give 2, as toolPreview shows, so here both kinds of table are in play.
        params->exposure.exposure = -0.2;
        params->exposure.gamma = 1.6;
        m_canvas->resize(400, 600);
        m_canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_canvas));
        // The new size reaches the view only once the window system has delivered it, so the test
        // keeps trying instead of checking once.
        QTRY_COMPARE(m_canvas->getView().getViewportSize(), QSize(400, 600));
        m_canvas->setContext(m_context.get());
        m_canvas->resetToActualPixels();
        // resetToActualPixels lands on step 20, so the step of the data row is reached by the
        // difference: 0 for 100 %, 7 for 400 %.
        m_canvas->zoomStep(150, 100, step - 20);
        QCOMPARE(m_canvas->getView().getStepIndex(), step);
        // The parameters were written directly and no tool panel announced them, so the tables are
        // brought up to date here before the render uses them.
        KelvRawRenderControl::existingInstance()->updateTables(nullptr, true);
        QCOMPARE(KelvRawRenderControl::existingInstance()->getChangeFlag(), 3);
        m_canvas->render();

        // The pre-pass is the visible part of the source, texel for texel.
        const QRectF visible = m_canvas->getView().getVisibleRect();
        // Keeps the loops below from passing on an empty or tiny rectangle. At 400 % a 400 x 600
        // viewport shows about 100 x 150 picture pixels.
        QVERIFY(visible.width() > 50 && visible.height() > 50);
        KelvGLTexture2D *prePass = m_canvas->getPrePassTexture();
        QCOMPARE(prePass->getWidth(), int(std::ceil(visible.width())));
        const std::vector<quint16> copied = readSixteenBit(prePass);
        const quint16 *pixels = picture()->getData();
        for (int y = 0; y < int(visible.height()); y += 7) {
            for (int x = 0; x < int(visible.width()); x += 7) {
                const size_t from = (size_t(visible.y() + y) * picture()->getWidth() + size_t(visible.x() + x)) * 4;
                const size_t to = (size_t(y) * prePass->getWidth() + x) * 4;
                // Exact equality: at these steps, with no detail tool on, the pre-pass copies and
                // must not filter or round. Offset 2 is red and offset 0 is blue.
                QCOMPARE(copied[to + 2], pixels[from + 2]);
                QCOMPARE(copied[to], pixels[from]);
            }
        }

        const bool eightBit = !vendor.isEmpty();
        QCOMPARE(m_canvas->getOutputTexture()->getFormat() == GL_RGBA16, !eightBit);
        // One 8-bit step of tolerance covers the rounding of the output and of the table lookup.
        QVERIFY2(outputDistance(eightBit) <= 1.0, qPrintable(QString::number(outputDistance(eightBit))));
        // The context is shared, so a block left changed here would alter the pictures of later
        // tests.
        params->exposure = KelvRawExposureParams();
        m_canvas->hide();
    }

    void toolPreview_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("RGB curves") << 0;
        QTest::newRow("HSL adjustment") << 1;
        QTest::newRow("HSL curves") << 2;
        QTest::newRow("white balance") << 3;
    }

    // Each colour tool alone: the preview read back equals the CPU mapping through the
    // tables it made.
    void toolPreview()
    {
        QFETCH(int, tool);
        KelvRawParamHandler *params = m_context->getParamHandler();
        // A handler made on the spot supplies the default blocks, so the test does not depend on
        // what earlier tests left in the shared context.
        const KelvRawParamHandler defaults;
        params->rgbCurves = defaults.rgbCurves;
        params->hslCurves = defaults.hslCurves;
        params->hsl = defaults.hsl;
        params->whiteBalance.enabled = false;
        params->exposure = defaults.exposure;
        // Brightness and contrast are set to zero on top of the default exposure block, so that
        // the tool under test is the only one feeding the tables.
        params->exposure.brightness = 0;
        params->exposure.contrast = 0;
        KelvGpuManager::getInstance()->setVendorOverride(QString()); // 16-bit output
        // Letting go of the context makes the canvas build a new output texture, now with 16 bits.
        m_canvas->setContext(nullptr);
        // The curve lifts 90 to 140 and lowers 200 to 180 with fixed ends, so a table that was not
        // applied shows up as a large difference.
        const QList<QPointF> bent{{0, 0}, {90, 140}, {200, 180}, {255, 255}};
        if (tool == 0)
            params->rgbCurves.curves[2] = bent;
        else if (tool == 1)
            params->hsl = {false, 60, -30, 10};
        else if (tool == 2)
            params->hslCurves.curves[1] = bent;
        else
            params->whiteBalance = {true, 3800, 1.4};
        m_canvas->resize(400, 600);
        m_canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_canvas));
        QTRY_COMPARE(m_canvas->getView().getViewportSize(), QSize(400, 600));
        m_canvas->setContext(m_context.get());
        m_canvas->resetToActualPixels();
        KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
        control->updateTables(nullptr, true);
        // The condition groups as (tool is 0 or 3) ? 1 : 2. RGB curves and white balance report 1,
        // the two HSL tools 2, so a tool that touched the other table would fail here.
        QCOMPARE(control->getChangeFlag(), tool == 0 || tool == 3 ? 1 : 2);
        m_canvas->render();
        QVERIFY2(outputDistance(false) <= 1.0, qPrintable(QString::number(outputDistance(false))));
        params->exposure = defaults.exposure;
        params->rgbCurves = defaults.rgbCurves;
        params->hslCurves = defaults.hslCurves;
        params->hsl = defaults.hsl;
        params->whiteBalance.enabled = false;
        m_canvas->hide();
    }

    // Each level is the one before through a 5 x 5 binomial kernel whose taps lie 1, 3, 9
    // and 27 texels apart, edges clamped.
    void blurLevels()
    {
        KelvGpuManager::getInstance()->setVendorOverride(QString()); // 16-bit levels
        const int width = 40;
        const int height = 28;
        // Two 32-bit values per pixel make room for four 16-bit channels. The data object takes
        // the array over, so the test does not delete it.
        auto *pixels = new uint[size_t(width) * height * 2];
        auto *values = reinterpret_cast<quint16 *>(pixels);
        for (int i = 0; i < width * height; ++i) {
            const int x = i % width;
            const int y = i / width;
            // Each channel tests something else: a ramp that wraps from high to low, a
            // checkerboard of 5 x 4 cells, and a cross of single bright lines whose spread shows
            // where the taps lie.
            values[i * 4] = quint16((x * 1500 + y * 700) % 65536);
            values[i * 4 + 1] = quint16(((x / 5 + y / 4) % 2) * 60000);
            values[i * 4 + 2] = quint16(x == 20 || y == 14 ? 65535 : 0);
            values[i * 4 + 3] = 65535;
        }
        KelvRawData data(pixels, width, height, nullptr, nullptr); // takes the pixels
        QVERIFY(data.createTexture());
        data.updateBlurTextures();
        std::vector<double> input(values, values + size_t(width) * height * 4);
        // The weights add up to 16, so the two-dimensional kernel adds up to 256, the divisor
        // below.
        const int weights[5] = {1, 4, 6, 4, 1};
        int step = 1;
        for (int level = 0; level < data.getBlurLevelCount(); ++level) {
            KelvGLTexture2D *texture = data.getBlurTextures()[level];
            QCOMPARE(texture->getWidth(), width); // a small picture keeps its size
            const std::vector<quint16> got = readSixteenBit(texture);
            std::vector<double> expected(input.size(), 0.0);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    for (int j = 0; j < 5; ++j) {
                        for (int i = 0; i < 5; ++i) {
                            // Clamping repeats the edge pixel. At x = 2 with taps 9 apart the
                            // leftmost one falls on 2 - 18 = -16 and reads column 0. With taps 27
                            // apart the kernel reaches 54 texels, past both edges of this 40-wide
                            // picture.
                            const int sx = qBound(0, x + (i - 2) * step, width - 1);
                            const int sy = qBound(0, y + (j - 2) * step, height - 1);
                            for (int c = 0; c < 4; ++c)
                                expected[(size_t(y) * width + x) * 4 + c] +=
                                    weights[i] * weights[j] * input[(size_t(sy) * width + sx) * 4 + c] / 256.0;
                        }
                    }
                }
            }
            double worst = 0;
            for (size_t k = 0; k < expected.size(); ++k)
                worst = std::max(worst, std::fabs(got[k] - expected[k]));
            // Measured in 16-bit steps, so only rounding in the shader is allowed for.
            QVERIFY2(worst <= 2.0, qPrintable(QStringLiteral("level %1: %2").arg(level).arg(worst)));
            // The next level is predicted from what the texture really holds, not from the exact
            // numbers, so rounding errors of earlier levels do not add up.
            input.assign(got.begin(), got.end());
            step *= 3;
        }
    }

    // A request during the busy period waits for the notifier's next tick.
    void throttle()
    {
        KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
        KelvRawToolManager::getInstance()->updateAllWidgets(); // enables
        KelvRawTool *exposure = KelvRawToolManager::getInstance()->getTools().first();
        // Ends a busy period an earlier test may have left, or the first request would be held
        // back.
        control->onBusyTimeout();
        const int before = control->getRenderCount();
        // With nothing pending the request renders at once, inside the call, and starts a busy
        // period.
        control->requestRender(exposure);
        QCOMPARE(control->getRenderCount(), before + 1);
        QVERIFY(control->isBusy());

        m_context->getParamHandler()->exposure.exposure = 0.5; // 5 ms later
        // While busy the request is only remembered: the count stays and the control is no longer
        // idle.
        control->requestRender(exposure);
        QCOMPARE(control->getRenderCount(), before + 1);
        QVERIFY(!control->isIdle());
        control->onNotifierTimeout(); // still busy
        QCOMPARE(control->getRenderCount(), before + 1);
        // The end of the busy period alone does not render; the notifier's tick after it picks up
        // the waiting request.
        control->onBusyTimeout();
        control->onNotifierTimeout();
        QCOMPARE(control->getRenderCount(), before + 2);
        QVERIFY(control->isIdle());
        control->onBusyTimeout();
        control->onNotifierTimeout(); // nothing waits
        QCOMPARE(control->getRenderCount(), before + 2);
        // While disabled a request is dropped, and neither renders nor counts. It is enabled again
        // below because the control is shared by the whole process.
        control->setEnabled(false);
        control->requestRender(exposure);
        QCOMPARE(control->getRenderCount(), before + 2);
        control->setEnabled(true);
        m_context->getParamHandler()->exposure = KelvRawExposureParams();
    }

    // Unsharp mask with amount 0 gives the picture back; with an amount it changes it, and
    // switching it off in its panel records the step and shows the plain picture again.
    void usmSwitch()
    {
        // Null when the picture could not be loaded, got no texture or its window was not exposed,
        // so it is checked before use.
        KelvRawContext *context = showDetailPicture();
        QVERIFY(context);
        KelvRawParamHandler *params = context->getParamHandler();
        // The visible part must start away from the corner. At (0, 0) a pass that ignored the
        // offset would give the same result.
        QVERIFY(m_canvas->getView().getVisibleRect().x() > 0);
        QVERIFY(m_canvas->getView().getVisibleRect().y() > 0);
        m_canvas->updatePrePass();
        QCOMPARE(prePassDistance(), 0.0); // off: a copy
        params->usm = {true, 2.4, 0, 0};
        m_canvas->updatePrePass();
        // The mask is computed but adds nothing, so at most one 16-bit step of rounding remains.
        QVERIFY2(prePassDistance() <= 1.0, qPrintable(QString::number(prePassDistance())));
        params->usm.amount = 300;
        m_canvas->updatePrePass();
        // More than 2000 of 65535 somewhere in the rectangle shows that the sharpening really ran.
        QVERIFY2(prePassDistance() > 2000, qPrintable(QString::number(prePassDistance())));

        // Fills the panels from the current context, which is why the panel shows the 300 written
        // into the parameters above.
        KelvRawToolManager::getInstance()->updateAllWidgets();
        auto *panel = qobject_cast<KelvRawToolUsmWidget *>(
            KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("20S1"))->getWidget());
        QVERIFY(panel->groupBox()->isChecked());
        QCOMPARE(panel->amountSpin()->value(), 300);
        panel->groupBox()->setChecked(false);
        QVERIFY(!params->usm.enabled);
        QCOMPARE(context->getHistory()->getMemos().last()->getName(), QStringLiteral("Disable USM Sharpenning"));
        // No updatePrePass is called here: unticking the box must itself switch the tool off,
        // record the step in the history and redo the pre-pass.
        QCOMPARE(prePassDistance(), 0.0);

        // A block replaced wholesale (as an undo does) brings the sharpening back.
        params->usm.enabled = true;
        m_canvas->refreshAll();
        QVERIFY2(prePassDistance() > 2000, qPrintable(QString::number(prePassDistance())));
    }

    void detailPreview_data()
    {
        QTest::addColumn<QString>("tools"); // u unsharp mask, c colour denoising, l luminance denoising
        QTest::newRow("unsharp mask") << "u";
        QTest::newRow("colour denoising") << "c";
        QTest::newRow("unsharp mask and colour denoising") << "uc";
        // The digit in the string picks the radius 2.0 instead of 12.0, and the c still switches
        // the tool on.
        QTest::newRow("colour denoising, small radius") << "c2";
        QTest::newRow("luminance denoising") << "l";
    }

    // The preview of an off-centre rectangle at 100 % equals that rectangle of the
    // full-size develop, and the tools changed the picture.
    void detailPreview()
    {
        QFETCH(QString, tools);
        KelvRawContext *context = showDetailPicture();
        QVERIFY(context);
        KelvRawParamHandler *params = context->getParamHandler();
        params->usm = {tools.contains(QLatin1Char('u')), 2.4, 250, 0};
        params->colorDenoise = {tools.contains(QLatin1Char('c')), tools.contains(QLatin1Char('2')) ? 2.0 : 12.0};
        params->luminanceDenoise = {tools.contains(QLatin1Char('l')), 2.5, 20.0};
        KelvRawRenderControl::existingInstance()->updateTables(nullptr, true);
        // Flag 0 means that the tables change nothing, so every difference measured below comes
        // from the detail tools.
        QCOMPARE(KelvRawRenderControl::existingInstance()->getChangeFlag(), 0);
        // The detail tools work in the pre-pass and render maps its result, so the pre-pass comes
        // first.
        m_canvas->updatePrePass();
        m_canvas->render();
        const QRectF visible = m_canvas->getView().getVisibleRect();
        QVERIFY(visible.x() > 0 && visible.y() > 0);
        QCOMPARE(m_canvas->getView().getStepIndex(), 20);
        KelvGLTexture2D *output = m_canvas->getOutputTexture();
        // Read back before the full-size develop, which works through the same canvas.
        const std::vector<quint16> preview = readSixteenBit(output);

        KelvRawData *data = context->getRawData();
        // A copy, because the develop below replaces the picture's own pixels and the amount of
        // change is measured against the old ones.
        const std::vector<quint16> source(data->getData(), data->getData() + size_t(data->getWidth()) * data->getHeight() * 4);
        // Returns a buffer of four bytes per pixel in the size of the whole picture. The caller
        // gives it back through KelvMemory.
        unsigned char *full = KelvRawOutputRender::render(m_canvas, data);
        QVERIFY(full);
        // Luminance denoising of the preview sees only the rectangle: its border differs.
        const int margin = tools.contains(QLatin1Char('l')) ? 6 : 0;
        double worst = 0;
        double changed = 0;
        for (int y = margin; y < int(visible.height()) - margin; ++y) {
            for (int x = margin; x < int(visible.width()) - margin; ++x) {
                const size_t at = (size_t(visible.y() + y) * data->getWidth() + size_t(visible.x() + x)) * 4;
                const size_t texel = (size_t(y) * output->getWidth() + x) * 4;
                for (int c = 0; c < 3; ++c) {
                    // 65535 / 257 is 255, so this brings 16-bit values to the 8-bit scale of the
                    // develop without a rounding step.
                    const double shown = preview[texel + c] / 257.0;
                    worst = std::max(worst, std::fabs(shown - full[at + c]));
                    changed = std::max(changed, std::fabs(shown - source[at + c] / 257.0));
                }
            }
        }
        // Released before the checks, because a failed check returns from the function at once and
        // would leak the buffer.
        KelvMemory::getInstance()->release(full);
        QVERIFY2(worst <= 2.0, qPrintable(QStringLiteral("preview against full size: %1").arg(worst)));
        // Without this lower limit the test would also pass if neither path applied the tool.
        QVERIFY2(changed >= 8.0, qPrintable(QStringLiteral("change: %1").arg(changed)));
    }

    // Luminance denoising smooths a noisy flat picture everywhere, its last column and row
    // included.
    void luminanceEdges()
    {
        const int width = 48;
        const int height = 40;
        std::vector<quint16> noisy(size_t(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The same noise goes into the three colours, so the picture is grey with noise in
                // brightness only. The values stay within 32768 - 8000 and 32768 + 8000, clear of
                // both ends of the 16-bit range.
                for (int c = 0; c < 3; ++c)
                    noisy[(size_t(y) * width + x) * 4 + c] = quint16(32768 + detailNoise(y, x, 0) * 2);
                noisy[(size_t(y) * width + x) * 4 + 3] = 65535;
            }
        }
        KelvGLTexture2D source(width, height, reinterpret_cast<unsigned *>(noisy.data()), GL_RGBA16, true);
        KelvGLTexture2D target(width, height, GL_RGBA16, true);
        // The block is filled before the tool is fetched and run, and put back to its defaults
        // right after the pass because the context is shared.
        m_context->getParamHandler()->luminanceDenoise = {true, 2.5, 50.0};
        KelvRawToolNeighborSenstive *tool = KelvRawOutputRender::enabledTool("20D1");
        QVERIFY(tool);
        QVERIFY(tool->renderPass(&target, &source, nullptr, QRectF(0, 0, width, height), nullptr));
        m_context->getParamHandler()->luminanceDenoise = KelvRawLuminanceDenoiseParams();
        const std::vector<quint16> smooth = readSixteenBit(&target);
        // The spread of a line of pixels, before and after.
        auto spread = [width](const std::vector<quint16> &texels, int x0, int y0, int dx, int dy, int count) {
            double sum = 0, squares = 0;
            for (int i = 0; i < count; ++i) {
                const double v = texels[(size_t(y0 + i * dy) * width + x0 + i * dx) * 4 + 1];
                sum += v;
                squares += v * v;
            }
            return std::sqrt(squares / count - (sum / count) * (sum / count));
        };
        // The last column, the last row and, for comparison, a column through the middle, where
        // the kernel meets no side edge.
        const struct { int x0, y0, dx, dy, count; } lines[] = {
            {width - 1, 0, 0, 1, height}, {0, height - 1, 1, 0, width}, {width / 2, 0, 0, 1, height}};
        for (const auto &line : lines) {
            const double before = spread(noisy, line.x0, line.y0, line.dx, line.dy, line.count);
            const double after = spread(smooth, line.x0, line.y0, line.dx, line.dy, line.count);
            // The noise on each line must drop to less than a third. An edge that was left
            // unfiltered would keep its full spread.
            QVERIFY2(after < before / 3, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        }
    }

    // A texture that finds no video memory while the preview's own widget context is
    // current: the editor's document gives its textures back with the process's context
    // current, the preview's context is current again after, and the shortage is reported.
    void outOfVideoMemory()
    {
        m_canvas->setContext(m_context.get());
        m_canvas->resize(400, 600);
        m_canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_canvas));
        // Lives on the stack while the manager holds its address, so it is removed from the
        // manager before the function ends.
        KelvContext document;
        KelvContextManager *documents = KelvContextManager::getInstance();
        documents->addContext(&document);
        documents->setCurrentContext(documents->indexOfContext(&document));
        QList<QOpenGLContext *> dropIn;
        QStringList messages;
        QList<int> exits;
        // The recovery steps, the message and the exit are replaced by recorders, so the shortage
        // neither opens a box nor ends the test process. The drop step notes which GL context is
        // current at the moment it is called.
        KelvMemoryRecovery::setClearHistoryStep([](KelvContext *) {});
        KelvMemoryRecovery::setDropTexturesStep([&dropIn](KelvContext *) { dropIn << QOpenGLContext::currentContext(); });
        KelvMessageSink::getInstance()->setMessageHandler([&messages](const KelvMessageSink::Message &m) {
            messages << m.text;
            return QMessageBox::Ok;
        });
        KelvExitHook::getInstance()->setHandler([&exits](int code) { exits << code; });

        // The cast reaches Qt's own makeCurrent, which makes the widget's context current. The
        // canvas has a makeCurrent of its own that returns a bool and is used at the end of this
        // test.
        static_cast<QOpenGLWidget *>(m_canvas)->makeCurrent(); // as while it paints
        QOpenGLContext *painting = QOpenGLContext::currentContext();
        QOpenGLContext *process = KelvGLContext::getInstance()->context();
        // If the two contexts were the same, the checks below could not tell whether a switch took
        // place.
        QVERIFY(painting && painting != process);
        {
            // 16384 x 16383 texels of 8 bytes are 2147352576 bytes, just under 2 GiB, so the size
            // still fits a signed 32-bit number. The inner block destroys the texture before the
            // results are checked.
            KelvGLTexture2D huge(16384, 16383, GL_RGBA16, false); // beyond what the driver gives
            QVERIFY(huge.failed());
        }
        // A list with one entry proves two things: the step ran exactly once, and it ran with the
        // process's context current.
        QCOMPARE(dropIn, QList<QOpenGLContext *>{process});
        QCOMPARE(QOpenGLContext::currentContext(), painting);
        QCOMPARE(messages, QStringList{QStringLiteral("Out of memory!")});
        QCOMPARE(exits, QList<int>{KelvMemory::kOutOfMemoryExitCode});

        static_cast<QOpenGLWidget *>(m_canvas)->doneCurrent();
        documents->removeContext(&document);
        // The recorders capture local variables by reference, so they have to be taken out before
        // the function returns.
        KelvMemoryRecovery::setClearHistoryStep({});
        KelvMemoryRecovery::setDropTexturesStep({});
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvExitHook::getInstance()->setHandler({});
        // After the shortage and the switches of context the canvas must still be able to make its
        // own context current.
        QVERIFY(m_canvas->makeCurrent());
        m_canvas->hide();
    }

    void sampleSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("sample");
        // Large pictures are reduced in proportion to a nearly constant number of pixels: 443 x
        // 295 is 130685 and 418 x 313 is 130834. 300 x 200 is only 60000 and is taken whole.
        QTest::newRow("6000 x 4000") << QSize(6000, 4000) << QSize(443, 295);
        QTest::newRow("300 x 200, whole") << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("640 x 480") << QSize(640, 480) << QSize(418, 313);
    }

    void sampleSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, sample);
        QCOMPARE(KelvRawHistogramHandler::sampleSize(picture.width(), picture.height()), sample);
    }

    // The counts are those of the mapped sample, and follow the colour tools.
    void histogram()
    {
        KelvGpuManager::getInstance()->setVendorOverride(QString());
        m_canvas->setContext(m_context.get());
        KelvRawHistogramHandler *handler = m_canvas->getHistogramHandler();
        QCOMPARE(handler->getSampleSize(), KelvRawHistogramHandler::sampleSize(picture()->getWidth(), picture()->getHeight()));
        QSignalSpy updated(handler, &KelvRawHistogramHandler::updated);
        m_canvas->updateHistogram();
        // updateHistogram counts before it returns, so the signal has been emitted once by now and
        // the results can be read without waiting.
        QCOMPARE(updated.size(), 1);

        // The sample after mapping, read back with 8 bits a channel. Counting its pixels here must
        // give the handler's numbers exactly, with no tolerance.
        const QImage mapped = handler->getTargetTexture()->toQImage();
        std::vector<int> red(256), blue(256);
        for (int y = 0; y < mapped.height(); ++y) {
            for (int x = 0; x < mapped.width(); ++x) {
                ++red[qRed(mapped.pixel(x, y))];
                ++blue[qBlue(mapped.pixel(x, y))];
            }
        }
        KelvHistogram *counts = handler->getHistogram();
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(counts->getRedHistogram()[i], red[i]);
            QCOMPARE(counts->getBlueHistogram()[i], blue[i]);
        }

        // Darker exposure moves the counts down.
        auto meanRed = [counts] {
            double sum = 0, total = 0;
            for (int i = 0; i < 256; ++i) {
                sum += double(i) * counts->getRedHistogram()[i];
                total += counts->getRedHistogram()[i];
            }
            return sum / total;
        };
        const double bright = meanRed();
        m_context->getParamHandler()->exposure.exposure = -0.8;
        // The histogram counts the mapped sample, so the tables must follow the new exposure
        // before it is counted again.
        KelvRawRenderControl::existingInstance()->updateTables(nullptr, true);
        m_canvas->updateHistogram();
        // A drop of more than 20 of 256 levels, so that rounding cannot pass for a darker picture.
        QVERIFY(meanRed() < bright - 20);
        m_context->getParamHandler()->exposure = KelvRawExposureParams();
    }

    void histogramPanel()
    {
        KelvRawHistogramWidget panel;
        QCOMPARE(panel.objectName(), QStringLiteral("KelvRawHistogramWidgetClass"));
        QCOMPARE(panel.property("class").toString(), QStringLiteral("darkstyle"));
        QCOMPARE(panel.channelBox()->count(), 6);
        QCOMPARE(panel.channelBox()->itemText(5), QStringLiteral("Luminosity"));
        // The panel shows the handler's histogram object as it stands; nothing is counted anew
        // here.
        panel.setHistogram(m_canvas->getHistogramHandler()->getHistogram());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        QVERIFY(panel.isPlotMode());
        QTest::mouseClick(panel.modeButton(), Qt::LeftButton);
        // The button names the mode the next click leads to, not the one in use: in bar mode it
        // reads Plot Mode, and the other way round.
        QCOMPARE(panel.modeButton()->text(), QStringLiteral(" Plot Mode "));
        QVERIFY(!panel.histogramView()->isPlotMode());
        QTest::mouseClick(panel.modeButton(), Qt::LeftButton);
        QCOMPARE(panel.modeButton()->text(), QStringLiteral(" Bar Mode "));
        QVERIFY(panel.histogramView()->isPlotMode());

        panel.channelBox()->setCurrentIndex(5);
        QCOMPARE(panel.histogramView()->mode(), KelvHistogramWidget::Luminosity);
        panel.channelBox()->setCurrentIndex(0);
        QCOMPARE(panel.histogramView()->mode(), KelvHistogramWidget::AllColors);

        // A picture of the panel is saved only when this variable names a folder; an ordinary run
        // writes nothing.
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            panel.grab().save(QDir(folder).filePath(QStringLiteral("rawhistogram.png")));
    }

    // Shown under the X server: dragged and zoomed with the mouse.
    void canvasDriven()
    {
        m_canvas->setContext(m_context.get());
        m_canvas->resize(400, 600);
        m_canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_canvas));
        QTRY_COMPARE(m_canvas->getView().getViewportSize(), QSize(400, 600));
        // The spies are connected before the first zoom, so signals from fitting are counted as
        // well and a later check has to clear them where that matters.
        QSignalSpy scale(m_canvas, &KelvRawCanvas::scaleChanged);
        QSignalSpy origin(m_canvas, &KelvRawCanvas::originChanged);
        QSignalSpy wheel(m_canvas, &KelvRawCanvas::mouseWheel);
        m_canvas->fitToWindow();
        const int fitted = m_canvas->getView().getStepIndex();
        // At 60 % the 640 pixels take 384 of the 400 across. The next step, 66.67 %, would need
        // 427 and no longer fit.
        QCOMPARE(fitted, 13); // 640 pixels across 400: 60 %

        QTest::mousePress(m_canvas, Qt::LeftButton, {}, QPoint(200, 300));
        QCOMPARE(m_canvas->cursor().shape(), Qt::ClosedHandCursor);
        // Runs the event loop until the busy period is over, so that the move is not made while
        // the canvas is busy.
        QTRY_VERIFY(!m_canvas->isBusy());
        QTest::mouseMove(m_canvas, QPoint(230, 320));
        QTRY_VERIFY(!origin.isEmpty());
        QTest::mouseRelease(m_canvas, Qt::LeftButton, {}, QPoint(230, 320));
        QCOMPARE(m_canvas->cursor().shape(), Qt::OpenHandCursor);

        QTRY_VERIFY(!m_canvas->isBusy());
        // An angle of 120 is one notch of an ordinary wheel in Qt. The event is built by hand and
        // delivered with sendEvent, so it has been handled when the call returns.
        QWheelEvent forward(QPointF(200, 300), m_canvas->mapToGlobal(QPointF(200, 300)), QPoint(), QPoint(0, 120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_canvas, &forward);
        QCOMPARE(wheel.size(), 1);
        QCOMPARE(m_canvas->getView().getStepIndex(), fitted + 1);
        QVERIFY(!scale.isEmpty());
        QVERIFY(m_canvas->getInfoText().endsWith(QStringLiteral("Scale: 66.67%")));

        // Two fingers moving apart zoom in about their middle, once; the step stays.
        QPointingDevice *touch = QTest::createTouchDevice();
        const double before = m_canvas->getView().getScale();
        const int step = m_canvas->getView().getStepIndex();
        // Fitting and the wheel have already emitted this signal, so the spy is emptied to see the
        // pinch alone.
        scale.clear();
        QTest::touchEvent(m_canvas, touch).press(0, QPoint(150, 300)).press(1, QPoint(250, 300));
        // The fingers go from 100 to 200 pixels apart about the same middle, so the scale must
        // halve: from 1.5 at 66.67 % to 0.75.
        QTest::touchEvent(m_canvas, touch).move(0, QPoint(100, 300)).move(1, QPoint(300, 300));
        QTest::touchEvent(m_canvas, touch).release(0, QPoint(100, 300)).release(1, QPoint(300, 300));
        QVERIFY(!scale.isEmpty());
        QVERIFY2(std::fabs(m_canvas->getView().getScale() - before / 2) < 1e-3,
                 qPrintable(QString::number(m_canvas->getView().getScale())));
        QCOMPARE(m_canvas->getView().getStepIndex(), step);
        // One finger does nothing.
        scale.clear();
        // The same device with a single point: the scale signal must stay silent through press,
        // move and release.
        QTest::touchEvent(m_canvas, touch).press(0, QPoint(150, 300));
        QTest::touchEvent(m_canvas, touch).move(0, QPoint(100, 200));
        QTest::touchEvent(m_canvas, touch).release(0, QPoint(100, 200));
        QVERIFY(scale.isEmpty());
        m_canvas->update();

        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            m_canvas->grabFramebuffer().save(QDir(folder).filePath(QStringLiteral("rawcanvas.png")));
        m_canvas->hide();
    }
};

// The test class with Q_OBJECT is declared in this source and not in a header, so the moc output
// has to be included below for its slots and meta object to exist.
KELV_SHARED_GL_TEST_MAIN(TestKelvRawPreview)
#include "tst_kelvrawpreview.moc"
