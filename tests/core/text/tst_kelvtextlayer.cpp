/*
 * Puts a text layer through its whole life: naming, formatting, placement on the canvas, turning,
 * flipping, stretching, compositing and storage. Most placement tests take the ink box of a
 * full-resolution render as reference, bring other outputs back to document pixels and compare
 * edges with a tolerance. Before each test init() opens a fresh context and resets the canvas,
 * which is shared, so zoom, origin or size set by one test do not reach the next. The storage
 * tests write a record to memory, sometimes patch or cut its bytes, and read it back.
 */
#include "../canvas/KelvCanvasFixture.h"
#include "IKelvTool.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvTestDir.h"
#include "KelvTextControl.h"
#include "KelvTextLayer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

// The sides differ on purpose: swapping width and height in a turn or a flip then gives a wrong
// position and not a lucky match.
constexpr int kDocWidth = 400;
constexpr int kDocHeight = 300;

// Sized in pixels, not points, so the glyphs do not depend on the screen's resolution.
QFont testFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

// A layer showing `text` at `anchor`, its cursor hidden so that only glyphs draw.
std::unique_ptr<KelvTextLayer> textLayer(const QString &text, QPointF anchor = QPointF(120, 90), int pixels = 40)
{
    auto layer = std::make_unique<KelvTextLayer>(QStringLiteral("text"));
    layer->getDoc()->setDefaultFont(testFont(pixels));
    layer->getDoc()->setPlainText(text);
    // The position is where the text frame's top left corner lies before turning. Turns and
    // stretches are made about this point.
    layer->setPosition(anchor);
    QFocusEvent out(QEvent::FocusOut);
    layer->getTextControl()->processEvent(&out);
    return layer;
}

// The box of the pixels that are more than half covered.
QRectF inkBox(const QImage &image)
{
    // The box starts inside out, so the first covered pixel sets all four sides. If none is found,
    // right stays -1 and an empty box is returned.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are read as QRgb, so the image needs 32 bits a pixel with alpha.
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) > 127) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // The right and bottom edges are exclusive: a single pixel at (3, 4) gives the box (3, 4)-(4,
    // 5), of size 1 by 1.
    return right < 0 ? QRectF() : QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

// Compares the four edges one by one, so a box of the right size in the wrong place fails too.
bool near(const QRectF &a, const QRectF &b, double tolerance)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance
           && qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// One key press a character, so the layer goes through the same steps, signals included, as under
// a typing user.
void typeText(KelvTextControl *control, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        control->processEvent(&key);
    }
}

// The record written as a document of the given version writes it.
template <typename Record>
QByteArray streamed(Record *record, int version)
{
    // The version is a global setting and not an argument of the stream operator. It stays set
    // after the call, so each call sets it anew.
    KelvGlobalSettings::getInstance()->setKvdVersion(version);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes how Qt's own types are encoded. readBack() must use the same value, or the bytes would
    // be taken apart differently.
    out.setVersion(QDataStream::Qt_4_7);
    out << record;
    return bytes;
}

// A new record read as from a document of the given version; null when it failed.
template <typename Record>
Record *readBack(const QByteArray &bytes, int version, QDataStream::Status *status = nullptr)
{
    // Reading follows the document version, a setting separate from the one streamed() sets for
    // writing.
    KelvGlobalSettings::getInstance()->setKvdDocVersion(version);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_7);
    // The caller owns the record that comes back; the tests put it straight into a unique_ptr.
    Record *record = nullptr;
    in >> record;
    if (status)
        *status = in.status();
    return record;
}

// The text tool as far as the layer asks: its name.
class TextToolStandIn : public IKelvTool
{
public:
    TextToolStandIn()
        : IKelvTool(nullptr)
    {
        // The editing tests make this tool the current one, so that the layer sees the text tool
        // as active.
        m_name = QStringLiteral("Text Tool");
    }
    void active(KelvContext *) override {}
    void disActive() override {}
    void init() override {}
    void release() override {}
};

} // namespace

class TestKelvTextLayer : public QObject
{
    Q_OBJECT

private:
    // The same canvas object is returned on each call; zoom, origin and size set through it stay
    // in force until changed.
    KelvCanvas *canvas() { return KelvCanvas::getInstance(kDocWidth, kDocHeight, nullptr); }

    void openDocument(bool withCanvas)
    {
        // Assigning replaces the context of an earlier call, so a test can swap the one from
        // init() for one without a canvas.
        m_context = std::make_unique<KelvContext>();
        KelvContextManager *manager = KelvContextManager::getInstance();
        manager->addContext(m_context.get());
        // The index exists only once the context has been added, which fixes the order of these
        // calls.
        manager->setCurrentContext(manager->indexOfContext(m_context.get()));
        if (!withCanvas)
            return;
        // Undoes what an earlier test may have left behind, including a pointer to an edited layer
        // that has since been deleted.
        canvas()->reSizeCanvas(kDocWidth, kDocHeight, false);
        canvas()->setScale(1, false);
        canvas()->setOrigin(QPointF(0, 0), false);
        canvas()->setEditingTextLayer(nullptr);
        m_context->setCanvas(canvas());
    }

    // The text at full resolution as it lands on a transparent document.
    QImage onDocument(KelvTextLayer *layer)
    {
        // Asks the canvas for its size, because the turning tests swap its sides and a picture of
        // another size would be left untouched.
        QImage document(canvas()->getCanvasWidth(), canvas()->getCanvasHeight(), QImage::Format_ARGB32);
        document.fill(Qt::transparent);
        layer->renderToImage(&document, m_context.get());
        return document;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        // If the font is not installed Qt silently picks another, and the glyph boxes and line
        // heights measured below would no longer be those of this font.
        QVERIFY(QFontInfo(testFont(40)).family().startsWith(QStringLiteral("DejaVu Sans")));
    }
    void init() { openDocument(true); }
    void cleanup() { m_context.reset(); }

    void newLayerDefaults()
    {
        KelvTextLayer layer(QStringLiteral("fresh"));
        QCOMPARE(layer.getType(), int(KelvLayerBase::TextLayer));
        QCOMPARE(layer.getLayerName(), QStringLiteral("fresh"));
        QCOMPARE(layer.getDirection(), 0);
        QCOMPARE(layer.getTextScale(), QSizeF(1, 1));
        QCOMPARE(layer.getAlpha(), 1.0f);
        QVERIFY(layer.isVisible());
        QVERIFY(!layer.isVertical());
        QCOMPARE(layer.getFont().pointSize(), 10);
        QVERIFY(layer.getDoc()->isEmpty());
        QVERIFY(layer.getDoc()->useDesignMetrics());
        QCOMPARE(layer.getTextControl()->textInteractionFlags(), Qt::TextEditorInteraction);
        // No display texture exists until the layer is first rendered.
        QVERIFY(!layer.getThumbTexture());
        // As a child of the layer the document is deleted with it.
        QCOMPARE(layer.getDoc()->parent(), static_cast<QObject *>(&layer));
    }

    void namingFollowsTheText()
    {
        KelvTextLayer layer{QString()};
        QSignalSpy changed(&layer, &KelvTextLayer::textChanged);
        QSignalSpy renamed(&layer, &KelvLayerBase::layerChanged);
        // Twenty-one letters, more than the ten that go into the layer's name.
        typeText(layer.getTextControl(), QStringLiteral("abcdefghijklmnopqrstu"));
        QCOMPARE(layer.getText(), QStringLiteral("abcdefghijklmnopqrstu"));
        QCOMPARE(layer.getLayerName(), QStringLiteral("abcdefghij"));
        // One signal for each typed letter. The layer's own signal below may come more often, so
        // only a lower bound is checked for it.
        QCOMPARE(changed.size(), 21);
        QVERIFY(renamed.size() >= 21);

        // A fixed name stays; the text still reports its changes.
        layer.setNameFixed(true);
        typeText(layer.getTextControl(), QStringLiteral("v"));
        QCOMPARE(layer.getLayerName(), QStringLiteral("abcdefghij"));
        QCOMPARE(changed.size(), 22);

        // setText names the layer and leaves the document alone.
        layer.setText(QStringLiteral("a label"));
        QCOMPARE(layer.getLayerName(), QStringLiteral("a label"));
        QCOMPARE(layer.getText(), QStringLiteral("abcdefghijklmnopqrstuv"));
    }

    void formatOnWordOrSelection()
    {
        auto layer = textLayer(QStringLiteral("one two"));
        QTextCursor cursor(layer->getDoc());
        // "two" covers positions 4 to 7. With no selection the whole word around the cursor takes
        // the format.
        cursor.setPosition(5); // inside "two"
        layer->getTextControl()->setTextCursor(cursor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        layer->mergeFormatOnWordOrSelection(bold);
        QTextCursor probe(layer->getDoc());
        // A cursor looks at the character before it: 2 checks the "n" of "one", 6 the "w" of
        // "two".
        probe.setPosition(2);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
        probe.setPosition(6);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
        // Text typed next carries the format too.
        QCOMPARE(layer->getTextControl()->currentCharFormat().fontWeight(), int(QFont::Bold));
    }

    void boundingRect_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QSizeF>("scale");
        QTest::addColumn<QRectF>("box");
        // With y pointing down, 90 degrees takes (x, y) to (-y, x). The corner (100, 50) goes to
        // (-50, 100), so the box lies left of the anchor.
        QTest::newRow("quarter turn") << QSizeF(100, 50) << 90 << QSizeF(1, 1) << QRectF(-50, 0, 50, 100);
        QTest::newRow("stretched") << QSizeF(100, 50) << 0 << QSizeF(2, 1) << QRectF(0, 0, 200, 50);
        QTest::newRow("half turn") << QSizeF(100, 50) << 180 << QSizeF(1, 1) << QRectF(-100, -50, 100, 50);
        // Stretching comes first: 100 by 50 becomes 200 by 25. Turning by 270 then takes (200, 25)
        // to (25, -200), so the box lies above the anchor. The other order would give 50 wide and
        // 100 high.
        QTest::newRow("stretched then turned") << QSizeF(100, 50) << 270 << QSizeF(2, 0.5) << QRectF(0, -200, 25, 200);
    }
    void boundingRect()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, angle);
        QFETCH(QSizeF, scale);
        QFETCH(QRectF, box);
        QCOMPARE(KelvTextLayer::getBoundingRect(size, angle, scale), box);
    }

    void withoutCanvasNothingRenders()
    {
        // Replaces the context that init() opened, so the layer finds a current document but no
        // canvas.
        openDocument(false);
        auto layer = textLayer(QStringLiteral("abc"));
        QVERIFY(layer->renderText(true, 1).isNull());
        layer->renderText();
        QVERIFY(!layer->getThumbTexture());
        QCOMPARE(layer->getWidth(), 0);
        QCOMPARE(layer->getHeight(), 0);
        QVERIFY(!layer->hitTest(130, 100));
        QVERIFY(layer->getThumbQuadOnFbo(QPointF(), 1).boundingRect().isEmpty());
        // Rotation counts against the layer's direction: rotating by 90 from 0 gives 270. With no
        // canvas there is no document size to turn about, so the anchor stays.
        layer->rotate(90);
        QCOMPARE(layer->getDirection(), 270);
        QCOMPARE(layer->getPosition(), QPointF(120, 90));
        // A flip adds half a turn: 270 + 180 is 450, which wraps to 90.
        layer->flip(true);
        QCOMPARE(layer->getDirection(), 90);
        QCOMPARE(layer->getPosition(), QPointF(120, 90));
    }

    // Compositing, editing and hit testing put the text where its full-resolution
    // render lies, whatever the zoom, turn and stretch.
    void placementAtZooms_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSizeF>("stretch");
        QTest::addColumn<float>("scale");
        for (int direction : {0, 90, 180, 270}) {
            for (QSizeF stretch : {QSizeF(1, 1), QSizeF(1.5, 0.75)}) {
                for (float scale : {0.25f, 0.5f, 1.0f, 2.0f}) {
                    QTest::addRow("%d deg, x%.2f/%.2f, scale %.2f", direction, stretch.width(), stretch.height(), scale)
                        << direction << stretch << scale;
                }
            }
        }
    }
    void placementAtZooms()
    {
        QFETCH(int, direction);
        QFETCH(QSizeF, stretch);
        QFETCH(float, scale);
        auto layer = textLayer(QStringLiteral("Kelv"), QPointF(200, 150));
        layer->setDirection(direction);
        layer->setTextScale(stretch);
        canvas()->setScale(scale, false);
        canvas()->setOrigin(QPointF(30, 20), false);
        // Widget and document are linked by widget = (document + origin) / scale. At scale 0.25
        // the anchor's x of 200 lies at (200 + 30) / 0.25 = 920.
        const QPointF origin = canvas()->getOrigin();
        const double fboScale = canvas()->getFboScale();
        // Two document pixels for rounding, plus one framebuffer pixel, which covers fboScale
        // document pixels when the view is zoomed out.
        const double tolerance = 2 + qMax(1.0, fboScale);

        // This render does not depend on the zoom, so it serves as the measure for the other ways
        // of drawing.
        const QRectF reference = inkBox(onDocument(layer.get()));
        QVERIFY(!reference.isEmpty());

        // The display texture at its quad, the framebuffer starting at document (10, 5).
        layer->renderText();
        KelvGLTexture2D *texture = layer->getThumbTexture();
        QVERIFY(texture);
        QCOMPARE(layer->getWidth(), texture->getWidth());
        const QPointF fboOrigin(10, 5);
        const QRectF quad = layer->getThumbQuadOnFbo(fboOrigin, float(fboScale)).boundingRect();
        // Quad and texture have equal size, so one texel falls on one framebuffer pixel and the
        // text is not resampled.
        QCOMPARE(quad.size(), QSizeF(texture->getWidth(), texture->getHeight()));
        // The quad is placed relative to the framebuffer. Scaling and then adding the
        // framebuffer's origin brings the ink back to document pixels.
        const QRectF onFbo = inkBox(texture->toQImage()).translated(quad.topLeft());
        const QRectF composited(onFbo.topLeft() * fboScale + fboOrigin, onFbo.size() * fboScale);
        QVERIFY2(near(composited, reference, tolerance), qPrintable(describe(composited) + " vs " + describe(reference)));

        // The editing render in widget pixels, frame left out.
        QImage widget(int(kDocWidth / scale) + 200, int(kDocHeight / scale) + 200, QImage::Format_ARGB32);
        // Transparent at first, so that inkBox() finds the text by its alpha alone.
        widget.fill(Qt::transparent);
        QPainter painter(&widget);
        painter.setPen(Qt::NoPen);
        layer->editRender(&painter);
        painter.end();
        const QRectF onWidget = inkBox(widget);
        // The inverse of the widget formula: at scale 0.25 a widget x of 920 goes back to 920 *
        // 0.25 - 30 = 200.
        const QRectF edited(onWidget.topLeft() * scale - origin, onWidget.size() * scale);
        QVERIFY2(near(edited, reference, tolerance), qPrintable(describe(edited) + " vs " + describe(reference)));

        // Hits inside the text's box, misses well outside it.
        const QPointF centre = (reference.center() + origin) / scale;
        QVERIFY(layer->hitTest(int(centre.x()), int(centre.y())));
        // Forty document pixels away, far more than the fraction of a widget pixel lost by the
        // cast to int.
        const QPointF outside = (QPointF(reference.right(), reference.bottom()) + QPointF(40, 40) + origin) / scale;
        QVERIFY(!layer->hitTest(int(outside.x()), int(outside.y())));

        // Widget points map back into the unturned, unstretched frame.
        const QPointF anchor = (layer->getPosition() + origin) / scale;
        // A point 10 document pixels along the text's own x axis, stretched and turned as the
        // layer is. Mapping it back must undo both and leave it 10 / scale to the right of the
        // anchor.
        const QPointF frameCorner = anchor + QTransform().rotate(direction).map(QPointF(stretch.width() * 10 / scale, 0));
        const QPointF mapped = layer->mapToNoScaleNoRotation(frameCorner);
        QVERIFY(qAbs(mapped.x() - (anchor.x() + 10 / scale)) < 1e-3);
        QVERIFY(qAbs(mapped.y() - anchor.y()) < 1e-3);
    }

    void hitTestIncludesTheEdges()
    {
        auto layer = textLayer(QStringLiteral("edge"), QPointF(50, 40));
        canvas()->setScale(0.5, false);
        const QSizeF size = layer->getDoc()->documentLayout()->documentSize();
        // The box starts at 50 / 0.5 = 100 and 40 / 0.5 = 80 in widget pixels, so (100, 80) is its
        // first corner and (99, 80) already misses.
        const double right = (50 + size.width()) / 0.5, bottom = (40 + size.height()) / 0.5;
        // The edge can be tested exactly only if it falls on a whole widget pixel, because
        // hitTest() takes integers.
        QVERIFY(qFuzzyCompare(right, double(int(right))) && qFuzzyCompare(bottom, double(int(bottom))));
        QVERIFY(layer->hitTest(int(right), int(bottom)));
        QVERIFY(layer->hitTest(100, 80));
        QVERIFY(!layer->hitTest(int(right) + 1, int(bottom)));
        QVERIFY(!layer->hitTest(99, 80));
    }

    void editFrameOfEmptyText()
    {
        auto layer = textLayer(QString(), QPointF(20, 10));
        // Differs from the 40 pixel default font that textLayer() gave the document, so the frame
        // height shows which font is used.
        layer->setFont(testFont(30));
        canvas()->setScale(0.5, false);
        QImage widget(300, 200, QImage::Format_ARGB32);
        widget.fill(Qt::transparent);
        QPainter painter(&widget);
        // A visible pen makes editRender() draw the frame. It is the only ink here, since there is
        // no text and the cursor is hidden.
        painter.setPen(Qt::black);
        layer->editRender(&painter);
        painter.end();
        // The frame of an empty text is one line of the layer's font high.
        const QRectF frame = inkBox(widget);
        // The anchor (20, 10) at scale 0.5 lies at (40, 20) in the widget.
        QCOMPARE(frame.top(), 20.0);
        QCOMPARE(frame.left(), 40.0);
        // The allowance covers the thickness of the drawn line and rounding to whole pixels.
        QVERIFY(qAbs(frame.height() - QFontMetricsF(testFont(30)).height() / 0.5) <= 1.5);
    }

    void quarterTurnsFollowTheDocument()
    {
        auto layer = textLayer(QStringLiteral("Kelv"), QPointF(60, 70));
        const QImage before = onDocument(layer.get());
        const QRectF start = inkBox(before);

        // The layer works out its new anchor from the canvas size, so it must turn while the
        // canvas still has the old one.
        layer->rotate(-90); // clockwise, then the document turns
        canvas()->reSizeCanvas(kDocHeight, kDocWidth, false);
        QCOMPARE(layer->getDirection(), 90);
        // A clockwise turn takes (x, y) to (height - y, x): (60, 70) becomes (300 - 70, 60) =
        // (230, 60).
        QCOMPARE(layer->getPosition(), QPointF(kDocHeight - 70, 60));
        const QRectF turned = inkBox(onDocument(layer.get()));
        // The old bottom edge becomes the new left one and the old top the new right one; left and
        // right become top and bottom.
        const QRectF expected(QPointF(kDocHeight - start.bottom(), start.left()),
                              QPointF(kDocHeight - start.top(), start.right()));
        QVERIFY2(near(turned, expected, 2), qPrintable(describe(turned) + " vs " + describe(expected)));

        for (int i = 0; i < 3; ++i) {
            // Read before each turn, because the sides swap every time.
            const QSize size(canvas()->getCanvasWidth(), canvas()->getCanvasHeight());
            layer->rotate(-90);
            canvas()->reSizeCanvas(size.height(), size.width(), false);
        }
        QCOMPARE(layer->getDirection(), 0);
        QCOMPARE(layer->getPosition(), QPointF(60, 70));
        // After four turns the anchor and direction are back exactly, so the pictures are compared
        // pixel by pixel, without a tolerance.
        QCOMPARE(onDocument(layer.get()), before);

        layer->rotate(90);
        QCOMPARE(layer->getDirection(), 270);
        // The other way round (x, y) goes to (y, width - x): (60, 70) becomes (70, 400 - 60) =
        // (70, 340).
        QCOMPARE(layer->getPosition(), QPointF(70, kDocWidth - 60));
        canvas()->reSizeCanvas(kDocHeight, kDocWidth, false);
        // The document is now 300 by 400, so half a turn takes (70, 340) to (300 - 70, 400 - 340)
        // = (230, 60). It keeps its size, so no resize follows.
        layer->rotate(180);
        QCOMPARE(layer->getDirection(), 90);
        QCOMPARE(layer->getPosition(), QPointF(kDocHeight - 70, 60));
    }

    // A flip turns the text by half a turn about the middle of its mirrored box, at any
    // zoom: the anchor moves by the box's size in document pixels.
    void flipMirrorsTheBox_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("direction");
        QTest::addColumn<float>("scale");
        for (bool horizontal : {true, false}) {
            for (int direction : {0, 90, 180, 270}) {
                for (float scale : {0.25f, 1.0f, 2.0f})
                    QTest::addRow("%s, %d deg, scale %.2f", horizontal ? "horizontal" : "vertical", direction, scale)
                        << horizontal << direction << scale;
            }
        }
    }
    void flipMirrorsTheBox()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, direction);
        QFETCH(float, scale);
        auto layer = textLayer(QStringLiteral("Kelv"), QPointF(150, 100));
        layer->setDirection(direction);
        canvas()->setScale(scale, false);
        const QSizeF size = layer->getDoc()->documentLayout()->documentSize();
        // The whole text frame on the document, blank margins included. The flip goes by this box
        // and not by the ink.
        const QRectF frame = KelvTextLayer::getBoundingRect(size, direction, QSizeF(1, 1)).translated(150, 100);
        const QRectF ink = inkBox(onDocument(layer.get()));

        layer->flip(horizontal);
        QCOMPARE(layer->getDirection(), (direction + 180) % 360);
        QVERIFY(layer->getThumbTexture());
        const QPointF middle = frame.center();
        // For example, an upright box of 80 by 50 at (150, 100) has its middle at (190, 125). A
        // horizontal flip moves that to (210, 125), and after the half turn the anchor is the
        // box's lower right corner, (250, 150).
        const QPointF mirrored = horizontal ? QPointF(kDocWidth - middle.x(), middle.y())
                                            : QPointF(middle.x(), kDocHeight - middle.y());
        // The ink moved with the box to the mirrored middle and turned half a turn there.
        const QRectF expected(mirrored + middle - ink.bottomRight(), ink.size());
        const QRectF flipped = inkBox(onDocument(layer.get()));
        QVERIFY2(near(flipped, expected, 2), qPrintable(describe(flipped) + " vs " + describe(expected)));

        // A second flip undoes the first, so the ink box must match exactly.
        layer->flip(horizontal);
        QCOMPARE(layer->getDirection(), direction);
        QCOMPARE(inkBox(onDocument(layer.get())), ink);
    }

    void resizeStretchesTheText()
    {
        auto layer = textLayer(QStringLiteral("Kelv"), QPointF(20, 20));
        const QRectF before = inkBox(onDocument(layer.get()));
        // The factors multiply the present stretch. The later call with 0.5 and 2 therefore brings
        // it back to 1 by 1.
        layer->resize(2, 0.5);
        QCOMPARE(layer->getTextScale(), QSizeF(2, 0.5));
        QVERIFY(layer->getThumbTexture());
        const QRectF after = inkBox(onDocument(layer.get()));
        // Glyph edges are rounded to whole pixels in both renders, and doubling the width doubles
        // the first error too.
        QVERIFY(qAbs(after.width() - 2 * before.width()) <= 3);
        QVERIFY(qAbs(after.height() - 0.5 * before.height()) <= 2);
        layer->resize(0.5, 2);
        QCOMPARE(layer->getTextScale(), QSizeF(1, 1));
    }

    void blendsOverTheDocument()
    {
        // A solid block glyph gives fully covered pixels of an exact colour.
        auto layer = textLayer(QString());
        layer->setHtml(QStringLiteral("<span style=\"color:#204080; font-family:'DejaVu Sans'; font-size:60px\">"
                                      "\u2588</span>"));
        layer->setPosition(QPointF(10, 10));
        layer->setAlpha(0.5f);
        QImage document(kDocWidth, kDocHeight, QImage::Format_ARGB32);
        document.fill(qRgba(200, 100, 50, 255));
        const QImage untouched = document;
        layer->renderToImage(&document, m_context.get());
        // Rendered at full resolution, the layer's image starts at its anchor, so moving the ink
        // by (10, 10) gives its place in the document.
        const QRectF ink = inkBox(layer->renderText(true, 1)).translated(10, 10);
        // Half of each colour: (32 + 200) / 2 = 116, (64 + 100) / 2 = 82 and (128 + 50) / 2 = 89.
        QCOMPARE(document.pixel(ink.center().toPoint()), qRgba(116, 82, 89, 255));
        QCOMPARE(document.pixel(5, 5), untouched.pixel(5, 5));

        // A text partly off the document blends the part that overlaps.
        layer->setPosition(QPointF(kDocWidth - 30, kDocHeight - 30));
        QImage corner = untouched;
        layer->renderToImage(&corner, m_context.get());
        QVERIFY(corner != untouched);

        // Right of or below the document, or into a picture of another size: no change.
        for (QPointF anchor : {QPointF(kDocWidth, 0), QPointF(0, kDocHeight)}) {
            layer->setPosition(anchor);
            QImage image = untouched;
            layer->renderToImage(&image, m_context.get());
            QCOMPARE(image, untouched);
        }
        layer->setPosition(QPointF(0, 0));
        // The canvas is 400 by 300, so a 50 by 50 picture does not match and must come back
        // unchanged, even with the text at its corner.
        QImage small(50, 50, QImage::Format_ARGB32);
        small.fill(Qt::white);
        const QImage smallBefore = small;
        layer->renderToImage(&small, m_context.get());
        QCOMPARE(small, smallBefore);
    }

    void entireTextureHoldsTheFullRender()
    {
        auto layer = textLayer(QStringLiteral("Kelv"));
        // A zoom other than 1 shows that the entire texture is made at document resolution,
        // whatever the view shows.
        canvas()->setScale(2, false);
        // The caller owns the texture that getEntireTexture() returns.
        std::unique_ptr<KelvGLTexture2D> texture(layer->getEntireTexture());
        QVERIFY(texture);
        QCOMPARE(texture->toQImage(), layer->renderText(true, 1));
        // The vertical flag is kept for the text tool; the render does not change.
        layer->setVertical(true);
        QCOMPARE(layer->renderText(true, 1), texture->toQImage());
    }

    void editingSelectionShowsTheBox()
    {
        auto layer = textLayer(QStringLiteral("Kelv"));
        TextToolStandIn tool;
        m_context->setCurrentTool(&tool);
        canvas()->setEditingTextLayer(layer.get());
        const QRgb orange = qRgb(0xff, 0x66, 0x00);
        // Tool and edited layer are set but nothing is selected, so the corner of the render stays
        // clear.
        QCOMPARE(layer->renderText(false, 1).pixel(0, 0), qRgba(0, 0, 0, 0));

        QTextCursor all(layer->getDoc());
        all.select(QTextCursor::Document);
        layer->getTextControl()->setTextCursor(all);
        // With the text selected the box is drawn from the first pixel on. Passing true instead
        // leaves it out, as the next check shows, so the mark does not get into full renders.
        QCOMPARE(layer->renderText(false, 1).pixel(0, 0), orange);
        QCOMPARE(layer->renderText(true, 1).pixel(0, 0), qRgba(0, 0, 0, 0));
        // Only the layer under editing shows it.
        canvas()->setEditingTextLayer(nullptr);
        QCOMPARE(layer->renderText(false, 1).pixel(0, 0), qRgba(0, 0, 0, 0));
        // The tool lives on this function's stack while the context lives on until cleanup(), so
        // the pointer must not stay behind.
        m_context->setCurrentTool(nullptr);
    }

    void disactiveEndsEditing()
    {
        auto edited = textLayer(QStringLiteral("edited"));
        auto other = textLayer(QStringLiteral("other"));
        canvas()->setEditingTextLayer(edited.get());
        // Called on a layer that is not being edited: it still ends the editing the canvas holds,
        // and the display texture is made for the edited layer, not for this one.
        other->disactive(false);
        QVERIFY(!canvas()->getEditingTextLayer());
        QVERIFY(edited->getThumbTexture());
        QVERIFY(!other->getThumbTexture());
    }

    // The view composites the display texture where the text lies in the document.
    void compositesOnTheCanvas_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<float>("scale");
        for (int direction : {0, 90, 270}) {
            for (float scale : {0.25f, 1.0f, 2.0f})
                QTest::addRow("%d deg, scale %.2f", direction, scale) << direction << scale;
        }
    }
    void compositesOnTheCanvas()
    {
        QFETCH(int, direction);
        QFETCH(float, scale);
        TextToolStandIn tool; // outlives the document that uses it
        KelvCanvasFixture fixture;
        // The window shows the document from (40, 30) on.
        fixture.open(QSize(kDocWidth, kDocHeight), QSize(int(kDocWidth / scale), int(kDocHeight / scale)));
        // A white ground makes the dark glyphs stand out in the framebuffer.
        fixture.addLayer(solidImage(kDocWidth, kDocHeight, Qt::white));
        // From here on the raw pointer is only borrowed: the layer is handed to the document's
        // layer manager and no longer deleted here.
        KelvTextLayer *layer = textLayer(QStringLiteral("Kelv"), QPointF(150, 120)).release();
        layer->setDirection(direction);
        fixture.document()->getLayerManager()->addLayer(layer, false);
        canvas()->setScale(scale, false);
        canvas()->setOrigin(QPointF(-40, -30), true);
        // Made after the zoom is set, since the display texture is rendered for the current one.
        layer->renderText();
        // The picture without the text is kept for the last check of this test.
        layer->setVisible(false);
        canvas()->Render(nullptr);
        const QImage withoutText = KelvCanvasFixture::framebuffer();
        layer->setVisible(true);
        canvas()->Render(nullptr);

        const QRectF reference = inkBox(onDocument(layer));
        const QImage drawn = KelvCanvasFixture::framebuffer();
        QImage ink(drawn.size(), QImage::Format_ARGB32);
        for (int y = 0; y < drawn.height(); ++y) {
            // The framebuffer holds the text on white, where alpha does not tell them apart. Dark
            // pixels are made opaque and the rest clear, so that inkBox() can be used.
            for (int x = 0; x < drawn.width(); ++x)
                ink.setPixel(x, y, qGray(drawn.pixel(x, y)) < 128 ? qRgba(0, 0, 0, 255) : 0);
        }
        const double f = canvas()->getFboScale();
        const QRectF onFbo = inkBox(ink);
        // Framebuffer pixels times the framebuffer scale, plus where its region starts, give
        // document pixels.
        const QRectF composited(onFbo.topLeft() * f + canvas()->getFboRegion().topLeft(), onFbo.size() * f);
        QVERIFY2(near(composited, reference, 2 + f), qPrintable(describe(composited) + " vs " + describe(reference)));

        // Under the text tool the layer being edited is drawn by its editing render only.
        fixture.document()->setCurrentTool(&tool);
        // The canvas must now skip this layer's display texture, so the picture equals the one
        // taken while the layer was hidden. Otherwise the text would show twice during editing.
        canvas()->setEditingTextLayer(layer);
        canvas()->Render(nullptr);
        QCOMPARE(KelvCanvasFixture::framebuffer(), withoutText);
    }

    void streamVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
    }
    void streamVersions()
    {
        QFETCH(int, version);
        KelvTestDir dir;
        auto layer = textLayer(QStringLiteral("stored text"));
        layer->setHtml(QStringLiteral("<b>stored</b> text"));
        layer->setLayerName(QStringLiteral("custom"));
        layer->setNameFixed(true);
        layer->setAlpha(0.25f);
        // The values from here on differ from a new layer's where the defaults are known, so a
        // field that was not stored or read would show.
        layer->setPermanentIndex(7);
        layer->setBlendMode(30);
        layer->setVisible(false);
        layer->setDirection(90);
        layer->setVertical(true);
        layer->setTextScale(QSizeF(1.5, 2));
        const QByteArray bytes = streamed(layer.get(), version);
        const QByteArray older = streamed(layer.get(), 1);
        // Direction, vertical flag and stretch take 4 + 1 + 16 bytes.
        QCOMPARE(bytes.size() - older.size(), version > 1 ? 21 : 0);

        std::unique_ptr<KelvTextLayer> read(readBack<KelvTextLayer>(bytes, version));
        QVERIFY(read);
        QCOMPARE(read->getText(), QStringLiteral("stored text"));
        QCOMPARE(read->getLayerName(), QStringLiteral("stored tex")); // named while not yet fixed
        QVERIFY(read->isNameFixed());
        QCOMPARE(read->getAlpha(), 0.25f);
        QCOMPARE(read->getPosition(), QPointF(120, 90));
        QCOMPARE(read->getPermanentIndex(), 7);
        QCOMPARE(read->getBlendMode(), 30);
        QVERIFY(!read->isVisible());
        QTextCursor bold(read->getDoc());
        // Looks at the second letter of "stored", the bold word, to show that the formatting
        // survives and not just the plain text.
        bold.setPosition(2);
        QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
        // A version 1 record has no place for these three, so the reader must leave the defaults:
        // upright, not vertical, unstretched.
        QCOMPARE(read->getDirection(), version > 1 ? 90 : 0);
        QCOMPARE(read->isVertical(), version > 1);
        QCOMPARE(read->getTextScale(), version > 1 ? QSizeF(1.5, 2) : QSizeF(1, 1));
    }

    void readingClampsAndRounds()
    {
        KelvTestDir dir;
        auto layer = textLayer(QStringLiteral("x"));
        QByteArray bytes = streamed(layer.get(), 2);
        // Patch opacity and position: the record starts with them.
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.setVersion(QDataStream::Qt_4_7);
        // Overwrites the opacity in place. A double takes the same eight bytes as the stored one,
        // so the rest of the record does not shift.
        patch << 1.5;
        QString name;
        // The name has a variable length. Reading it moves the device to the position behind it
        // without changing anything.
        patch >> name;
        patch << QPointF(10.6, 3.2);
        std::unique_ptr<KelvTextLayer> read(readBack<KelvTextLayer>(bytes, 2));
        QVERIFY(read);
        // 1.5 is cut to the highest opacity, and the position (10.6, 3.2) is rounded to the whole
        // pixel (11, 3).
        QCOMPARE(read->getAlpha(), 1.0f);
        QCOMPARE(read->getPosition(), QPointF(11, 3));
    }

    void badRecordsFailCleanly_data()
    {
        // length: bytes kept from the start, or, when negative, bytes dropped at the end.
        QTest::addColumn<int>("length");
        QTest::addColumn<QSizeF>("stretch");
        QTest::newRow("truncated in the html") << 60 << QSizeF(1, 1);
        // Eight bytes are one double, half of a stored QSizeF.
        QTest::newRow("truncated in the stretch") << -8 << QSizeF(1, 1);
        QTest::newRow("zero stretch") << 0 << QSizeF(0, 1);
        QTest::newRow("negative stretch") << 0 << QSizeF(1, -2);
        // A comparison with NaN is false, so a check that only refuses values of zero or less
        // would let this one through.
        QTest::newRow("no number") << 0 << QSizeF(qQNaN(), 1);
    }
    void badRecordsFailCleanly()
    {
        QFETCH(int, length);
        QFETCH(QSizeF, stretch);
        KelvTestDir dir;
        auto layer = textLayer(QStringLiteral("some text"));
        // The setter takes the value as it is, which is how an unusable stretch gets into the
        // written record.
        layer->setTextScale(stretch);
        QByteArray bytes = streamed(layer.get(), 2);
        // Length 0 keeps the whole record: those rows fail through their stretch and not through
        // missing bytes.
        if (length != 0)
            bytes.truncate(length > 0 ? length : bytes.size() + length);
        QDataStream::Status status = QDataStream::Ok;
        std::unique_ptr<KelvTextLayer> read(readBack<KelvTextLayer>(bytes, 2, &status));
        QVERIFY(!read);
        // A null record alone is not enough; the stream must report the failure too, so that
        // whoever reads on from it can stop.
        QVERIFY(status != QDataStream::Ok);
    }

    // Stored numbers that would round into nonsense are refused: a position must be a
    // finite number within reach of a picture.
    void unusablePositionsAreRefused_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::newRow("no number") << QPointF(qQNaN(), 3);
        QTest::newRow("infinite") << QPointF(1, qInf());
        // Neither this nor the next value fits a 32-bit int, whose limit is about 2.1e9, so
        // rounding them to pixels would have no meaningful result.
        QTest::newRow("beyond int") << QPointF(1e300, 0);
        QTest::newRow("far negative") << QPointF(0, -1e12);
    }
    void unusablePositionsAreRefused()
    {
        QFETCH(QPointF, position);
        KelvTestDir dir;
        auto layer = textLayer(QStringLiteral("x"));
        QByteArray bytes = streamed(layer.get(), 2);
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.setVersion(QDataStream::Qt_4_7);
        double opacity = 0;
        QString name;
        // Read only to move past them; the next write then lands on the position.
        patch >> opacity >> name;
        patch << position;
        QDataStream::Status status = QDataStream::Ok;
        std::unique_ptr<KelvTextLayer> read(readBack<KelvTextLayer>(bytes, 2, &status));
        QVERIFY(!read);
        QVERIFY(status != QDataStream::Ok);
    }

    // A stored stretch is kept within 100 times, and no render passes the texture and
    // picture limits: a stretch of 1000 once asked for gigabytes.
    void stretchAndRendersAreBounded()
    {
        KelvTestDir dir;
        auto layer = textLayer(QStringLiteral("some text"));
        // Set directly, the stretch is not limited. The written record holds 1000, and it is the
        // reader that cuts it to 100.
        layer->setTextScale(QSizeF(1000, 1000));
        std::unique_ptr<KelvTextLayer> read(readBack<KelvTextLayer>(streamed(layer.get(), 2), 2));
        QVERIFY(read);
        QCOMPARE(read->getTextScale(), QSizeF(100, 100));

        // The layer still has its stretch of 1000 here, and the render answers with a null image
        // instead of allocating one.
        QVERIFY(layer->renderText(true, 1).isNull());
        layer->setTextScale(QSizeF(1, 1));
        // Unlike the setter, resize() limits the product: 1 * 500 becomes 100, while the height
        // stays at 1.
        layer->resize(500, 1);
        QCOMPARE(layer->getTextScale(), QSizeF(100, 1));
        layer->setTextScale(QSizeF(1, 1));
        // At normal stretch the same layer renders again, so the earlier refusal leaves nothing
        // behind.
        QVERIFY(!layer->renderText(true, 1).isNull());
    }

    void layerPartHoldsBothKinds()
    {
        KelvTestDir dir;
        KelvLayerManager manager;
        manager.setDocument(m_context.get());
        auto *raster = new KelvLayer(QStringLiteral("raster"));
        raster->setKelvPictureHost(new KelvPictureHost(8, 6, 4));
        manager.addLayer(raster, false);
        // As with the raster layer above, the pointer is given to the manager and not deleted
        // here.
        KelvTextLayer *text = textLayer(QStringLiteral("caption")).release();
        text->setDirection(180);
        manager.addLayer(text, false);

        // Written and read through the manager, so each record must also tell which kind of layer
        // to create.
        std::unique_ptr<KelvLayerManager> owned(readBack<KelvLayerManager>(streamed(&manager, 2), 2));
        KelvLayerManager *read = owned.get();
        QVERIFY(read);
        QCOMPARE(read->getLayerCount(), 2);
        QVERIFY(qobject_cast<KelvLayer *>(read->getLayer(0)));
        auto *readText = qobject_cast<KelvTextLayer *>(read->getLayer(1));
        QVERIFY(readText);
        QCOMPARE(readText->getText(), QStringLiteral("caption"));
        QCOMPARE(readText->getDirection(), 180);
        // The text layer was added last and was therefore active. The reloaded manager must point
        // at its own copy of it.
        QCOMPARE(read->getActiveLayer(), read->getLayer(1));
    }

private:
    // Made anew by init() for each test and dropped by cleanup(). Local tools and layers are
    // destroyed before it, so tests unhook them first.
    std::unique_ptr<KelvContext> m_context;
};

QTEST_MAIN(TestKelvTextLayer)
#include "tst_kelvtextlayer.moc"
