#include "KelvDistortProbe.h"
#include "KelvHistory.h"
#include "KelvTextLayer.h"
#include "KelvToolLens.h"
#include "KelvToolOffset.h"
#include "KelvToolPToR.h"
#include "KelvToolPerspective.h"
#include "KelvToolPinch.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Where a pixel of the result comes from, in fractions of the layer.
struct Source {
    double x = 0;
    double y = 0;
};
using Mapping = std::function<Source(double x, double y)>;

// Turns (x, y) as the programs do: clockwise on screen for a positive angle.
void turn(double angle, double &x, double &y)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double tx = c * x + s * y;
    y = c * y - s * x;
    x = tx;
}

Source lens(double x, double y, double wvh, double distortion, double angle, double scale)
{
    double px = (x - 0.5) * wvh, py = y - 0.5;
    turn(angle, px, py);
    const double corner = (px * px + py * py) / (0.25 * (wvh * wvh + 1));
    const double factor = (1 - 0.5 * distortion * corner) / scale;
    return {px * factor / wvh + 0.5, py * factor + 0.5};
}

Source perspective(double x, double y, double wvh, double angle, double scale, double horizontal, double vertical)
{
    double px = (x - 0.5) * wvh, py = y - 0.5;
    const double depth = 1 - horizontal * px / wvh - vertical * py;
    px /= depth;
    py /= depth;
    turn(angle, px, py);
    return {px / scale / wvh + 0.5, py / scale + 0.5};
}

Source pinch(double x, double y, QPointF center, QSizeF size, double amount)
{
    const double dx = (x - center.x()) / (0.5 * size.width()), dy = (y - center.y()) / (0.5 * size.height());
    const double r = std::hypot(dx, dy);
    if (r <= 0 || r >= 1)
        return {x, y};
    const double factor = std::pow(std::sin(M_PI / 2 * r), -amount);
    return {center.x() + dx * factor * 0.5 * size.width(), center.y() + dy * factor * 0.5 * size.height()};
}

Source polarToRectangular(double x, double y, QPointF center, QSizeF size)
{
    const double bx = (x - center.x()) / size.width() + 0.5, by = (y - center.y()) / size.height() + 0.5;
    if (bx < 0 || bx > 1 || by < 0 || by > 1)
        return {x, y};
    const double t = 2 * M_PI * bx;
    return {center.x() + 0.5 * size.width() * by * std::sin(t), center.y() - 0.5 * size.height() * by * std::cos(t)};
}

// A picture whose red and green grow by 4 a pixel to the right and down: a sample's
// colour tells where it was taken, since linear filtering keeps a linear ramp exact.
QImage ramps(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(4 * x + 2, 4 * y + 2, 128, 255));
    }
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Mapping)

// The distortion filters' pixels: previews and full renders only inside the selection
// with one undo step, the geometry of each against a reference on the CPU, the offset
// as a plain shift, the one-shot polar to rectangular, and the panels as shown.
class TestKelvDistortRender : public KelvFilterTestCase
{
    Q_OBJECT

private:
    static std::unique_ptr<KelvToolBase> make(const QString &name)
    {
        if (name == "Lens")
            return std::make_unique<KelvToolLens>(nullptr);
        if (name == "Offset")
            return std::make_unique<KelvToolOffset>(nullptr);
        if (name == "Perspective")
            return std::make_unique<KelvToolPerspective>(nullptr);
        if (name == "Pinch")
            return std::make_unique<KelvToolPinch>(nullptr);
        return std::make_unique<KelvToolPToR>(nullptr);
    }
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }

private slots:
    void previewAndApplyInsideTheSelection_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lens") << "Lens" << kelvParamBytes(0.8, 1.4, 0.3);
        QTest::newRow("offset") << "Offset" << kelvParamBytes(0.3, -0.2, qint32(0));
        QTest::newRow("perspective") << "Perspective" << kelvParamBytes(1.2, 0.4, 0.5, -0.3);
        QTest::newRow("pinch") << "Pinch" << kelvParamBytes(0.7);
        QTest::newRow("polar to rectangular") << "PolarToRectangular" << QByteArray();
    }
    void previewAndApplyInsideTheSelection()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        const QImage picture = KelvGLTest::patternImage(40, 30);
        m_fixture->open(picture);
        const QRect selected(10, 8, 20, 14);
        kelvSelect(m_fixture->document(), selected);
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = make(tool);

        const auto checkInside = [&](const QImage &result) {
            return kelvChangedOnlyInside(result, picture, selected);
        };
        if (tool != "PolarToRectangular") {
            filter->active(m_fixture->document());
            filter->readParamBytes(bytes);
            filter->apply();
            // A render asked for inside the busy period of an earlier one waits for the
            // view's tick, which this test delivers itself until the preview shows.
            const auto preview = [&] { return m_fixture->layer()->getThumbTexture()->toQImage(); };
            QTRY_VERIFY_WITH_TIMEOUT((filter->onTimeout(), checkInside(preview()).isEmpty()), 5000);
            QCOMPARE(preview().size(), picture.size());
            const QString fault = checkInside(preview());
            QVERIFY2(fault.isEmpty(), qPrintable("preview: " + fault));
            QCOMPARE(m_fixture->pixels(), before);
        }
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        QVERIFY(!filter->isActive());
        QCOMPARE(m_fixture->document()->getCurrentTool(), nullptr);
        const QByteArray after = m_fixture->pixels();
        const QString fault = checkInside(kelvLayerImage(after, 40, 30));
        QVERIFY2(fault.isEmpty(), qPrintable("applied: " + fault));

        QCOMPARE(history()->getMemoCount(), 1);
        QVERIFY(history()->isUndoAble());
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
        QVERIFY(!history()->isUndoAble());
    }

    // The whole layer against the geometry on the CPU: each pixel's colour names the
    // point it came from (within 1.5 levels, a third of a pixel); points from beyond the
    // picture's edges are transparent.
    void geometryLikeTheReference_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QRect>("selected"); // empty: nothing selected
        QTest::addColumn<Mapping>("mapping");
        const double wvh = 64.0 / 48;
        const double pi = double(3.1415925f);
        QTest::newRow("lens pulled in, turned, enlarged")
            << "Lens" << kelvParamBytes(0.8, 1.25, 0.35) << QRect()
            << Mapping([=](double x, double y) { return lens(x, y, wvh, 0.8, 0.35, 1.25); });
        QTest::newRow("lens pushed out, reduced")
            << "Lens" << kelvParamBytes(-1.0, 0.7, 0.0) << QRect()
            << Mapping([=](double x, double y) { return lens(x, y, wvh, -1.0, 0.0, 0.7); });
        QTest::newRow("lens half a turn") << "Lens" << kelvParamBytes(0.0, 1.0, double(-pi)) << QRect()
                                          << Mapping([](double x, double y) { return Source{1 - x, 1 - y}; });
        QTest::newRow("perspective tilted right and down")
            << "Perspective" << kelvParamBytes(1.0, 0.0, 0.6, 0.4) << QRect()
            << Mapping([=](double x, double y) { return perspective(x, y, wvh, 0.0, 1.0, 0.6, 0.4); });
        QTest::newRow("perspective turned, enlarged, tilted left")
            << "Perspective" << kelvParamBytes(1.5, -0.6, -0.8, 0.0) << QRect()
            << Mapping([=](double x, double y) { return perspective(x, y, wvh, -0.6, 1.5, -0.8, 0.0); });
        QTest::newRow("perspective half a turn")
            << "Perspective" << kelvParamBytes(1.0, pi, 0.0, 0.0) << QRect()
            << Mapping([](double x, double y) { return Source{1 - x, 1 - y}; });
        QTest::newRow("pinch in the selection's box")
            << "Pinch" << kelvParamBytes(0.6) << QRect(8, 4, 40, 36)
            << Mapping([](double x, double y) { return pinch(x, y, {28.0 / 64, 22.0 / 48}, {40.0 / 64, 36.0 / 48}, 0.6); });
        QTest::newRow("swell over the whole layer")
            << "Pinch" << kelvParamBytes(-1.0) << QRect()
            << Mapping([](double x, double y) { return pinch(x, y, {0.5, 0.5}, {1, 1}, -1.0); });
        QTest::newRow("polar to rectangular in the selection's box")
            << "PolarToRectangular" << QByteArray() << QRect(16, 8, 40, 32)
            << Mapping([](double x, double y) { return polarToRectangular(x, y, {36.0 / 64, 24.0 / 48}, {40.0 / 64, 32.0 / 48}); });
        QTest::newRow("polar to rectangular over the whole layer")
            << "PolarToRectangular" << QByteArray() << QRect()
            << Mapping([](double x, double y) { return polarToRectangular(x, y, {0.5, 0.5}, {1, 1}); });
    }
    void geometryLikeTheReference()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        QFETCH(QRect, selected);
        QFETCH(Mapping, mapping);
        const int width = 64, height = 48;
        m_fixture->open(ramps(width, height));
        if (!selected.isEmpty())
            kelvSelect(m_fixture->document(), selected);
        std::unique_ptr<KelvToolBase> filter = make(tool);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        const QByteArray after = m_fixture->pixels();
        const auto *bgra = reinterpret_cast<const uchar *>(after.constData());
        KelvSelection *selection = m_fixture->document()->getSelection();

        int compared = 0, transparent = 0;
        double worst = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uchar *pixel = bgra + (y * width + x) * 4;
                // The filter shows fully where the selection is whole, not at all where it
                // is empty.
                const int selectedBy = selection->getMask()[y * selection->getPaddedWidth() + x];
                if (selectedBy != 0 && selectedBy != 255)
                    continue;
                const Source from = selectedBy ? mapping((x + 0.5) / width, (y + 0.5) / height)
                                               : Source{(x + 0.5) / width, (y + 0.5) / height};
                const double sx = from.x * width, sy = from.y * height;
                const double beyond = std::max(std::max(-sx, sx - width), std::max(-sy, sy - height));
                if (beyond > 1) {
                    QVERIFY2(pixel[3] == 0, qPrintable(QString("(%1, %2) should be transparent").arg(x).arg(y)));
                    ++transparent;
                } else if (sx >= 0.5 && sx <= width - 0.5 && sy >= 0.5 && sy <= height - 0.5) {
                    worst = std::max({worst, std::abs(pixel[2] - 4 * sx), std::abs(pixel[1] - 4 * sy)});
                    QVERIFY2(worst <= 1.5, qPrintable(QString("(%1, %2) came from (%3, %4), not (%5, %6)")
                                                          .arg(x).arg(y).arg(pixel[2] / 4.0).arg(pixel[1] / 4.0)
                                                          .arg(sx).arg(sy)));
                    QCOMPARE(int(pixel[3]), 255);
                    ++compared;
                }
            }
        }
        QVERIFY2(compared > width * height / 3, qPrintable(QString::number(compared)));
        if (tool == "Lens" && bytes == kelvParamBytes(-1.0, 0.7, 0.0))
            QVERIFY(transparent > 100);
    }

    // Wrap and clamp move the pixels exactly as a shift on the CPU does.
    void offsetIsAShift_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("wrap right and up") << 0 << 10 << -6;
        QTest::newRow("wrap left and down") << 0 << -37 << 29;
        QTest::newRow("wrap a whole turn") << 0 << 40 << -30;
        QTest::newRow("clamp left and down") << 1 << -20 << 9;
        QTest::newRow("clamp right by all") << 1 << 40 << 0;
        QTest::newRow("mode 7 clamps") << 7 << 4 << -3;
    }
    void offsetIsAShift()
    {
        QFETCH(int, mode);
        QFETCH(int, dx);
        QFETCH(int, dy);
        const int width = 40, height = 30;
        const QImage picture = KelvGLTest::patternImage(width, height);
        m_fixture->open(picture);
        KelvToolOffset offset(nullptr);
        kelvApplyWith(m_fixture->document(), &offset,
                      kelvParamBytes(double(dx) / width, double(dy) / height, qint32(mode)));
        const QByteArray after = m_fixture->pixels();
        const auto *result = reinterpret_cast<const QRgb *>(after.constData());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int sx = mode == 0 ? (x - dx + 2 * width) % width : std::clamp(x - dx, 0, width - 1);
                const int sy = mode == 0 ? (y - dy + 2 * height) % height : std::clamp(y - dy, 0, height - 1);
                QVERIFY2(result[y * width + x] == picture.pixel(sx, sy),
                         qPrintable(QString("(%1, %2) is not (%3, %4)").arg(x).arg(y).arg(sx).arg(sy)));
            }
        }
    }

    // Neutral parameters leave every pixel, 16-bit channels included.
    void neutralKeepsThePicture_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lens") << "Lens" << kelvParamBytes(0.0, 1.0, 0.0);
        QTest::newRow("offset") << "Offset" << kelvParamBytes(0.0, 0.0, qint32(1));
        QTest::newRow("perspective") << "Perspective" << kelvParamBytes(1.0, 0.0, 0.0, 0.0);
        QTest::newRow("pinch") << "Pinch" << kelvParamBytes(0.0);
    }
    void neutralKeepsThePicture()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        m_fixture->open(KelvGLTest::patternImage(40, 30), 8);
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = make(tool);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        const QByteArray after = m_fixture->pixels();
        const auto *a = reinterpret_cast<const quint16 *>(before.constData());
        const auto *b = reinterpret_cast<const quint16 *>(after.constData());
        int worst = 0;
        for (int i = 0; i < before.size() / 2; ++i)
            worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    }

    void polarToRectangularIsOneShot()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvToolPToR polar(nullptr);
        const QString fault = kelvOneShotFault(*m_fixture, polar);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The panels as shown; KELV_SCREENSHOT_DIR receives a picture of each.
    void panelsAsShown_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("lens") << "Lens" << "Lens Settings" << QStringList{"Remove Distortion", "Angle", "Scale"}
                              << QStringList{"distortionSlider", "angleSlider", "scaleSlider"}
                              << QStringList{"OK", "Cancel"};
        QTest::newRow("offset") << "Offset" << "Offset Settings" << QStringList{"Horizontal", "Vertical"}
                                << QStringList{"horizental", "vertical"} << QStringList{"Ok", "Cancel"};
        QTest::newRow("perspective") << "Perspective" << "Perspective Settings"
                                     << QStringList{"Angle", "Scale", "Vertical Perspective", "Horizontal Perspective"}
                                     << QStringList{"angleSlider", "scaleSlider", "verticalSlider", "horizontalSlider"}
                                     << QStringList{"OK", "Cancel"};
        QTest::newRow("pinch") << "Pinch" << "Pinch Settings" << QStringList{"Amount"} << QStringList{"amount"}
                               << QStringList{"OK", "Cancel"};
    }
    void panelsAsShown()
    {
        QFETCH(QString, tool);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, buttons);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        std::unique_ptr<KelvToolBase> filter = make(tool);
        filter->active(m_fixture->document());
        QWidget *panel = filter->getWidget();
        const QString fault = kelvPanelFault(panel, title, labels, controls, buttons, tool.toLower());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(panel->findChild<QPushButton *>("resetBtn"), nullptr);
        if (tool == "Offset") {
            QCOMPARE(panel->findChild<QRadioButton *>("wrapBtn")->text(), QString("Wrap"));
            QCOMPARE(panel->findChild<QRadioButton *>("clampBtn")->text(), QString("Clamp"));
        }
        if (tool == "Lens") { // the three spin boxes share the widest one's width
            const int first = panel->findChild<QWidget *>("distortionSlider")->findChild<QDoubleSpinBox *>()->width();
            QCOMPARE(panel->findChild<QWidget *>("scaleSlider")->findChild<QDoubleSpinBox *>()->width(), first);
        }
        filter->cancel();
    }
};


QTEST_MAIN(TestKelvDistortRender)
#include "tst_kelvdistortrender.moc"
