/*
 * Runs the blur tools on small pictures and checks the pixels that come back. Most tests go
 * through applied(), which opens a picture, makes a tool by name, applies stored parameter bytes
 * and returns the layer as an image. The pictures are chosen so that the right result can be told
 * without a reference image: flat colours, a single column, a step, or a pattern with much
 * variation. Where an unchanged picture would satisfy the main check, a second one asks for enough
 * change. The last test looks at the panels instead of pixels.
 */
#include "KelvBlurTools.h"
#include "KelvHistory.h"
#include "KelvParamBytes.h"
#include "KelvTextLayer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The brightness the darken and lighten modes compare.
double luminance(QRgb pixel)
{
    // The weights add up to 1, so the result keeps the range 0 to 255. Alpha plays no part.
    return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}

} // namespace

// The blur plug-in's filters on pixels: previews and full renders only inside the
// selection with one undo step, what each filter does to small pictures made for it,
// the motion blur's blocks and its bound on samples, the one-shot edge detection and
// the panels as shown.
class TestKelvBlurRender : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // Asked from the fixture's document on each call, so no pointer is kept across an open().
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }

    // Leaves the fixture's document open, so a caller can look at its history afterwards, as
    // craftedMotionRadiusIsBounded does. The layer is read back at the picture's own size.
    QImage applied(const QString &name, const QImage &picture, const QByteArray &bytes)
    {
        m_fixture->open(picture);
        std::unique_ptr<KelvToolBase> filter = kelvMakeBlurTool(name);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        return kelvLayerImage(m_fixture->pixels(), picture.width(), picture.height());
    }

private slots:
    // The parameters are strong enough to change the pattern visibly; the two "RadialBlur" rows
    // cover both of its modes, 0 for spin and 1 for zoom.
    void previewAndApplyInsideTheSelection_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("motion blur") << "MotionBlur" << kelvParamBytes(24.0, 30.0);
        QTest::newRow("mosaic") << "Mosaic" << kelvParamBytes(6.0);
        QTest::newRow("emboss") << "Emboss" << kelvParamBytes(0.8, 45.0, 2.0);
        QTest::newRow("diffuse") << "Diffuse" << kelvParamBytes(qint32(1));
        QTest::newRow("stained glass") << "Stained Glass" << kelvParamBytes(6.0, 80.0, 20.0, QColor(255, 0, 0));
        QTest::newRow("detect edge") << "Detect edge" << QByteArray();
        QTest::newRow("add noise") << "Add Noise" << kelvParamBytes(0.8, qint32(1), qint32(0));
        QTest::newRow("median") << "Median" << kelvParamBytes(qint32(3), qint32(3));
        QTest::newRow("knn") << "KNN Denoisng" << kelvParamBytes(qint32(4), 0.2, 0.1);
        QTest::newRow("luminance") << "Luminance Denoising" << kelvParamBytes(qint32(6), qint32(100));
        QTest::newRow("nlm") << "NLM Denoisng" << kelvParamBytes(qint32(2), 0.3, 0.1);
        QTest::newRow("oil painting") << "Oil Painting" << kelvParamBytes(32.0, qint32(2));
        QTest::newRow("spin blur") << "RadialBlur" << kelvParamBytes(60.0, qint32(0), qint32(1), 0.3, 0.4);
        QTest::newRow("zoom blur") << "RadialBlur" << kelvParamBytes(60.0, qint32(1), qint32(3), 0.6, 0.5);
        QTest::newRow("surface blur") << "SurfaceBlur" << kelvParamBytes(6.0, 2.0);
        // Frames over the whole picture: the selection lies inside them.
        QTest::newRow("classical picture frame")
            << "Classical Picture Frame"
            << kelvParamBytes(qint32(2), 30.0, 400.0, 50.0, 50.0, QColor(200, 10, 10), QColor(10, 200, 10),
                              QColor(10, 10, 200));
        // A texture of one opaque colour; the image itself travels within the parameter bytes,
        // between the widths and the flag.
        QImage texture(8, 8, QImage::Format_ARGB32);
        texture.fill(QColor(250, 200, 0));
        QTest::newRow("textured picture frame") << "Textured Picture Frame"
                                                << kelvParamBytes(QVector4D(15, 12, 15, 12), texture, false);
    }
    // The same filter object first previews and then applies. The preview has to leave the layer's
    // stored pixels alone, and the apply has to change them in exactly one undo step.
    void previewAndApplyInsideTheSelection()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        const QImage picture = KelvGLTest::patternImage(40, 30);
        m_fixture->open(picture);
        // Covers columns 10 to 29 and rows 8 to 21, which leaves unselected pixels on all four
        // sides.
        const QRect selected(10, 8, 20, 14);
        kelvSelect(m_fixture->document(), selected);
        // Taken after the selection is made and before the tool is activated; both the preview and
        // the undo are compared with these bytes.
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = kelvMakeBlurTool(tool);

        // Gives an empty string when the result is right and a description of the fault otherwise.
        const auto checkInside = [&](const QImage &result) {
            return kelvChangedOnlyInside(result, picture, selected);
        };
        // Edge detection has no preview: activating it would already change the layer.
        if (tool != "Detect edge") {
            filter->active(m_fixture->document());
            // After the activation, which sets the defaults; loaded earlier, the bytes would be
            // overwritten by them.
            filter->readParamBytes(bytes);
            filter->apply();
            const auto preview = [&] { return m_fixture->layer()->getThumbTexture()->toQImage(); };
            // The preview arrives some time after apply(). Each try first calls onTimeout()
            // through the comma operator, so that the work moves on, and then looks at the
            // thumbnail texture, for up to 5 seconds.
            QTRY_VERIFY_WITH_TIMEOUT((filter->onTimeout(), checkInside(preview()).isEmpty()), 5000);
            QCOMPARE(preview().size(), picture.size());
            // The preview is drawn into the thumbnail texture, so the layer's pixels must still be
            // the original bytes.
            QCOMPARE(m_fixture->pixels(), before);
        }
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        QVERIFY(!filter->isActive());
        QCOMPARE(m_fixture->document()->getCurrentTool(), nullptr);
        const QString fault = checkInside(kelvLayerImage(m_fixture->pixels(), 40, 30));
        QVERIFY2(fault.isEmpty(), qPrintable("applied: " + fault));

        // One step back has to restore every byte and leave nothing more to undo, so neither the
        // preview nor the activation may have added a step.
        QCOMPARE(history()->getMemoCount(), 1);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
        QVERIFY(!history()->isUndoAble());
    }

    // A white column on black smears along the blur's direction over about its length
    // and not across it.
    void motionBlurFollowsItsDirection_data()
    {
        // The column is vertical, so angle 0 blurs across it and 90 along it, where white averages
        // with white and nothing changes. The blur reaches equally to both sides, so 180 has to
        // behave as 0 does.
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("spreads");
        QTest::newRow("across the column") << 0.0 << true;
        QTest::newRow("along the column") << 90.0 << false;
        QTest::newRow("half a turn") << 180.0 << true;
    }
    void motionBlurFollowsItsDirection()
    {
        QFETCH(double, angle);
        QFETCH(bool, spreads);
        QImage picture(64, 32, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        for (int y = 0; y < 32; ++y)
            picture.setPixel(32, y, qRgb(255, 255, 255));
        const QImage result = applied("MotionBlur", picture, kelvParamBytes(24.0, angle));
        // The middle row, away from the top and bottom edges of the picture.
        const int row = 16;
        for (int x = 0; x < 64; ++x) {
            const int distance = std::abs(x - 32);
            const int level = qRed(result.pixel(x, row));
            // A length of 24 reaches 12 pixels to either side. Beyond 13 the row has to be pure
            // black, and within 10 it has to be lit but below half, the column's own place
            // included, as its white is spread out. Distances 10 to 13 are left unchecked, since
            // the smear runs out there.
            if (!spreads || distance > 13)
                QVERIFY2(level == (distance == 0 ? 255 : 0), qPrintable(QString("%1: %2").arg(x).arg(level)));
            else if (distance < 10)
                QVERIFY2(level > 0 && level < 128, qPrintable(QString("%1: %2").arg(x).arg(level)));
            QCOMPARE(qAlpha(result.pixel(x, row)), 255);
        }
    }

    // The full render draws in blocks of 512 that give the picture of one quad (within a
    // level: linear filtering rounds its weights differently from one quad to another).
    void motionBlurInBlocks()
    {
        // 1200 x 700 takes three blocks across and two down, so the picture has block borders in
        // both directions.
        const QImage picture = KelvGLTest::patternImage(1200, 700);
        const QByteArray bytes = kelvParamBytes(40.0, 30.0);
        m_fixture->open(picture);
        KelvToolMotionBlur blur(nullptr);
        QCOMPARE(blur.getBlockSizeX(), 512);
        QCOMPARE(blur.getBlockSizeY(), 512);
        kelvApplyWith(m_fixture->document(), &blur, bytes);
        // 50 and then 100 fits one report for each of the two rows of blocks; a single block
        // reports just 100.
        QCOMPARE(blur.getProgressShown(), (QList<int>{50, 100}));
        const QImage inBlocks = kelvLayerImage(m_fixture->pixels(), 1200, 700);
        // Guards the comparison below: had neither render blurred anything, the two would agree as
        // well.
        QVERIFY(KelvGLTest::maxDifference(inBlocks, picture) > 100);

        m_fixture->open(picture);
        KelvToolMotionBlur whole(nullptr);
        // Larger than both sides of the layer, so one quad covers it all.
        whole.setBlockSizeX(2048);
        whole.setBlockSizeY(2048);
        kelvApplyWith(m_fixture->document(), &whole, bytes);
        QCOMPARE(whole.getProgressShown(), QList<int>{100});
        QVERIFY(KelvGLTest::maxDifference(kelvLayerImage(m_fixture->pixels(), 1200, 700), inBlocks) <= 1);
    }

    // A crafted radius far beyond the panel's takes no more samples than the longest
    // blur the panel offers: the render ends, and the picture stays opaque and finite.
    void craftedMotionRadiusIsBounded_data()
    {
        QTest::addColumn<double>("radius");
        QTest::newRow("a billion") << 1.0e9;
        QTest::newRow("beyond a float") << 1.0e300;
        // A negative radius gives a count of 0 samples rather than a negative one.
        QTest::newRow("negative") << -500.0;
    }
    void craftedMotionRadiusIsBounded()
    {
        QFETCH(double, radius);
        const QImage result = applied("MotionBlur", KelvGLTest::patternImage(600, 300), kelvParamBytes(radius, 30.0));
        // The one history entry shows that the render came to its end and was stored.
        QCOMPARE(history()->getMemoCount(), 1);
        // Every 37th row and 41st column gives 135 pixels spread over the picture, enough to
        // notice a transparent or broken area without reading all 180000.
        for (int y = 0; y < result.height(); y += 37) {
            for (int x = 0; x < result.width(); x += 41)
                QCOMPARE(qAlpha(result.pixel(x, y)), 255);
        }
    }

    // Cells of the mosaic's size from the top left corner, each of one colour (within a
    // level, as linear filtering rounds).
    void mosaicCellsAreUniform()
    {
        const QImage result = applied("Mosaic", KelvGLTest::patternImage(40, 30), kelvParamBytes(5.0));
        // Builds the ideal mosaic from the result itself: each pixel takes the colour at the top
        // left of its cell, for example x = 13 takes column 13 - 13 % 5 = 10. The result must
        // equal this within one level.
        QImage cells(40, 30, QImage::Format_ARGB32);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x)
                cells.setPixel(x, y, result.pixel(x - x % 5, y - y % 5));
        }
        QVERIFY(KelvGLTest::maxDifference(result, cells) <= 1);
        // A picture of a single colour would pass the check above. Six rows of cells with seven
        // neighbouring pairs each make 42 pairs, and more than 20 of them have to differ by over 8
        // levels.
        int differing = 0;
        for (int y = 0; y < 30; y += 5) {
            for (int x = 5; x < 40; x += 5)
                differing += KelvGLTest::maxDifference(result.copy(x, y, 1, 1), result.copy(x - 5, y, 1, 1)) > 8;
        }
        QVERIFY(differing > 20);
    }

    // A flat picture has no relief: full strength makes it middle grey, none leaves it.
    void embossOfAFlatPicture_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QRgb>("expected");
        // Middle grey lies between 127 and 128, so the check below allows one level either way.
        QTest::newRow("full strength") << 1.0 << qRgb(128, 128, 128);
        QTest::newRow("no strength") << 0.0 << qRgb(200, 60, 90);
    }
    void embossOfAFlatPicture()
    {
        QFETCH(double, amount);
        QFETCH(QRgb, expected);
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(QColor(200, 60, 90));
        const QImage result = applied("Emboss", picture, kelvParamBytes(amount, 45.0, 3.0));
        // The border pixels are checked too: reading past the edge must not make a relief there.
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 30; ++x) {
                const QRgb pixel = result.pixel(x, y);
                QVERIFY2(std::abs(qRed(pixel) - qRed(expected)) <= 1 && std::abs(qGreen(pixel) - qGreen(expected)) <= 1
                             && std::abs(qBlue(pixel) - qBlue(expected)) <= 1,
                         qPrintable(QString::number(pixel, 16)));
            }
        }
    }

    // Each pixel comes from a neighbour at most two pixels away; darken only ever
    // darkens, lighten only ever lightens, and any other mode scatters as normal.
    void diffuseModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("normal") << 1;
        QTest::newRow("darken") << 2;
        QTest::newRow("lighten") << 3;
        // A stored mode outside 1 to 3 is not corrected on loading, so the program itself has to
        // cope with it.
        QTest::newRow("mode 7 scatters as normal") << 7;
    }
    void diffuseModes()
    {
        QFETCH(int, mode);
        const QImage picture = KelvGLTest::patternImage(40, 30);
        const QImage result = applied("Diffuse", picture, kelvParamBytes(qint32(mode)));
        int moved = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const QRgb pixel = result.pixel(x, y);
                bool found = false;
                // Searches the 5 x 5 pixels around (x, y) in the source. Positions outside the
                // picture are clamped to its edge, so at x = 0 an offset of -2 reads column 0. The
                // match is exact, which means a pixel must be copied and not blended from several.
                for (int dy = -2; dy <= 2 && !found; ++dy) {
                    for (int dx = -2; dx <= 2 && !found; ++dx)
                        found = picture.pixel(std::clamp(x + dx, 0, 39), std::clamp(y + dy, 0, 29)) == pixel;
                }
                QVERIFY2(found, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                // Positive when the pixel became brighter. The slack of 1e-6 covers rounding in
                // the weighted sums.
                const double change = luminance(pixel) - luminance(picture.pixel(x, y));
                QVERIFY(mode != 2 || change <= 1e-6);
                QVERIFY(mode != 3 || change >= -1e-6);
                // Counts the pixels whose colour changed, as true adds 1.
                moved += pixel != picture.pixel(x, y);
            }
        }
        // An unchanged picture passes all the checks above, so more than a quarter of the 1200
        // pixels must have changed.
        QVERIFY2(moved > 300, qPrintable(QString::number(moved)));
    }

    // Glass cells of the picture's colour with borders of the chosen colour; alpha 0
    // leaves the picture.
    void stainedGlassCellsAndBorders()
    {
        QImage picture(60, 40, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 200));
        QImage result = applied("Stained Glass", picture, kelvParamBytes(10.0, 100.0, 30.0, QColor(255, 0, 0)));
        int border = 0, glass = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                const QRgb pixel = result.pixel(x, y);
                // The border's red of 255 is sent as 255 / 256, and 0.99609375 * 255 = 254.004 is
                // stored as 254.
                border += pixel == qRgb(254, 0, 0);
                glass += pixel == qRgb(0, 0, 200);
            }
        }
        // Every pixel is one of the two colours exactly, so at alpha 100 nothing of the picture
        // mixes into a border and no edge is smoothed.
        QCOMPARE(border + glass, 60 * 40);
        QVERIFY2(border > 100 && glass > 600, qPrintable(QString("%1 %2").arg(border).arg(glass)));

        // The same borders with alpha 0; the whole image is compared for equality, not within a
        // level.
        result = applied("Stained Glass", picture, kelvParamBytes(10.0, 0.0, 30.0, QColor(255, 0, 0)));
        QCOMPARE(result, picture);
    }

    // Edges: nothing on a flat picture, a bright line either side of a step.
    void edgeDetection()
    {
        QImage picture(20, 10, QImage::Format_ARGB32);
        picture.fill(QColor(40, 40, 40));
        QImage result = applied("Detect edge", picture, QByteArray());
        QCOMPARE(result.pixel(10, 5), qRgb(0, 0, 0));
        // The corner's neighbours lie partly outside the picture and must not count as an edge.
        QCOMPARE(result.pixel(0, 0), qRgb(0, 0, 0));

        // The right half rises from 40 to 140, with the step between columns 9 and 10.
        for (int y = 0; y < 10; ++y) {
            for (int x = 10; x < 20; ++x)
                picture.setPixel(x, y, qRgb(140, 140, 140));
        }
        result = applied("Detect edge", picture, QByteArray());
        for (int x = 0; x < 20; ++x) {
            const int level = qRed(result.pixel(x, 5));
            // Columns 9 and 10 are the two that have neighbours on both sides of the step. The
            // difference of 100 levels is strong enough to reach 255 there, while every other
            // column sees a flat area and stays at 0.
            QVERIFY2((x == 9 || x == 10) ? level == 255 : level == 0, qPrintable(QString("%1: %2").arg(x).arg(level)));
        }
    }

    // Edge detection refuses a text layer with the base's message and changes nothing;
    // on an image layer it changes the layer in one step and leaves no tool current.
    void edgeDetectionIsOneShot()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvToolSobel sobel(nullptr);
        // The helper plays the whole scenario on the fixture and returns a description of what
        // went wrong, or an empty string.
        const QString fault = kelvOneShotFault(*m_fixture, sobel);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The panels as shown; KELV_SCREENSHOT_DIR receives a picture of each.
    void panelsAsShown_data()
    {
        // The texts are compared as the panels show them, so the rows keep each panel's own
        // spelling and letter case, such as "Ok" here and "OK" there. The controls are the object
        // names of widgets that hold a spin box, as far as the panel has them.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QString>("ok");
        QTest::newRow("motion blur") << "MotionBlur" << "Motion Blur Settings" << QStringList{"angle", "Radius"}
                                     << QStringList{"angle", "radius"} << "Ok";
        QTest::newRow("mosaic") << "Mosaic" << "Mosaic Settings" << QStringList{"Radius"} << QStringList{"radius"}
                                << "Ok";
        QTest::newRow("emboss") << "Emboss" << "Emboss Settings" << QStringList{"angle", "amount", "distance"}
                                << QStringList{"angle", "amount", "distance"} << "Ok";
        // This panel has radio buttons instead of labels and spin boxes, so both lists are empty;
        // the buttons are checked in the test itself.
        QTest::newRow("diffuse") << "Diffuse" << "Diffuse Settings" << QStringList{} << QStringList{} << "Ok";
        QTest::newRow("stained glass") << "Stained Glass" << "Stained Glass Settings"
                                       << QStringList{"Unit Size", "Alpha", "Border Thickness", "Border Color"}
                                       << QStringList{"radius", "alpha", "borderThickness"} << "OK";
        QTest::newRow("add noise") << "Add Noise" << "Add Noise Settings" << QStringList{"Amount", "Distribution"}
                                   << QStringList{"amount"} << "Ok";
        QTest::newRow("median") << "Median" << "Median Settings" << QStringList{"Radius"} << QStringList{} << "Ok";
        QTest::newRow("knn") << "KNN Denoisng" << "KNN Settings" << QStringList{"Radius", "Treshold", "Lerp"}
                             << QStringList{"radius", "treshold", "lerp"} << "Ok";
        QTest::newRow("luminance") << "Luminance Denoising" << "Luminance Denoise Settings"
                                   << QStringList{"Radius:", "Edge Tolerance:"} << QStringList{"radius", "edge"}
                                   << "Ok";
        QTest::newRow("nlm") << "NLM Denoisng" << "NLM Settings" << QStringList{"Radius", "Treshold", "Lerp"}
                             << QStringList{"radius", "treshold", "lerp"} << "Ok";
        QTest::newRow("oil painting") << "Oil Painting" << "Oil Painting Settings" << QStringList{"Sampling", "Radius"}
                                      << QStringList{} << "OK";
        QTest::newRow("radial blur") << "RadialBlur" << "Radial Blur Settings"
                                     << QStringList{"Amount:", "Blur center"} << QStringList{"amount"} << "OK";
        QTest::newRow("surface blur") << "SurfaceBlur" << "Surface Blur Settings" << QStringList{"Radius", "Treshold"}
                                      << QStringList{"radius", "treshold"} << "Ok";
        QTest::newRow("classical picture frame")
            << "Classical Picture Frame" << "Classical Picture Frame Settings"
            << QStringList{"Border Width", "Inner Edge", "Outer Edge", "Border Color", "Inner Edge Color",
                           "Outer Edge Color", "Stereoeffect", "Light Angle"}
            << QStringList{"border", "innerEdge", "outerEdge", "lightAngle"} << "Ok";
    }
    void panelsAsShown()
    {
        QFETCH(QString, tool);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, controls);
        QFETCH(QString, ok);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        std::unique_ptr<KelvToolBase> filter = kelvMakeBlurTool(tool);
        filter->active(m_fixture->document());
        QWidget *panel = filter->getWidget();
        // The last argument is the tool's name in lower case without spaces, "stainedglass" for
        // example.
        const QString fault = kelvPanelFault(panel, title, labels, controls, {ok, "Cancel"}, tool.toLower().remove(' '));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            QCOMPARE(label->font().family(), QString("Arial"));
            QVERIFY(label->font().bold());
        }
        if (tool == "Diffuse") {
            QStringList modes;
            // Looked up by object name, in the order of the modes 1 to 3.
            for (const char *name : {"normalBtn", "darkenBtn", "lightenBtn"})
                modes << panel->findChild<QRadioButton *>(name)->text();
            QCOMPARE(modes, (QStringList{"Normal", "Darken", "Lighten"}));
        }
        if (tool == "Stained Glass") {
            auto *color = panel->findChild<QPushButton *>("borderColorBtn");
            QVERIFY(color->width() <= 100);
            QCOMPARE(color->styleSheet(), QString("background:#ffffff"));
        }
        // The buttons show the default colours from the parameter bytes; 204 is cc in hexadecimal.
        if (tool == "Classical Picture Frame") {
            QStringList colors;
            for (const char *name : {"borderColorBtn", "innerEdgeColorBtn", "outerEdgeColorBtn"}) {
                auto *color = panel->findChild<QPushButton *>(name);
                QVERIFY(color->width() <= 100);
                colors << color->styleSheet();
            }
            QCOMPARE(colors, (QStringList{"background:#000000", "background:#ffffff", "background:#cccccc"}));
        }
        if (tool == "RadialBlur") {
            QStringList buttons;
            // The checked button of each group gets a star. "Spin" and "Good" agree with the
            // default bytes of 0 and 2, the quality being counted from 1. The list follows the
            // order in which the children were added to the panel.
            for (QRadioButton *button : panel->findChildren<QRadioButton *>())
                buttons << button->text() + (button->isChecked() ? "*" : "");
            QCOMPARE(buttons, (QStringList{"Spin*", "Zoom", "Draft", "Good*", "Best"}));
            QWidget *center = panel->findChild<QWidget *>("centerWidget");
            QVERIFY(center->width() >= 160 && center->height() >= 160);
        }
        // With fewer than two there is nothing to compare. The spin box is searched inside the
        // named widget, as the name belongs to the widget around it.
        if (controls.size() > 1) { // the spin boxes line up
            const int first = panel->findChild<QWidget *>(controls.first())->findChild<QDoubleSpinBox *>()->width();
            for (const QString &name : controls)
                QCOMPARE(panel->findChild<QWidget *>(name)->findChild<QDoubleSpinBox *>()->width(), first);
        }
        // Every tool in this table stays active after its activation, so it is ended here, before
        // the unique_ptr deletes it.
        filter->cancel();
    }
};

// A second main() in this directory: this file and tst_kelvblurparams.cpp are built as separate
// programs and share code through KelvBlurTools.h, whose functions are inline or templates.
QTEST_MAIN(TestKelvBlurRender)
#include "tst_kelvblurrender.moc"
