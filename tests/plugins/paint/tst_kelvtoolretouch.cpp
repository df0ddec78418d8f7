#include "KelvBeautyPainter.h"
#include "KelvBlurSharpenPainter.h"
#include "KelvBrush.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestDrag.h"
#include "KelvSelection.h"
#include "KelvSelectionEditHistory.h"
#include "KelvStroke.h"
#include "KelvTestActions.h"
#include "KelvToolBeautyBrush.h"
#include "KelvToolBeautyBrushWidget.h"
#include "KelvToolBlurBrush.h"
#include "KelvToolBlurSharpenWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int kWidth = 120, kHeight = 90;

// Vertical stripes four pixels wide, dark and light in every colour: blurring changes
// them everywhere.
QImage stripedImage()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, (x / 4) % 2 ? qRgba(220, 200, 180, 255) : qRgba(40, 60, 30, 255));
    return image;
}

QByteArray bytesOf(KelvPictureHost *host)
{
    return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
}

QByteArray bytesOf(KelvChannel *channel)
{
    return QByteArray(reinterpret_cast<const char *>(channel->getData()), int(channel->byteSize()));
}

} // namespace

// The blur, sharpen and beauty brushes on a document shown in the canvas view, driven
// with the mouse: their identities, strokes against the snapshot (once per stroke, again
// for a new stroke), undo steps, the switch between layer pixels, the layer mask and the
// edited selection while active, the beauty grid, and the option bars.
class TestKelvToolRetouch : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvContext *document() { return m_fixture.document(); }
    KelvHistory *history() { return document()->getHistory(); }
    KelvLayer *layer() { return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer()); }
    QRgb pixel(int x, int y) { return reinterpret_cast<const QRgb *>(layer()->getPictureHost()->getData())[y * kWidth + x]; }

    void drag(KelvToolPaintBase *tool, const QVector<QPoint> &path) { kelvTestDrag(tool, path); }

    void straightStroke(KelvToolPaintBase *tool, QPointF from, QPointF to) { kelvTestStraightStroke(tool, from, to); }
    void undo(KelvToolPaintBase *tool)
    {
        history()->stepBackward();
        tool->afterUndo();
    }
    QVector<int> gridOf(const KelvBeautyPainter *painter)
    {
        QVector<int> cells;
        for (int j = 0; j < painter->getGridHeight(); ++j)
            for (int k = 0; k < painter->getGridWidth(); ++k)
                for (int c = 0; c < 3; ++c)
                    cells << painter->getGridValue(k, j, c);
        return cells;
    }
    // A mask of 200 with one byte of 100 at (30, 40).
    KelvLayerMask *maskWithDip()
    {
        layer()->createLayerMask();
        KelvLayerMask *mask = layer()->getLayerMask();
        std::fill(mask->getData(), mask->getData() + mask->byteSize(), uchar(200));
        mask->getData()[40 * mask->getPaddedWidth() + 30] = 100;
        return mask;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        m_blur = std::make_unique<KelvToolBlurBrush>(nullptr, true);
        m_sharpen = std::make_unique<KelvToolBlurBrush>(nullptr, false);
        m_beauty = std::make_unique<KelvToolBeautyBrush>(nullptr);
        canvas()->resize(kWidth + 40, kHeight + 40);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
    }
    void init()
    {
        m_fixture.open(QSize(kWidth, kHeight), canvas()->size());
        document()->setSelection(new KelvSelection(nullptr, kWidth, kHeight));
        m_fixture.addLayer(stripedImage());
        m_fixture.show(1, QPointF());
        // Hard tips: the inside of a dab takes the full strength.
        for (KelvToolPaintBase *tool : tools())
            tool->setHardness(1.0f);
    }
    void cleanup()
    {
        for (KelvToolPaintBase *tool : tools())
            tool->disActive();
        m_blur->getOptionBar()->getStrengthSelect()->setCurrentIndex(0);
        m_beauty->getOptionBar()->getStrengthSelect()->setCurrentIndex(70);
        m_beauty->getOptionBar()->getBlurRadialSpin()->setValue(20);
        m_fixture.close();
        QCOMPARE(m_messages.messages.size(), 0);
    }

    void identity_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<bool>("masks");
        QTest::newRow("blur") << 0 << "Blur Brush Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630111" << true;
        QTest::newRow("sharpen") << 1 << "Sharpen Brush Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630112" << true;
        QTest::newRow("beauty") << 2 << "Beauty Brush Tool" << "F3E8A5E7-3784-4113-94BF-802601078BA9" << false;
    }
    void identity()
    {
        QFETCH(int, tool);
        QFETCH(QString, name);
        QFETCH(QString, guid);
        QFETCH(bool, masks);
        KelvToolPaintBase *t = tools()[tool];
        QCOMPARE(t->getName(), name);
        QCOMPARE(t->getGUID(), guid);
        QCOMPARE(t->getToolType(), QString("Tools"));
        QCOMPARE(t->getVersion(), QString("1.0"));
        QVERIFY(t->getWidget()->isHidden());
        t->active(document());
        QVERIFY(t->getWidget()->isVisible());
        layer()->createLayerMask();
        layer()->setEdittingMask(true);
        QCOMPARE(t->painttingTarget(), masks ? int(KelvToolPaintBase::LayerMask) : int(KelvToolPaintBase::LayerPixels));
    }

    // One stroke filters a place once however often it passes; a second stroke filters
    // it again. Undo restores the pixels and the snapshot, so the next stroke gives the
    // first result again.
    void strokesAgainstTheSnapshot_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("blur") << 0;
        QTest::newRow("sharpen") << 1;
    }
    void strokesAgainstTheSnapshot()
    {
        QFETCH(int, tool);
        KelvToolBlurBrush *brush = tool == 0 ? m_blur.get() : m_sharpen.get();
        const QByteArray original = bytesOf(layer()->getPictureHost());
        brush->active(document());
        QVERIFY(brush->isSnapshotValid());
        drag(brush, {{30, 40}});
        const QRgb once = pixel(30, 40);
        QVERIFY(once != stripedImage().pixel(30, 40));
        QCOMPARE(bytesOf(brush->getLayerSnapshot()), bytesOf(layer()->getPictureHost()));

        undo(brush);
        QCOMPARE(bytesOf(layer()->getPictureHost()), original);
        QCOMPARE(bytesOf(brush->getLayerSnapshot()), original);
        drag(brush, {{30, 40}, {60, 40}, {90, 41}, {60, 40}, {30, 40}});
        QCOMPARE(pixel(30, 40), once);

        drag(brush, {{30, 40}});
        QVERIFY(pixel(30, 40) != once);
        QCOMPARE(history()->getMemoCount(), 2);
    }

    // Mask editing switched on and off while the tool stays active: each stroke works on
    // a snapshot of what it paints. A sharpened dip in the mask darkens; pixels stay.
    void maskEditingWhileActive()
    {
        KelvLayerMask *mask = maskWithDip();
        m_sharpen->active(document());
        QVERIFY(m_sharpen->getLayerSnapshot());
        const QByteArray pixels = bytesOf(layer()->getPictureHost());

        layer()->setEdittingMask(true);
        drag(m_sharpen.get(), {{30, 40}});
        QVERIFY(m_sharpen->getChannelSnapshot());
        QVERIFY(!m_sharpen->getLayerSnapshot());
        QCOMPARE(int(mask->getData()[40 * mask->getPaddedWidth() + 30]), 11);
        QCOMPARE(int(mask->getData()[40 * mask->getPaddedWidth() + 31]), 208);
        QCOMPARE(bytesOf(layer()->getPictureHost()), pixels);
        QCOMPARE(bytesOf(m_sharpen->getChannelSnapshot()), bytesOf(mask));

        const QByteArray maskBytes = bytesOf(mask);
        layer()->setEdittingMask(false);
        drag(m_sharpen.get(), {{60, 40}});
        QVERIFY(bytesOf(layer()->getPictureHost()) != pixels);
        QCOMPARE(bytesOf(mask), maskBytes);

        // Undo of the mask stroke brings the snapshot of the mask back when it is
        // painted next.
        undo(m_sharpen.get());
        undo(m_sharpen.get());
        layer()->setEdittingMask(true);
        drag(m_sharpen.get(), {{30, 40}});
        QCOMPARE(int(mask->getData()[40 * mask->getPaddedWidth() + 30]), 11);

        // The mask goes away under an armed tool: the next stroke paints pixels.
        layer()->removeLayerMask();
        drag(m_sharpen.get(), {{90, 40}});
        QVERIFY(m_sharpen->getLayerSnapshot());
        QVERIFY(m_sharpen->isActive());
    }

    // Entering and leaving selection editing re-arms the tool on the edited selection
    // and back on the layer.
    void selectionEditing()
    {
        unsigned char *selected = document()->getSelection()->getMask();
        const int stride = document()->getSelection()->getPaddedWidth();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                selected[y * stride + x] = (x / 4) % 2 ? 255 : 0;
        m_blur->active(document());
        document()->enterSelectionEditingMode();
        QVERIFY(m_blur->isActive());
        QCOMPARE(m_blur->painttingTarget(), int(KelvToolPaintBase::SelectionChannel));
        KelvChannel *edited = document()->getChannelSelectionForEditing();
        QVERIFY(m_blur->getChannelSnapshot());
        QCOMPARE(bytesOf(m_blur->getChannelSnapshot()), bytesOf(edited));
        const QByteArray pixels = bytesOf(layer()->getPictureHost());
        drag(m_blur.get(), {{30, 40}});
        const int value = edited->getData()[40 * edited->getPaddedWidth() + 30];
        QVERIFY(value > 0 && value < 255);
        QCOMPARE(bytesOf(layer()->getPictureHost()), pixels);
        QCOMPARE(document()->getSelectionEditHistory()->getRecordCount(), 1);

        document()->exitSelectionEditingMode();
        QVERIFY(m_blur->isActive());
        QVERIFY(m_blur->getLayerSnapshot());
        QVERIFY(!m_blur->getChannelSnapshot());
        drag(m_blur.get(), {{60, 40}});
        QVERIFY(bytesOf(layer()->getPictureHost()) != pixels);
    }

    // A layer that changed size under the tool stops it at the next refresh.
    void resizedLayerStopsTheTool()
    {
        m_blur->active(document());
        layer()->setKelvPictureHost(new KelvPictureHost(kWidth / 2, kHeight, 4));
        m_blur->afterUndo();
        QVERIFY(!m_blur->isActive());
        QVERIFY(!m_blur->getLayerSnapshot());
    }

    // The grid built at activation serves every stroke, also after a stroke and an undo;
    // a radius change rebuilds it.
    void beautyGrid()
    {
        m_beauty->active(document());
        KelvBeautyPainter *painter = m_beauty->getBeautyPainter();
        QCOMPARE(painter->getBlurRadius(), 20);
        QCOMPARE(painter->getGridWidth(), (10 + kWidth - 1) / 10);
        const QVector<int> grid = gridOf(painter);
        m_beauty->getOptionBar()->getStrengthSelect()->setCurrentIndex(0);
        straightStroke(m_beauty.get(), {30, 40}, {50, 40});
        const QByteArray first = bytesOf(layer()->getPictureHost());
        QVERIFY(pixel(40, 40) != stripedImage().pixel(40, 40));
        undo(m_beauty.get());
        QCOMPARE(bytesOf(m_beauty->getSnapshot().getPicture()), bytesOf(layer()->getPictureHost()));
        QCOMPARE(gridOf(painter), grid);
        straightStroke(m_beauty.get(), {30, 40}, {50, 40});
        QCOMPARE(bytesOf(layer()->getPictureHost()), first);
        QCOMPARE(gridOf(painter), grid);

        QSpinBox *radius = m_beauty->getOptionBar()->getBlurRadialSpin();
        radius->setFocus();
        radius->selectAll();
        QTest::keyClicks(radius, "10");
        QCOMPARE(painter->getBlurRadius(), 10);
        QCOMPARE(painter->getGridWidth(), (5 + kWidth - 1) / 5);
        QCOMPARE(m_beauty->getOptionBar()->getBlurRadialSlider()->value(), 10);
    }

    // A default stroke dragged over an even area leaves its mean within half a step of
    // where it was: the grid, its interpolation and the blend round rather than truncate
    // (each truncation took up to a step off, several levels a stroke).
    void beautyKeepsTheMean_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("grain");
        QTest::newRow("flat dark") << 18 << 0;
        QTest::newRow("dark with grain") << 14 << 10;
        QTest::newRow("flat light") << 201 << 0;
    }
    void beautyKeepsTheMean()
    {
        QFETCH(int, base);
        QFETCH(int, grain);
        // Grain from a hash of the position: no period the grid could alias with.
        auto *pixels = reinterpret_cast<QRgb *>(layer()->getPictureHost()->getData());
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int noise = grain ? int((quint32(x) * 73856093u ^ quint32(y) * 19349663u) % quint32(grain)) : 0;
                pixels[y * kWidth + x] = qRgba(base + noise, base + 1 + noise, base + 2 + noise, 255);
            }
        }
        layer()->refresh();
        const auto mean = [this](int c) {
            double sum = 0;
            int count = 0;
            for (int y = 36; y <= 44; ++y) {
                for (int x = 30; x <= 90; ++x, ++count)
                    sum += (pixel(x, y) >> (8 * c)) & 0xFF;
            }
            return sum / count;
        };
        const double before[3] = {mean(0), mean(1), mean(2)};
        m_beauty->active(document());
        QCOMPARE(m_beauty->getOptionBar()->getStrengthSelect()->currentText(), QStringLiteral("30 %"));
        drag(m_beauty.get(), {{24, 40}, {40, 40}, {60, 40}, {80, 40}, {96, 40}});
        QCOMPARE(history()->getMemoCount(), 1);
        for (int c = 0; c < 3; ++c)
            QVERIFY2(qAbs(mean(c) - before[c]) <= 0.5,
                     qPrintable(QStringLiteral("channel %1: %2 -> %3").arg(c).arg(before[c]).arg(mean(c))));
    }

    // The blur bar: one mode, the strength down to 0 % (a stroke then changes nothing but
    // is an undo step), the diameter typed in. A bar started with another value shows
    // 50 %.
    void blurBar()
    {
        m_blur->active(document());
        KelvToolBlurSharpenWidget *bar = m_blur->getOptionBar();
        QCOMPARE(bar->getTool(), m_blur.get());
        QCOMPARE(bar->objectName(), QString("KelvToolBlurSharpenWidgetClass"));
        QCOMPARE(bar->getModeSelect()->count(), 1);
        QCOMPARE(bar->getModeSelect()->itemText(0), QString("Normal"));
        QCOMPARE(bar->getStrengthSelect()->objectName(), QString("strengthSelect"));
        QCOMPARE(bar->findChild<QLabel *>("label_3")->text(), QString("Strength:"));
        QCOMPARE(bar->getStrengthSelect()->currentText(), QString("100 %"));

        QComboBox *strength = bar->getStrengthSelect();
        strength->setFocus();
        QTest::keyClick(strength, Qt::Key_Down);
        QCOMPARE(m_blur->getBlurPainter()->getPaintStrength(), 0.99f);
        QCOMPARE(m_blur->getOpacity(), 1.0f); // the strength is not the opacity
        QTest::keyClick(strength, Qt::Key_End);
        QCOMPARE(m_blur->getBlurPainter()->getPaintStrength(), 0.0f);
        const QByteArray before = bytesOf(layer()->getPictureHost());
        drag(m_blur.get(), {{30, 40}, {60, 40}});
        QCOMPARE(bytesOf(layer()->getPictureHost()), before);
        QCOMPARE(history()->getMemoCount(), 1);

        QLineEdit *edit = bar->getDiameterEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "31");
        QCOMPARE(m_blur->getBrush()->getDiameter(), 31);
        QCOMPARE(bar->getDiameterSlider()->value(), 31);

        KelvToolBlurSharpenWidget half(1);
        QCOMPARE(half.getStrengthSelect()->currentText(), QString("50 %"));
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(bar->grab().save(folder + QStringLiteral("/blur-bar.png")));
            m_sharpen->active(document());
            QVERIFY(m_sharpen->getOptionBar()->grab().save(folder + QStringLiteral("/sharpen-bar.png")));
        }
    }

    // The beauty bar: 30 % at first (the painter's own strength), the strength, the
    // blur radius from its spin box and the diameter from its spin box and the slider.
    void beautyBar()
    {
        m_beauty->active(document());
        KelvToolBeautyBrushWidget *bar = m_beauty->getOptionBar();
        QCOMPARE(bar->objectName(), QString("KelvToolBeautyBrushWidgetClass"));
        QCOMPARE(bar->getModeSelect()->count(), 1);
        QCOMPARE(bar->getStrengthSelect()->currentText(), QString("30 %"));
        QCOMPARE(m_beauty->getBeautyPainter()->getPaintStrength(), 0.3f);
        QCOMPARE(bar->getBlurRadialSlider()->value(), 20);
        QVERIFY(!bar->getBlurRadialSlider()->hasTracking());

        QComboBox *strength = bar->getStrengthSelect();
        strength->setFocus();
        QTest::keyClick(strength, Qt::Key_Home);
        QCOMPARE(m_beauty->getBeautyPainter()->getPaintStrength(), 1.0f);

        QSpinBox *diameter = bar->getDiameterSpin();
        diameter->setFocus();
        diameter->selectAll();
        QTest::keyClicks(diameter, "41");
        QCOMPARE(m_beauty->getBrush()->getDiameter(), 41);
        QCOMPARE(bar->getDiameterSlider()->value(), 41);
        bar->getDiameterSlider()->setValue(25);
        QCOMPARE(m_beauty->getBrush()->getDiameter(), 25);
        QCOMPARE(diameter->value(), 25);
        // The tool's wheel and key requests move the bar.
        bar->onRequireDiameterChange(33);
        QCOMPARE(m_beauty->getBrush()->getDiameter(), 33);
        QCOMPARE(diameter->value(), 33);

        QSlider *radius = bar->getBlurRadialSlider();
        radius->setFocus();
        QTest::keyClick(radius, Qt::Key_PageUp);
        QCOMPARE(m_beauty->getBeautyPainter()->getBlurRadius(), 21);
        QCOMPARE(bar->getBlurRadialSpin()->value(), 21);
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(bar->grab().save(folder + QStringLiteral("/beauty-bar.png")));
    }

private:
    QVector<KelvToolPaintBase *> tools() { return {m_blur.get(), m_sharpen.get(), m_beauty.get()}; }

    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvToolBlurBrush> m_blur;
    std::unique_ptr<KelvToolBlurBrush> m_sharpen;
    std::unique_ptr<KelvToolBeautyBrush> m_beauty;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolRetouch)

#include "tst_kelvtoolretouch.moc"
