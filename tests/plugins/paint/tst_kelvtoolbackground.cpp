#include "KelvBackgroundMonoPainter.h"
#include "KelvBrush.h"
#include "KelvBrushPicker.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestDrag.h"
#include "KelvPaintTestHost.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvTextLayer.h"
#include "KelvToolBackgroundBlurBrush.h"
#include "KelvToolBackgroundBlurWidget.h"
#include "KelvToolBackgroundMonoBrush.h"
#include "KelvToolBackgroundMonoWidget.h"

#include <QComboBox>
#include <QFile>
#include <QLibrary>
#include <QOpenGLShaderProgram>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int kWidth = 80, kHeight = 60;

QByteArray bytesOf(const KelvPictureHost *host)
{
    return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
}

// Every pixel its own colour and an alpha that is never 0 (a pass keeps alpha as it is).
QImage colourImage(int width = kWidth, int height = kHeight)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((7 * x + 2 * y) & 255, (x + 5 * y + 40) & 255, (3 * x + y + 90) & 255,
                                       128 + (x + y) % 128));
    return image;
}

// A whole-layer pass through a test program.
class KelvProbePaintTool : public KelvToolGlslPaintBase
{
public:
    explicit KelvProbePaintTool(const QString &shader)
        : KelvToolGlslPaintBase(nullptr)
    {
        m_shaderPath = shader;
        m_name = QStringLiteral("Probe");
        m_brush = KelvBrush::createRoundBrush(9, 1.0f);
    }
};

void chooseIndex(QComboBox *list, int index)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

void typeValue(QSpinBox *box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Enter);
}

} // namespace

// The whole-layer GPU pass of the painting tools, read back from the layer (test
// programs that write the channel mask or invert the selected, edited channels), and the
// background mono and blur brushes on a document shown in the canvas view, with their
// undo steps, their leaving and their option bars.
class TestKelvToolBackground : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvContext *document() { return m_fixture.document(); }
    KelvHistory *history() { return document()->getHistory(); }
    KelvLayer *layer() { return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer()); }
    QByteArray layerBytes() { return bytesOf(layer()->getPictureHost()); }
    int component(int x, int y, int c) { return kelvTestComponent(layer()->getPictureHost(), x, y, c); }
    bool isGrey(int x, int y) { return component(x, y, 0) == component(x, y, 1) && component(x, y, 1) == component(x, y, 2); }

    // A document of the image, everything selected, shown at 100 %.
    KelvLayer *openDocument(const QImage &image, QPoint position = QPoint(), QSize documentSize = QSize())
    {
        m_fixture.open(documentSize.isValid() ? documentSize : image.size(), canvas()->size());
        const QSize size = documentSize.isValid() ? documentSize : image.size();
        document()->setSelection(new KelvSelection(nullptr, size.width(), size.height()));
        auto *painted = new KelvLayer(QStringLiteral("painted"));
        painted->setKelvPictureHost(kelvTestHostOf(image, 4));
        painted->setPosition(position);
        document()->getLayerManager()->addLayer(painted, false);
        m_fixture.show(1, QPointF());
        return painted;
    }
    // The colour tools' plug-in registers the monochrome program when it loads.
    void loadColourPlugin()
    {
        static QLibrary library(QStringLiteral(KELV_COLORS_PLUGIN));
        QVERIFY2(library.isLoaded() || library.load(), qPrintable(library.errorString()));
        QVERIFY(QFile::exists(QStringLiteral(":/Resources/monochrome.glsl_")));
    }
    void undo(KelvToolPaintBase *tool)
    {
        history()->stepBackward();
        tool->afterUndo();
    }
    void screenshot(QWidget *bar, const char *name)
    {
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        bar->resize(bar->sizeHint());
        QVERIFY(bar->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        canvas()->resize(kWidth + 40, kHeight + 40);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
        m_mono = std::make_unique<KelvToolBackgroundMonoBrush>(nullptr);
        m_blur = std::make_unique<KelvToolBackgroundBlurBrush>(nullptr);
    }
    void cleanup()
    {
        m_mono->disActive();
        m_blur->disActive();
        if (document())
            document()->setCurrentChannel(7);
        m_fixture.close();
        m_messages.messages.clear();
    }

    // Runs first, before a test loads the colour tools' plug-in: without its program the
    // mono brush is refused with a message, and layer and history stay as they were.
    void monoWithoutColourPlugin()
    {
        if (QFile::exists(QStringLiteral(":/Resources/monochrome.glsl_")))
            QSKIP("the colour tools' plug-in is already loaded");
        openDocument(colourImage());
        const QByteArray before = layerBytes();
        m_mono->active(document());
        QVERIFY(!m_mono->isActive());
        QCOMPARE(layerBytes(), before);
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(m_messages.messages.size(), 1);
        QCOMPARE(m_messages.messages[0].title, QString("Background Mono Tool_paint"));
    }

    // The pass fills the layer with the channel mask: one program output a channel.
    void channelMask_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QVector<int>>("bgra");
        QTest::newRow("green") << 2 << QVector<int>{0, 255, 0, 255};
        QTest::newRow("red") << 1 << QVector<int>{0, 0, 255, 255};
        QTest::newRow("red and blue") << 5 << QVector<int>{255, 0, 255, 255};
        QTest::newRow("composite") << 7 << QVector<int>{255, 255, 255, 255};
    }
    void channelMask()
    {
        QFETCH(int, channels);
        QFETCH(QVector<int>, bgra);
        openDocument(colourImage());
        document()->setCurrentChannel(channels);
        KelvProbePaintTool probe(QStringLiteral(":/TestResources/probeChannelMask.glsl_"));
        probe.active(document());
        QVERIFY(probe.isActive());
        QCOMPARE(layer()->getLatestPlace(), 2); // the pass was read back into the host
        for (const QPoint p : {QPoint(0, 0), QPoint(kWidth - 1, kHeight - 1), QPoint(33, 17)})
            for (int c = 0; c < 4; ++c)
                QCOMPARE(component(p.x(), p.y(), c), bgra[c]);
        probe.disActive();
    }

    // A layer wider than a render target may be is split into four tiles; each samples
    // the whole layer at its own place, so the result matches the picture inverted.
    void tiledLayer()
    {
        const int width = 6002, height = 6;
        openDocument(colourImage(width, height));
        QCOMPARE(KelvLayer::fboRegions(width, height).size(), 4);
        const QByteArray before = layerBytes();
        KelvProbePaintTool probe(QStringLiteral(":/TestResources/probeInvert.glsl_"));
        probe.active(document());
        QVERIFY(probe.isActive());
        const QByteArray after = layerBytes();
        int worst = 0;
        for (int i = 0; i < before.size(); ++i) {
            const int was = uchar(before[i]), is = uchar(after[i]);
            worst = qMax(worst, qAbs(is - (i % 4 == 3 ? was : 255 - was)));
        }
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
        probe.disActive();
    }

    // A layer off the document origin reads the selection at its place in the document:
    // only the part of the layer inside the selected rectangle changes.
    void offsetLayerSelection()
    {
        const QPoint position(10, 12);
        const QRect selected(15, 14, 20, 9); // document pixels
        openDocument(colourImage(40, 20), position, QSize(kWidth, kHeight));
        KelvSelection *selection = document()->getSelection();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                selection->getMask()[y * selection->getPaddedWidth() + x] = selected.contains(x, y) ? 255 : 0;
        selection->hostToTexture();
        const QByteArray before = layerBytes();
        KelvProbePaintTool probe(QStringLiteral(":/TestResources/probeInvert.glsl_"));
        probe.active(document());
        QVERIFY(probe.isActive());
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inside = selected.contains(QPoint(x, y) + position);
                for (int c = 0; c < 3; ++c) {
                    const int was = uchar(before[(y * 40 + x) * 4 + c]);
                    QVERIFY2(qAbs(component(x, y, c) - (inside ? 255 - was : was)) <= 1,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        probe.disActive();
    }

    // Activating, leaving and activating again on one canvas builds the program once; a
    // second activation while active runs no second pass.
    void programBuiltOnce()
    {
        openDocument(colourImage());
        KelvProbePaintTool probe(QStringLiteral(":/TestResources/probeInvert.glsl_"));
        probe.active(document());
        QPointer<QOpenGLShaderProgram> program = probe.getProgram();
        QVERIFY(program);
        const QByteArray inverted = layerBytes();
        probe.active(document());
        QCOMPARE(layerBytes(), inverted);
        probe.disActive();
        QVERIFY(!probe.getLayerSnapshot());
        probe.active(document());
        QVERIFY(program);
        QCOMPARE(probe.getProgram(), program.data());
        probe.disActive();
    }

    // A program that does not build, and a text layer, refuse the activation: nothing of
    // the layer or the history changes.
    void refusals()
    {
        openDocument(colourImage());
        const QByteArray before = layerBytes();
        KelvProbePaintTool broken(QStringLiteral(":/TestResources/probeBroken.glsl_"));
        broken.active(document());
        QVERIFY(!broken.isActive());
        QCOMPARE(layerBytes(), before);
        QCOMPARE(m_messages.messages.size(), 1);
        QCOMPARE(m_messages.messages[0].title, QString("Probe_paint"));
        m_messages.messages.clear();

        auto *text = new KelvTextLayer(QString());
        text->setText(QStringLiteral("words"));
        document()->getLayerManager()->addLayer(text, false);
        QCOMPARE(document()->getLayerManager()->getActiveLayer(), text);
        KelvProbePaintTool probe(QStringLiteral(":/TestResources/probeInvert.glsl_"));
        probe.active(document());
        QVERIFY(!probe.isActive());
        QCOMPARE(m_messages.messages.size(), 1);
        QCOMPARE(m_messages.messages[0].text, QString("This tool does not support text layer!"));
        m_messages.messages.clear();
        loadColourPlugin();
        m_mono->active(document()); // silently
        QVERIFY(!m_mono->isActive());
        QCOMPARE(m_messages.messages.size(), 0);
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(bytesOf(qobject_cast<KelvLayer *>(document()->getLayerManager()->getLayer(0))->getPictureHost()),
                 before);
    }

    // Activated and left without painting: the colours come back by undoing the one
    // conversion step; no alert, and the document is as unchanged as it was.
    void monoLeftUnpainted()
    {
        loadColourPlugin();
        openDocument(colourImage());
        document()->setSaveAble(false); // as saved
        const QByteArray before = layerBytes();
        m_mono->active(document());
        QVERIFY(m_mono->isActive());
        QCOMPARE(history()->getMemoCount(), 1);
        QVERIFY(isGrey(5, 5) && isGrey(70, 40));
        QVERIFY(layerBytes() != before);
        QVERIFY(document()->isSaveAble()); // the conversion is a change while the tool is on
        m_mono->disActive();
        QVERIFY(!m_mono->isActive());
        QCOMPARE(layerBytes(), before);
        QCOMPARE(history()->getCurrent(), 0);
        QCOMPARE(history()->getMemoCount(), 1);
        QCOMPARE(m_messages.messages.size(), 0);
        QVERIFY(!document()->isSaveAble());
    }

    // Painted and left: monochrome except where painted; the history holds the
    // conversion and the stroke. A full-opacity hard stroke gives back the snapshot's
    // colour bytes exactly; alpha is never changed.
    void monoPaintedAndLeft()
    {
        loadColourPlugin();
        openDocument(colourImage());
        const QByteArray before = layerBytes();
        m_mono->active(document());
        m_mono->setBrush(KelvBrush::createRoundBrush(21, 1.0f));
        const QByteArray grey = layerBytes();
        kelvTestStraightStroke(m_mono.get(), QPointF(20, 30), QPointF(50, 30));
        QVERIFY(m_mono->getMonoPainter()->hasPainted());
        m_mono->disActive();
        QCOMPARE(history()->getMemoCount(), 2);
        QCOMPARE(history()->getCurrent(), 2);
        const QByteArray after = layerBytes();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int i = (y * kWidth + x) * 4;
                QCOMPARE(after[i + 3], before[i + 3]);
                const bool core = x >= 20 && x <= 50 && qAbs(y - 30) <= 5;
                const bool far = qAbs(y - 30) > 12 || x < 8 || x > 62;
                if (core)
                    QCOMPARE(after.mid(i, 3), before.mid(i, 3));
                else if (far)
                    QCOMPARE(after.mid(i, 3), grey.mid(i, 3));
            }
        }
        QCOMPARE(m_messages.messages.size(), 0);
    }

    // Undoing the conversion before painting: the alert, the colours, the tool left and
    // nothing to redo. After a stroke an undo takes the stroke back and the tool stays.
    void monoUndo()
    {
        loadColourPlugin();
        openDocument(colourImage());
        const QByteArray before = layerBytes();
        m_mono->active(document());
        undo(m_mono.get());
        QCOMPARE(m_messages.messages.size(), 1);
        QCOMPARE(m_messages.messages[0].title, QString("Alert"));
        QCOMPARE(m_messages.messages[0].text,
                 QString("You have activated [undo] operation, the layer will be reverted to colourful image again, "
                         "and this tool will be disactivated."));
        QCOMPARE(layerBytes(), before);
        QVERIFY(!m_mono->isActive());
        QVERIFY(!history()->isRedoAble());
        m_messages.messages.clear();

        m_mono->active(document());
        const QByteArray grey = layerBytes();
        kelvTestStraightStroke(m_mono.get(), QPointF(10, 10), QPointF(30, 10));
        undo(m_mono.get());
        QVERIFY(m_mono->isActive());
        QCOMPARE(layerBytes(), grey);
        QCOMPARE(m_messages.messages.size(), 0);
    }

    // A step made while the brush is active (a new layer, which also makes the brush
    // start again) is never undone when it is left: the converted layer's colours come
    // back as a step of their own.
    void monoLeftAfterOtherStep()
    {
        loadColourPlugin();
        KelvLayer *converted = openDocument(colourImage());
        const QByteArray before = layerBytes();
        m_mono->active(document());
        KelvLayerManager *layers = document()->getLayerManager();
        auto *added = new KelvLayer(QStringLiteral("added"));
        added->setKelvPictureHost(kelvTestHostOf(solidImage(kWidth, kHeight, Qt::red), 4));
        const QByteArray red = bytesOf(added->getPictureHost());
        layers->addLayer(added, true);
        m_mono->disActive();
        QCOMPARE(layers->getLayerCount(), 2);
        QVERIFY(layers->getLayer(0) == added || layers->getLayer(1) == added);
        QCOMPARE(bytesOf(converted->getPictureHost()), before);
        QCOMPARE(bytesOf(added->getPictureHost()), red);
        // Undo then goes back through the colours' own step to the conversion, and
        // the added layer stays until its own step is undone.
        QVERIFY(history()->getCurrent() >= 3);
        QCOMPARE(m_messages.messages.size(), 0);
    }

    // The blur brush: its pass blurs and undoes; a drag paints the unblurred pixels back;
    // press, drag and release never fail; Pen and Eraser change nothing.
    void blurBrush()
    {
        openDocument(colourImage());
        const QByteArray before = layerBytes();
        m_blur->active(document());
        QVERIFY(m_blur->isActive());
        QCOMPARE(history()->getMemoCount(), 1);
        QVERIFY(layerBytes() != before);
        for (int i = 3; i < before.size(); i += 4)
            QCOMPARE(layerBytes()[i], before[i]);
        undo(m_blur.get());
        QCOMPARE(layerBytes(), before);
        QVERIFY(!m_blur->isActive());
        m_messages.messages.clear();

        m_blur->active(document());
        KelvToolBackgroundBlurWidget *bar = m_blur->getOptionBar();
        QTest::mouseClick(bar->getEraserRadio(), Qt::LeftButton);
        QTest::mouseClick(bar->getPenRadio(), Qt::LeftButton);
        m_blur->setBrush(KelvBrush::createRoundBrush(15, 1.0f));
        kelvTestDrag(m_blur.get(), {QPoint(20, 30), QPoint(30, 30), QPoint(40, 31)});
        QCOMPARE(history()->getMemoCount(), 2);
        const int i = (30 * kWidth + 30) * 4;
        QCOMPARE(layerBytes().mid(i, 4), before.mid(i, 4));
        undo(m_blur.get());
        undo(m_blur.get());
        QCOMPARE(layerBytes(), before);
    }

    // The mono bar: opacity from the list, the diameter from slider and box, the tool's
    // requests moving the controls, and a tip from the picker's list.
    void monoBar()
    {
        loadColourPlugin();
        openDocument(colourImage());
        m_mono = std::make_unique<KelvToolBackgroundMonoBrush>(nullptr); // its first tip
        m_mono->active(document());
        auto *bar = qobject_cast<KelvToolBackgroundMonoWidget *>(m_mono->getWidget());
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->windowTitle(), QString("KelvToolBackgroundMonoWidget"));
        QCOMPARE(bar->getOpacitySelect()->count(), 101);
        QCOMPARE(bar->getOpacitySelect()->currentText(), QString("100 %"));
        QCOMPARE(bar->getDiameterSlider()->maximum(), 599);
        QCOMPARE(m_mono->getBrush()->getDiameter(), 99);
        chooseIndex(bar->getOpacitySelect(), 25);
        QCOMPARE(m_mono->getOpacity(), 0.75f);
        QCOMPARE(m_mono->getMonoPainter()->getOpacity(), 0.75f);
        typeValue(bar->getDiameterBox(), 140);
        QCOMPARE(bar->getDiameterSlider()->value(), 140);
        QCOMPARE(m_mono->getBrush()->getDiameter(), 140);
        bar->getDiameterSlider()->setFocus();
        QTest::keyClick(bar->getDiameterSlider(), Qt::Key_PageUp);
        QCOMPARE(bar->getDiameterBox()->value(), 240);
        QCOMPARE(m_mono->getBrush()->getDiameter(), 240);
        QTest::keyPress(canvas(), Qt::Key_Period); // press and release each ask for 2 more
        QCOMPARE(bar->getDiameterBox()->value(), 242);
        QCOMPARE(m_mono->getBrush()->getDiameter(), 242);
        bar->onRequireHardnessChange(0.8f);
        QCOMPARE(m_mono->getHardness(), 0.8f);
        bar->getPicker()->currentBrushChanged(0);
        QCOMPARE(m_mono->getBrush(), KelvToolPaintBase::getBrushList()[0]);
        QCOMPARE(bar->getDiameterBox()->value(), KelvToolPaintBase::getBrushList()[0]->getDiameter());
        screenshot(bar, "backgroundmono.png");
        m_mono->disActive();
        QVERIFY(bar->isHidden());
    }

    // The blur bar: the box sets the tool's diameter and the slider; the slider the box.
    void blurBar()
    {
        openDocument(colourImage());
        m_blur->active(document());
        KelvToolBackgroundBlurWidget *bar = m_blur->getOptionBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->windowTitle(), QString("KelvToolBackgroundBlurWidget"));
        QVERIFY(bar->getPenRadio()->isChecked());
        QCOMPARE(bar->getDiameterBox()->value(), 15);
        QCOMPARE(m_blur->getBrush()->getDiameter(), 15);
        typeValue(bar->getDiameterBox(), 40);
        QCOMPARE(bar->getDiameterSlider()->value(), 40);
        QCOMPARE(m_blur->getBrush()->getDiameter(), 40);
        bar->getDiameterSlider()->setFocus();
        QTest::keyClick(bar->getDiameterSlider(), Qt::Key_Right);
        QCOMPARE(bar->getDiameterBox()->value(), 41);
        QCOMPARE(m_blur->getBrush()->getDiameter(), 41);
        screenshot(bar, "backgroundblur.png");
    }

private:
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvToolBackgroundMonoBrush> m_mono;
    std::unique_ptr<KelvToolBackgroundBlurBrush> m_blur;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolBackground)

#include "tst_kelvtoolbackground.moc"
