/*
 * Tests turning a text layer into a raster layer, and the dialog that asks for the margins. Each
 * test builds a new document, puts a text layer between two raster layers, installs a scripted
 * dialog answer and then calls the layer manager. The answer has to be installed before that call.
 * Results are checked against the text's own rendering, the expected rectangle on the canvas, the
 * layer list and the undo count.
 */
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPixelateTextLayerWidget.h"
#include "KelvTestActions.h"
#include "KelvTestDocument.h"
#include "KelvTextLayer.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <cstring>
#include <memory>

namespace {

// Canvas size that expected rectangles are clipped to. Anchors such as x = 370 or x = 1000 are
// chosen against its width of 400.
const QSize kDocument(400, 300);

KelvLayer *rasterLayer(const QString &name)
{
    auto *layer = new KelvLayer(name);
    auto *host = new KelvPictureHost(8u, 8u, 4u);
    // Fills every byte with 200, so each pixel is visible and differs from the transparent black
    // expected around pixelated text.
    memset(host->getData(), 200, size_t(host->byteSize()));
    layer->setKelvPictureHost(host);
    return layer;
}

// What the dialog is told: the four margins as typed and the whole-canvas check;
// `accept` false cancels it.
struct Answer {
    QString left = "20", right = "20", top = "20", bottom = "20";
    bool wholeCanvas = false;
    bool accept = true;
};

void answerWith(const Answer &answer)
{
    // The handler runs later, inside the pixelate call, so it captures the answer by value;
    // callers pass temporaries that are gone by then. It stays installed until replaced or until
    // cleanup() clears it.
    KelvMessageSink::getInstance()->setDialogHandler([answer](QDialog *dialog) {
        const std::pair<const char *, QString> edits[] = {
            {"leftEdit", answer.left}, {"rightEdit", answer.right}, {"topEdit", answer.top}, {"bottomEdit", answer.bottom}};
        // setText() bypasses any validator on the edit, so empty strings reach the dialog just as
        // a test gives them.
        for (const auto &[name, text] : edits)
            dialog->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
        dialog->findChild<QCheckBox *>(QStringLiteral("expandCanvasCheck"))->setChecked(answer.wholeCanvas);
        return answer.accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

// The picture's pixels at `corner` against the image, and transparent black elsewhere.
bool holdsImageAt(KelvPictureHost *host, const QImage &image, QPoint corner)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The placed rectangle may reach past the picture. Only pixels inside the picture are
    // compared, so an image cut off at the canvas edge still matches.
    const QRect placed(corner, argb.size());
    for (int y = 0; y < host->getHeight(); ++y) {
        for (int x = 0; x < host->getWidth(); ++x) {
            quint32 pixel;
            // Rows are read as tightly packed, four bytes a pixel. memcpy gives a quint32 in the
            // machine's byte order, the same form QImage::pixel() returns for ARGB32.
            memcpy(&pixel, host->getData() + (qint64(y) * host->getWidth() + x) * 4, 4);
            const quint32 want = placed.contains(x, y) ? argb.pixel(x - corner.x(), y - corner.y()) : 0u;
            if (pixel != want)
                return false;
        }
    }
    return true;
}

} // namespace

// Qt Test runs init() and cleanup() around each test slot, and around each data row of
// placement(). The helpers are kept out of the slots section so they are not run as tests.
class TestKelvPixelation : public QObject
{
    Q_OBJECT

private:
    KelvLayerManager *layers() { return m_context->getLayerManager(); }
    KelvHistory *history() { return m_context->getHistory(); }

    // A text layer at `anchor` between two raster layers; it is the active layer.
    KelvTextLayer *addText(QPoint anchor)
    {
        layers()->addLayer(rasterLayer("below"), false);
        auto *text = new KelvTextLayer(QStringLiteral("words"));
        text->setNameFixed(true);
        text->setHtml(QStringLiteral("<p style=\"font-size:30px\">Kelvari<br>pixels</p>"));
        text->setPosition(anchor);
        layers()->addLayer(text, false);
        layers()->addLayer(rasterLayer("above"), false);
        // Layers were added bottom to top, so index 0 is "below", 1 the text and 2 "above". The
        // tests rely on these indexes, and on the result taking over index 1.
        layers()->setActiveLayer(1);
        return text;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        // A failure here in initTestCase() stops Qt Test from running any of the test slots.
        QVERIFY(kelvLoadTestActions());
    }
    void init()
    {
        m_context = kelvCurrentDocument();
        kelvShowOnCanvas(m_context.get(), kDocument);
    }
    void cleanup()
    {
        // The message sink is a singleton that outlives the document, so a handler left here would
        // answer dialogs in the next test.
        KelvMessageSink::getInstance()->setDialogHandler({});
        m_context.reset();
    }

    void dialogForm()
    {
        KelvPixelateTextLayerWidget dialog;
        QCOMPARE(dialog.windowTitle(), QString("Text Pixelation"));
        QCOMPARE(dialog.size(), QSize(241, 245));
        QCOMPARE(dialog.margins(), QMargins(20, 20, 20, 20));
        QVERIFY(!dialog.expandsToCanvas());
        QLineEdit *left = dialog.findChild<QLineEdit *>("leftEdit");
        QLineEdit *bottom = dialog.findChild<QLineEdit *>("bottomEdit");
        QVERIFY(left && bottom);
        // Typing takes no fourth digit, and what is above 200 counts as 200.
        left->clear();
        QTest::keyClicks(left, "2013");
        // "201" is out of range but still accepted while typing, so the limit of 200 has to be
        // applied when the margins are read.
        QCOMPARE(left->text(), QString("201"));
        QCOMPARE(dialog.margins().left(), 200);
        left->clear();
        bottom->setText("7");
        // QMargins takes left, top, right, bottom: the cleared left edit reads as 0 and the bottom
        // as 7, while the other two keep 20.
        QCOMPARE(dialog.margins(), QMargins(0, 20, 20, 7));
        QCOMPARE(dialog.findChild<QPushButton *>("okBtn")->text(), QString("Confirm to pixelate"));
        QCOMPARE(dialog.findChild<QCheckBox *>("expandCanvasCheck")->text(), QString("Expand to whole canvas"));
    }

    void placement_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<bool>("wholeCanvas");
        QTest::newRow("default margins") << QPoint(100, 80) << "20" << "20" << "20" << "20" << false;
        QTest::newRow("near the corner") << QPoint(5, 5) << "20" << "20" << "20" << "20" << false;
        QTest::newRow("no margins") << QPoint(100, 80) << "0" << "0" << "0" << "0" << false;
        QTest::newRow("empty edits count 0") << QPoint(100, 80) << "" << "200" << "" << "3" << false;
        QTest::newRow("cut at the right edge") << QPoint(370, 80) << "20" << "20" << "20" << "20" << false;
        QTest::newRow("whole canvas") << QPoint(100, 80) << "20" << "20" << "20" << "20" << true;
    }
    void placement()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(bool, wholeCanvas);
        KelvTextLayer *text = addText(anchor);
        // Rendered before the call as the reference picture, while the text layer is still in the
        // document.
        const QImage image = text->renderText(true, 1);
        QVERIFY(!image.isNull());
        answerWith({left, right, top, bottom, wholeCanvas, true});
        QVERIFY(layers()->pixelateTextLayer(text));

        // Answer lists left, right, top, bottom, but QMargins wants left, top, right, bottom.
        // toInt() turns an empty string into 0, which is the value expected of an empty edit.
        const QMargins margins(left.toInt(), top.toInt(), right.toInt(), bottom.toInt());
        // Clipping applies to the margin case. Anchor (5, 5) with margins of 20 starts at (-15,
        // -15) and is cut to (0, 0); anchor (100, 80) starts at (80, 60).
        const QRect expected = wholeCanvas ? QRect(QPoint(), kDocument)
                                           : QRect(anchor, image.size()).marginsAdded(margins) & QRect(QPoint(), kDocument);
        auto *raster = qobject_cast<KelvLayer *>(layers()->getLayer(1));
        QVERIFY(raster);
        QCOMPARE(QRect(raster->getPosition().toPoint(), QSize(raster->getWidth(), raster->getHeight())), expected);
        // The image's corner is relative to the raster: (100, 80) - (80, 60) = (20, 20) with
        // default margins, but (5, 5) near the corner, where the margin was cut.
        QVERIFY(holdsImageAt(raster->getPictureHost(), image, anchor - expected.topLeft()));
    }

    void keepsPropertiesPositionAndUndoes()
    {
        KelvTextLayer *text = addText(QPoint(60, 40));
        text->setAlpha(0.6f);
        text->setBlendMode(30);
        text->setVisible(false);
        const int steps = history()->getMemoCount();
        QSignalSpy listChanged(layers(), &KelvLayerManager::layerListChanged);
        answerWith({});
        QVERIFY(layers()->pixelateTextLayer(1));

        QCOMPARE(layers()->getLayerCount(), 3);
        auto *raster = qobject_cast<KelvLayer *>(layers()->getLayer(1));
        QVERIFY(raster);
        QCOMPARE(raster->getLayerName(), QString("words"));
        QCOMPARE(raster->getAlpha(), 0.6f);
        QCOMPARE(raster->getBlendMode(), 30);
        QVERIFY(!raster->isVisible());
        QCOMPARE(layers()->getActiveLayer(), raster);
        QCOMPARE(layers()->getSelectedLayers(), QVector<KelvLayerBase *>{raster});
        // The text layer can still be read here although it left the list; undo below must bring
        // back this same object, not a copy.
        QVERIFY(raster->getPermanentIndex() >= 0 && raster->getPermanentIndex() != text->getPermanentIndex());
        QVERIFY(!listChanged.isEmpty());
        // Removing the text and adding the raster make one undo step, so a single stepBackward()
        // reverses both.
        QCOMPARE(history()->getMemoCount(), steps + 1);

        history()->stepBackward();
        QCOMPARE(layers()->getLayer(1), text);
        QVERIFY(!layers()->getLayers().contains(raster));
        history()->stepForward();
        QCOMPARE(layers()->getLayer(1), raster);
    }

    // A turned, stretched text lands where the view shows it.
    void turnedAndScaledTextLandsInPlace()
    {
        KelvTextLayer *text = addText(QPoint(200, 50));
        text->setDirection(90);
        text->setTextScale(QSizeF(2, 1.5));
        const QImage image = text->renderText(true, 1);
        text->renderText(); // the display texture the view composites
        const QPointF shown = text->getThumbQuadOnFbo(QPointF(0, 0), 1).boundingRect().topLeft();
        QVERIFY(shown.x() < 200); // turned clockwise, the frame reaches left of its anchor
        answerWith({"0", "0", "0", "0", false, true});
        QVERIFY(layers()->pixelateTextLayer(text));
        auto *raster = qobject_cast<KelvLayer *>(layers()->getLayer(1));
        // With zero margins the raster starts at the shown corner, rounded to whole pixels, and
        // has exactly the size of the rendered image.
        QCOMPARE(raster->getPosition(), QPointF(shown.toPoint()));
        QCOMPARE(QSize(raster->getWidth(), raster->getHeight()), image.size());
        QVERIFY(holdsImageAt(raster->getPictureHost(), image, QPoint()));

        history()->stepBackward();
        QCOMPARE(layers()->getLayer(1), text);
        QCOMPARE(text->getDirection(), 90);
    }

    void refusals()
    {
        KelvTextLayer *text = addText(QPoint(100, 80));
        const QVector<KelvLayerBase *> before = layers()->getLayerList();
        const int steps = history()->getMemoCount();
        // The dialog would accept, so the refusals that follow come from the layer argument and
        // not from a cancelled dialog.
        answerWith({});
        QVERIFY(!layers()->pixelateTextLayer(nullptr));
        // A literal 0 selects the index overload, since int is an exact match; the null pointer
        // case needs nullptr.
        QVERIFY(!layers()->pixelateTextLayer(0)); // a raster layer
        // One past the end, as the document has three layers.
        QVERIFY(!layers()->pixelateTextLayer(3));
        QVERIFY(!layers()->pixelateTextLayer(-1));
        KelvTextLayer stranger(QStringLiteral("elsewhere"));
        QVERIFY(!layers()->pixelateTextLayer(&stranger));

        answerWith({"20", "20", "20", "20", false, false});
        QVERIFY(!layers()->pixelateTextLayer(text)); // cancelled

        // Nothing of the text on the document: no layer, and no empty undo step.
        text->setPosition(QPointF(1000, 80));
        // Zero margins matter: the text starts at x = 1000 on a canvas 400 wide, so its rectangle
        // has no overlap with the document.
        answerWith({"0", "0", "0", "0", false, true});
        QVERIFY(!layers()->pixelateTextLayer(text));

        // Compares layer pointers in order, so a layer replaced or moved by a refused call would
        // show up.
        QCOMPARE(layers()->getLayerList(), before);
        QCOMPARE(history()->getMemoCount(), steps);
    }

    void duringABatch()
    {
        KelvTextLayer *text = addText(QPoint(100, 80));
        const int steps = history()->getMemoCount();
        const int held = layers()->getAllLayers().size();
        m_context->setApplyingBatch(true);
        answerWith({});
        QVERIFY(layers()->pixelateTextLayer(text));
        m_context->setApplyingBatch(false);
        // In a batch the replacement happens but adds no undo step of its own. The text pointer is
        // not used after the call, as no step is there to bring that layer back.
        QCOMPARE(history()->getMemoCount(), steps);
        QCOMPARE(layers()->getAllLayers().size(), held); // the text layer went, the raster came
        QVERIFY(qobject_cast<KelvLayer *>(layers()->getLayer(1)));
    }

private:
    std::unique_ptr<KelvContext> m_context;
};

// Supplies main() with an application object, which the dialog's widgets need. The .moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestKelvPixelation)
#include "tst_kelvpixelation.moc"
