/*
 * Drives the undo history with random but repeatable document steps and compares a text snapshot
 * of the document after every undo and redo. Old content is recorded before a step overwrites it;
 * randomStep() picks the step, state() takes the snapshot after it, and stepChecked() walks the
 * history along the list of snapshots. Selection changes reach the history through a static hook
 * set in initTestCase(). The remaining cases check a history cleared for lack of memory, the
 * redraw after selection edits and the histogram refresh. All steps share the generator m_random,
 * so a case that uses it seeds it first.
 */
#include "KelvBlockedSparseChannel.h"
#include "KelvBlockedSparsePicture.h"
#include "KelvActionManager.h"
#include "KelvFilterFixture.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvLayerMask.h"
#include "KelvLayerMaskCreateOrRemoveMemo.h"
#include "KelvLayerMaskFullMemo.h"
#include "KelvLayerMaskInvertMemo.h"
#include "KelvLayerMaskMemo.h"
#include "KelvLayerModifyMemo.h"
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvMemory.h"
#include "KelvSelectionEditHistory.h"
#include "KelvSelectionMemo.h"
#include "KelvSparseModifyMemo.h"
#include "KelvSystemMemory.h"
#include "KelvTestSwapFolder.h"

#include <QCryptographicHash>
#include <QAction>
#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>
#include <random>
#include <vector>

// Undo and redo of long mixed sequences of real steps on a document of real pixels:
// filters on several layers through the test filter, layers, masks, canvas turns and
// sizes, selections and pixel edits, with memos swapped out on the way. Every undo
// must give back exactly the state before its step, every redo the state after it.
class TestKelvUndoExact : public QObject
{
    Q_OBJECT

private:
    KelvTestSwapFolder m_swapFolder;
    // Declared before the fixture and therefore destroyed after it; cleanup() resets the two in
    // the same order.
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvFilterFixture> m_fixture;
    // Every step draws from this one generator. One draw more or less in any step changes all that
    // follows for the same seed.
    std::mt19937 m_random;
    int m_swappedOut = 0; // memos found on disk after a shortage

    KelvContext *document() { return m_fixture->document(); }
    KelvHistory *history() { return document()->getHistory(); }
    KelvLayerManager *layers() { return document()->getLayerManager(); }
    KelvSelection *selection() { return document()->getSelection(); }
    KelvCanvas *canvas() { return KelvFilterFixture::canvas(); }
    QSize canvasSize() { return QSize(canvas()->getCanvasWidth(), canvas()->getCanvasHeight()); }
    // Gives null for a layer that is not a KelvLayer. Callers use the result unchecked, so steps
    // may add only layers of that type.
    KelvLayer *raster(int i) { return qobject_cast<KelvLayer *>(layers()->getLayer(i)); }

    // Both ends are included. The standard does not fix how the distribution uses the generator,
    // so a seed may give another sequence with another standard library.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    KelvLayer *anyLayer() { return raster(uniform(0, layers()->getLayerCount() - 1)); }
    // A random layer among those that have a mask, or among those that have none; null when there
    // is no such layer.
    KelvLayer *layerWithMask(bool withMask)
    {
        QList<KelvLayer *> found;
        for (int i = 0; i < layers()->getLayerCount(); ++i) {
            if ((raster(i)->getLayerMask() != nullptr) == withMask)
                found << raster(i);
        }
        return found.isEmpty() ? nullptr : found[uniform(0, int(found.size()) - 1)];
    }
    QStringList swapFiles() const { return m_swapFolder.files(); }

    static QString hashOf(const char *data, qint64 size)
    {
        // The view does not copy, so the data has to stay alive for this call. Twelve hex digits
        // keep 48 bits of the hash, which makes failure messages short enough to read.
        return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha1).toHex().left(12);
    }
    // A layer's newest pixels, read without changing where the layer keeps them.
    static QString pixelsOf(KelvLayer *layer)
    {
        KelvPictureHost *host = layer->getPictureHost();
        // Place 1 means that the texture is newer than the host memory. Copying it to the host
        // would change the very state being watched, so the texels are hashed directly, with the
        // host's pixel width.
        if (layer->getLatestPlace() == 1 && layer->getEntireTexture()) {
            const QByteArray texels = KelvFilterFixture::texels(layer->getEntireTexture(), host->getPixelWidth());
            return hashOf(texels.constData(), texels.size());
        }
        return hashOf(reinterpret_cast<const char *>(host->getData()), host->byteSize());
    }

    // Everything undo must restore: the canvas, each layer's place, properties, pixels
    // and mask, and the selection.
    QStringList state()
    {
        // One string for the canvas, one for each layer in stack order and one for the selection,
        // so a changed layer order shows as a difference too.
        QStringList parts{QString("canvas %1x%2").arg(canvasSize().width()).arg(canvasSize().height())};
        for (int i = 0; i < layers()->getLayerCount(); ++i) {
            KelvLayer *layer = raster(i);
            QString text = QString("#%1 %2 @%3,%4 a%5 v%6 %7x%8 px%9")
                               .arg(layer->getPermanentIndex())
                               .arg(layer->getLayerName())
                               .arg(layer->getPosition().x())
                               .arg(layer->getPosition().y())
                               .arg(layer->getAlpha())
                               .arg(layer->isVisible())
                               .arg(layer->getWidth())
                               .arg(layer->getHeight())
                               .arg(pixelsOf(layer));
            // The whole buffer is hashed, the bytes outside the visible mask included, so undo has
            // to restore those as well.
            if (KelvLayerMask *mask = layer->getLayerMask())
                text += " mask" + hashOf(reinterpret_cast<const char *>(mask->getData()), mask->byteSize());
            parts << text;
        }
        KelvSelection *s = selection();
        const QRectF box = s->boundBox();
        parts << QString("selection t%1 full%2 %3,%4 %5x%6 %7")
                     .arg(s->getType())
                     .arg(s->displayFull())
                     .arg(box.x())
                     .arg(box.y())
                     .arg(box.width())
                     .arg(box.height())
                     .arg(hashOf(reinterpret_cast<const char *>(s->getData()), s->byteSize()));
        return parts;
    }

    // What the main program's commands do before their own step.
    void pushPending()
    {
        // The document can hold one memo that is not yet in the history. It belongs to an earlier
        // step, so it must be pushed before the memo of the next one. The pointer is cleared
        // first, so the memo is not pending and in the history at once.
        if (KelvHistoryMemo *pending = document()->getLastMemo()) {
            document()->setLastMemo(nullptr);
            history()->pushNewMemo(pending);
        }
    }
    // Call this before the change: the memo is built from what the document holds at that moment.
    void record(KelvHistoryMemo *memo)
    {
        pushPending();
        history()->pushNewMemo(memo);
    }
    // Must run before host pixels are read or written directly. While the place is 1 the host
    // bytes are out of date, and an edit would start from old pixels.
    static void syncHost(KelvLayer *layer)
    {
        if (layer->getLatestPlace() == 1) {
            layer->fboTextureToHost(true);
            layer->setLatestPlace(2);
        }
    }
    static KelvLayer *patternLayer(const QString &name, int width, int height, int seed)
    {
        auto *host = new KelvPictureHost(unsigned(width), unsigned(height), 4);
        // Each fourth byte is an opaque alpha. With seed 1, byte 8 gets 232 + 71 + 1 = 304, which
        // is 48 after the mask with 255. The i / 7 term shifts the pattern along the buffer, so
        // edits and moves show up in the hashes.
        for (qint64 i = 0; i < host->byteSize(); ++i)
            host->getData()[i] = quint8(i % 4 == 3 ? 255 : (i * 29 + seed * 71 + i / 7) & 255);
        auto *layer = new KelvLayer(name);
        layer->setKelvPictureHost(host);
        return layer;
    }

    // The steps, each one undoable step as the program records it.
    void filterStep(KelvLayer *layer)
    {
        // applyEntire() is given no layer, so the target is chosen by making it the active one.
        layers()->activeLayerByPermanentIndex(unsigned(layer->getPermanentIndex()));
        static const double amounts[] = {1.0, 0.25, 0.8, 0.3};
        KelvFilterFixture::invert()->readParamBytes(KelvFilterFixture::amountBytes(amounts[uniform(0, 3)]));
        // There is no record() here, because the filter makes its own undo step.
        KelvFilterFixture::invert()->applyEntire(false);
    }
    void pixelStep()
    {
        KelvLayer *layer = anyLayer();
        syncHost(layer);
        KelvPictureHost *host = layer->getPictureHost();
        const int w = int(host->getWidth()), h = int(host->getHeight());
        // The corner lies inside the picture but the size may reach past its edge. With width 20,
        // x = 18 and a drawn width of 5, the intersection keeps columns 18 and 19; it is never
        // empty.
        const QRect rect(uniform(0, w - 1), uniform(0, h - 1), uniform(1, 5), uniform(1, 5));
        const QRect inside = rect & QRect(0, 0, w, h);
        const quint8 value = quint8(uniform(0, 255));
        // Chooses between two forms of the same undo data, a block of the rectangle or a list of
        // single points. Both must take the old pixels before the memset() below.
        if (uniform(0, 1)) {
            record(new KelvSparseModifyMemo(document(), new KelvBlockedSparsePicture(inside, host),
                                            layer->getPermanentIndex()));
        } else {
            auto *points = new KelvSparsePicture(w, h, 4);
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    // The entry starts with a pixel of 0, and the next line copies the four old
                    // bytes over it.
                    points->getData8bit()->push_back({packPosition(x, y), 0});
                    memcpy(&points->getData8bit()->back().pixel, host->getData() + (qint64(y) * w + x) * 4, 4);
                }
            }
            record(new KelvSparseModifyMemo(document(), points, layer->getPermanentIndex()));
        }
        // All four bytes of a pixel get the same value, so the edit changes alpha as well.
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            memset(host->getData() + (qint64(y) * w + inside.left()) * 4, value, size_t(inside.width()) * 4);
        // The newest pixels are now in host memory. Left at 1, the place would make pixelsOf()
        // hash the texture instead.
        layer->setLatestPlace(0);
        layer->refresh();
    }
    void addLayerStep()
    {
        const QSize canvas = canvasSize();
        KelvLayer *layer = patternLayer(QString("L%1").arg(layers()->getNextPermanentIndex()),
                                        uniform(4, canvas.width()), uniform(4, canvas.height()), uniform(0, 99));
        layer->setPosition(QPointF(uniform(0, 6), uniform(0, 6)));
        // No record() here: the layer manager records this step itself, as it does in
        // reorderStep() and deleteLayerStep().
        layers()->addLayer(layer, true);
    }
    void reorderStep()
    {
        const int from = uniform(0, layers()->getLayerCount() - 1);
        // Needs at least two layers. Index 0 moves by +1 and any other by -1, so the target index
        // stays in range: of three layers, 0 goes to 1 and 2 goes to 1.
        const int offset = from == 0 ? 1 : -1;
        layers()->moveLayer(raster(from), offset, true);
    }
    void placeStep()
    {
        KelvLayer *layer = anyLayer();
        record(new KelvLayerModifyMemo(document(), 0, layer));
        // The vertical shift is at least 1, so the layer always moves, even when the horizontal
        // draw is 0 and the alpha stays the same.
        layer->setPosition(layer->getPosition() + QPointF(uniform(-3, 3), uniform(1, 3)));
        layer->setAlpha(float(uniform(3, 10)) / 10);
    }
    void deleteLayerStep() { layers()->deleteLayer(anyLayer(), true); }
    void maskCreateStep(KelvLayer *layer)
    {
        record(new KelvLayerMaskCreateOrRemoveMemo(document(), layer->getPermanentIndex()));
        layer->createLayerMask();
        // A new mask is all 255: some shape makes its later edits tell apart.
        KelvLayerMask *mask = layer->getLayerMask();
        // Every third byte gets its index times 13, cut to 8 bits: byte 30 becomes 390 - 256 =
        // 134.
        for (qint64 i = 0; i < mask->byteSize(); i += 3)
            mask->getData()[i] = quint8(i * 13);
        mask->update();
    }
    void maskInvertStep(KelvLayer *layer)
    {
        // The memo gets no pixels, only the document and the layer index: inverting a second time
        // gives the old mask back.
        record(new KelvLayerMaskInvertMemo(document(), layer->getPermanentIndex()));
        layer->getLayerMask()->invert();
    }
    void maskEditStep(KelvLayer *layer)
    {
        KelvLayerMask *mask = layer->getLayerMask();
        // The start can lie outside a very small mask. The intersection is then an empty QRect
        // with bottom -1, the loop below writes no row, and the step leaves the mask as it was.
        const QRect rect = QRect(uniform(0, 5), uniform(0, 5), uniform(2, 8), uniform(2, 8))
                           & QRect(0, 0, mask->getWidth(), mask->getHeight());
        // Saves either the whole mask or just the rectangle, so both kinds of memo take part in
        // the sequence.
        if (uniform(0, 1))
            record(new KelvLayerMaskFullMemo(document(), layer->getPermanentIndex()));
        else
            record(new KelvLayerMaskMemo(document(), new KelvBlockedSparseChannel(rect, mask),
                                         layer->getPermanentIndex()));
        const quint8 value = quint8(uniform(0, 255));
        // Rows are getPaddedWidth() bytes apart, not getWidth(), while only the visible part of a
        // row is written.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            memset(mask->getData() + qint64(y) * mask->getPaddedWidth() + rect.left(), value, size_t(rect.width()));
        mask->update();
    }
    // Rotation, flips and image size as the main program's commands make them.
    void canvasStep(int kind)
    {
        // `kind` is 0 for a quarter turn, 1 for a flip and 2 for a new size. A single memo covers
        // the canvas and all layers, so it is made before the first of them changes.
        record(new KelvMemoCanvasAndLayersChange(document()));
        // The loop below makes one layer after another active. The permanent index finds the
        // user's layer again afterwards.
        const int active = layers()->getActiveLayer()->getPermanentIndex();
        QSize size = canvasSize();
        double sx = 1, sy = 1;
        if (kind == 2) {
            // 20 x 14 becomes 30 x 9, and that becomes 40 x 8 because 45 and 6 are out of bounds.
            // The limits keep repeated resizes from growing the document without end or shrinking
            // it to nothing.
            size = QSize(qBound(8, size.width() * 3 / 2, 40), qBound(8, size.height() * 2 / 3, 40));
            // The factors must be computed before reSizeCanvas(), since canvasSize() reads the
            // live canvas.
            sx = double(size.width()) / canvasSize().width();
            sy = double(size.height()) / canvasSize().height();
            canvas()->reSizeCanvas(size.width(), size.height(), true);
        }
        for (int i = layers()->getLayerCount() - 1; i >= 0; --i) {
            layers()->setActiveLayer(unsigned(i));
            KelvLayer *layer = raster(i);
            if (kind == 0) {
                layer->rotate(90);
            } else if (kind == 1) {
                layer->flip(true);
            } else {
                layer->setPosition(QPointF(layer->getPosition().x() * sx, layer->getPosition().y() * sy));
                layer->resize(sx, sy);
            }
        }
        layers()->activeLayerByPermanentIndex(unsigned(active));
        // A quarter turn swaps the sides; `size` still holds the canvas as it was before the turn.
        if (kind == 0)
            canvas()->reSizeCanvas(size.height(), size.width(), true);
    }
    // A selection change: the selection records its state, and the hook installed in
    // the test case records the undo step, as the main program does.
    void selectionStep()
    {
        const QSize size = canvasSize();
        // Two of the five values add a mask, so that happens twice as often as each of the other
        // changes.
        switch (uniform(0, 4)) {
        case 0:
        case 1: {
            const int w = uniform(2, size.width()), h = uniform(2, size.height());
            const std::vector<unsigned char> mask(size_t(w) * h, quint8(uniform(100, 255)));
            selection()->mode = uniform(0, 2);
            // The mask may reach past the right or bottom edge of the canvas, since its offset is
            // drawn independently of its size.
            selection()->addMask(mask.data(), w, h, uniform(0, size.width() - 2), uniform(0, size.height() - 2));
            break;
        }
        case 2:
            selection()->inverse();
            break;
        case 3:
            selection()->selectAll();
            break;
        default:
            selection()->deselect();
            break;
        }
    }

    // One random step, chosen by weight among those that apply; returns its name.
    QString randomStep()
    {
        struct Kind {
            int weight;
            QString name;
            std::function<bool()> run; // false when the step does not apply now
        };
        // Turns a step that needs a layer into a `run` function. Everything is captured by value,
        // because the parameters are gone by the time the function is called.
        auto withMask = [this](bool mask, void (TestKelvUndoExact::*step)(KelvLayer *)) {
            return [this, mask, step] {
                KelvLayer *layer = layerWithMask(mask);
                if (layer)
                    (this->*step)(layer);
                return layer != nullptr;
            };
        };
        auto canvas = [this](int kind) {
            return [this, kind] {
                canvasStep(kind);
                return true;
            };
        };
        const int count = layers()->getLayerCount();
        // The count checks keep the document between one and four layers. When a check fails, &&
        // skips the step and `run` returns false; otherwise the comma runs the step and yields
        // true.
        const std::vector<Kind> kinds{
            {30, "filter", [this] { return filterStep(anyLayer()), true; }},
            {8, "pixels", [this] { return pixelStep(), true; }},
            {5, "add layer", [this, count] { return count < 4 && (addLayerStep(), true); }},
            {4, "reorder", [this, count] { return count > 1 && (reorderStep(), true); }},
            {4, "place", [this] { return placeStep(), true; }},
            {4, "delete layer", [this, count] { return count > 1 && (deleteLayerStep(), true); }},
            {4, "mask create", withMask(false, &TestKelvUndoExact::maskCreateStep)},
            {4, "mask invert", withMask(true, &TestKelvUndoExact::maskInvertStep)},
            {6, "mask edit", withMask(true, &TestKelvUndoExact::maskEditStep)},
            {4, "rotate", canvas(0)},
            {4, "flip", canvas(1)},
            {3, "resize", canvas(2)},
            {20, "selection", [this] { return selectionStep(), true; }},
        };
        int total = 0;
        for (const Kind &kind : kinds)
            total += kind.weight;
        // The weights add up to 100. A pick of 40 goes 40 - 30 = 10, 10 - 8 = 2, 2 - 5 = -3 and
        // lands on "add layer". A step that does not apply leads to a new draw, and the loop ends
        // because some steps, such as the filter, always apply.
        for (;;) {
            int pick = uniform(0, total - 1);
            for (const Kind &kind : kinds) {
                if ((pick -= kind.weight) < 0) {
                    if (kind.run())
                        return kind.name;
                    break;
                }
            }
        }
    }

    // Memos leave memory: the shortage answer of a one-layer document, or else each
    // memo that can swap, as that answer would.
    void forceShortage()
    {
        if (layers()->getLayerCount() == 1) {
            // Asks for 2^40 bytes, far more than the history of such a small document holds.
            emit KelvMemory::getInstance()->memoryNotEnough(qint64(1) << 40);
        } else {
            for (KelvHistoryMemo *memo : history()->getMemos())
                memo->swapToDisk();
        }
        // Adds 1 for each memo on disk. One that stays there is counted again at the next
        // shortage, so the sum only tells whether swapping happened at all.
        for (KelvHistoryMemo *memo : history()->getMemos())
            m_swappedOut += memo->isInDisk();
    }

    // Undoes (or redoes) `count` steps, all when -1, each checked against the state
    // before (or after) it; `at` is the index of the current state and moves along.
    bool stepChecked(const QList<QStringList> &states, const QStringList &names, int &at, int count, bool forward)
    {
        // n counts up from 0 and never meets -1, so that count runs until the history has no more
        // steps. A positive count also stops early at the end of the history, which is not a
        // failure.
        for (int n = 0; n != count && (forward ? history()->isRedoAble() : history()->isUndoAble()); ++n) {
            forward ? history()->stepForward() : history()->stepBackward();
            at += forward ? 1 : -1;
            // `at` has already moved, so it names the expected state. The range is checked first
            // because states[at] must not be read outside the list.
            if (at < 0 || at >= states.size() || state() != states[at]) {
                // names[i] is the step between states[i - 1] and states[i]. Going from 5 back to 4
                // undoes step 5, and going forward to 5 redoes it.
                const int step = forward ? at : at + 1;
                qWarning() << (forward ? "redo" : "undo") << "of step" << step << names.value(step) << "gave"
                           << state() << "instead of" << states.value(at);
                return false;
            }
        }
        return true;
    }
    bool undoChecked(const QList<QStringList> &states, const QStringList &names, int &at, int count)
    {
        return stepChecked(states, names, at, count, false);
    }
    bool redoChecked(const QList<QStringList> &states, const QStringList &names, int &at, int count)
    {
        return stepChecked(states, names, at, count, true);
    }

    void openDocument()
    {
        m_fixture->open(KelvGLTest::patternImage(20, 14));
        canvas()->setSelection(selection()); // a new canvas size resizes it
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_swapFolder.install());
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY2(KelvFilterFixture::invert(), "the test filter plug-in did not load");
        // The hook sees every selection, so it ignores those of other documents and calls made
        // while no document is open. `previous` is handed on to the memo as the state to return
        // to.
        KelvSelection::setStateRecordedHook([this](KelvSelection *changed, int previous) {
            if (m_fixture && m_fixture->document() && changed == selection())
                record(new KelvSelectionMemo(document(), previous));
        });
    }
    // The hook captures this object, so it has to be removed while the object still exists.
    void cleanupTestCase() { KelvSelection::setStateRecordedHook({}); }
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        m_fixture = std::make_unique<KelvFilterFixture>();
    }
    void cleanup()
    {
        // Runs after a failed case too, so a simulated shortage does not reach the next one.
        KelvSystemMemory::getInstance()->setProvider({});
        m_fixture.reset();
        QCoreApplication::processEvents();
        // The fixture and its history are gone by now, so no memo may have left a swap file
        // behind.
        QVERIFY(swapFiles().isEmpty());
        m_dir.reset();
    }

    void randomStepsUndoAndRedoExactly_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 7u, 23u, 101u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void randomStepsUndoAndRedoExactly()
    {
        QFETCH(unsigned, seed);
        m_random.seed(seed);
        m_swappedOut = 0;
        openDocument();
        // states[0] is the document as opened and states[i] the one after step i; `names` runs in
        // parallel.
        QList<QStringList> states{state()};
        QStringList names{"start"};
        int at = 0;
        for (int step = 1; step <= 200; ++step) {
            const QString name = randomStep();
            // After an undo, a new step ends the old redo branch, and the lists drop the same
            // entries. With at = 7, entries 0 to 7 stay and the new state becomes number 8.
            states = states.mid(0, at + 1);
            names = names.mid(0, at + 1);
            states << state();
            names << name;
            ++at;
            // Steps 100 and 200 are also multiples of 25, so there the full undo comes straight
            // after the shortage and has to read swapped memos back.
            if (step % 20 == 0)
                forceShortage();
            if (step % 25 == 0) {
                // Back to the oldest step the history keeps, and forward to the newest.
                QVERIFY(undoChecked(states, names, at, -1));
                // The history's own position is 0 after a full undo, while `at` may be higher if
                // the oldest steps are no longer kept.
                QCOMPARE(history()->getCurrent(), 0);
                QVERIFY(redoChecked(states, names, at, -1));
                QCOMPARE(at, int(states.size()) - 1);
                QVERIFY(!history()->isRedoAble());
            } else if (uniform(0, 99) < 6) {
                // Now and then a few steps back (and some forward again) before going on.
                const int back = uniform(1, 3);
                QVERIFY(undoChecked(states, names, at, back));
                // Going forward fewer steps than back leaves redo steps open, and the next random
                // step then has to discard them.
                QVERIFY(redoChecked(states, names, at, uniform(0, back)));
            }
        }
        // Without this, the case could pass with no memo ever having been on disk.
        QVERIFY(m_swappedOut > 0);
        QVERIFY(m_fixture->messages().isEmpty());
    }

    // With the machine short of memory, every allocation of a step asks for the
    // history to be cleared: it goes once the step is over, and the document is the
    // one the step made.
    void machineShortDuringUndoAndRedo_data()
    {
        QTest::addColumn<bool>("redo");
        QTest::newRow("undo") << false;
        QTest::newRow("redo") << true;
    }
    void machineShortDuringUndoAndRedo()
    {
        QFETCH(bool, redo);
        m_random.seed(5);
        openDocument();
        addLayerStep();
        QList<QStringList> states{state()};
        // Six steps alternate between the two layers, giving states[0] to states[6]. Adding the
        // second layer is a step as well, but it comes before the first snapshot.
        for (int i = 0; i < 6; ++i) {
            filterStep(raster(i % 2));
            states << state();
        }
        // Two undos lead from state 6 to state 4, so the redo tested below ends at state 5, the
        // same as the undo from state 6 in the other row.
        if (redo) {
            history()->stepBackward();
            history()->stepBackward();
            QCOMPARE(state(), states[4]);
        }
        // Reports 8 GiB in total with 100 MiB free. It is installed only now, so the steps above
        // were recorded under normal conditions.
        KelvSystemMemory::getInstance()->setProvider([] {
            KelvMemoryStatus status;
            status.totalPhysical = status.totalVirtual = qint64(8) << 30;
            status.availablePhysical = status.availableVirtual = qint64(100) << 20;
            return status;
        });
        redo ? history()->stepForward() : history()->stepBackward();
        QCOMPARE(state(), states[5]);
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(document()->getLastMemo(), nullptr);
        QVERIFY(!history()->isUndoAble() && !history()->isRedoAble());
        // Ends the shortage; the steps that follow need a history that is kept.
        KelvSystemMemory::getInstance()->setProvider({});

        // The next steps record and undo as on a new document.
        const QStringList now = state();
        filterStep(raster(0));
        history()->stepBackward();
        QCOMPARE(state(), now);
        QVERIFY(m_fixture->messages().isEmpty());
    }

    // Undo and Redo of selection edits draw the document again at once, and refresh the
    // actions for the document the edits belong to, also while another one is current.
    void selectionEditsRedrawTheirDocument()
    {
        openDocument();
        document()->enterSelectionEditingMode();
        KelvSelectionEditHistory *edits = document()->getSelectionEditHistory();
        KelvChannel *channel = document()->getChannelSelectionForEditing();
        // Clears every second byte, so the inverted channel differs visibly from the original.
        for (qint64 i = 0; i < channel->byteSize(); i += 2)
            channel->getData()[i] = 0;
        channel->update();
        canvas()->Render(document());
        const QImage before = canvas()->toQimage();

        KelvContext other;
        KelvContextManager *documents = KelvContextManager::getInstance();
        documents->addContext(&other);
        documents->setCurrentContext(documents->indexOfContext(&other));
        // Also runs when a check returns early. It is declared after `other`, so it runs before
        // that context is destroyed and the manager is not left with a dangling pointer.
        const auto currentAgain = qScopeGuard([&] {
            documents->setCurrentContext(documents->indexOfContext(document()));
            documents->removeContext(&other);
        });
        QAction *undo = KelvActionManager::getInstance()->getActionByName("Undo");
        QAction *redo = KelvActionManager::getInstance()->getActionByName("Redo");

        edits->pushNewMemo(new KelvLayerMaskInvertMemo(document(), 0));
        channel->invert();
        // The other document is current here, yet the actions must already show the edit just
        // pushed for this one.
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        documents->setCurrentContext(documents->indexOfContext(document()));
        canvas()->Render(document());
        const QImage inverted = canvas()->toQimage();
        QVERIFY(inverted != before);
        documents->setCurrentContext(documents->indexOfContext(&other));

        edits->undo();
        QVERIFY(!undo->isEnabled() && redo->isEnabled());
        documents->setCurrentContext(documents->indexOfContext(document()));
        // There is no Render() between undo() and this read, so the picture matches only if the
        // undo drew the document itself.
        QCOMPARE(canvas()->toQimage(), before);
        edits->redo();
        QCOMPARE(canvas()->toQimage(), inverted);
    }

    // A step of the history refreshes the histogram while its panel is shown.
    void historyStepsRefreshTheHistogram()
    {
        openDocument();
        filterStep(raster(0));
        KelvGlobalSettings::getInstance()->setHistogramVisible(true);
        // The setting belongs to a shared instance, so it is switched back even when a check below
        // fails.
        const auto hidden = qScopeGuard([] { KelvGlobalSettings::getInstance()->setHistogramVisible(false); });
        // Created after the filter step, so only the two history steps are counted, each with
        // exactly one update.
        QSignalSpy histogram(canvas(), &KelvCanvas::histogramUpdated);
        history()->stepBackward();
        QCOMPARE(histogram.size(), 1);
        history()->stepForward();
        QCOMPARE(histogram.size(), 2);
    }
};

QTEST_MAIN(TestKelvUndoExact)
#include "tst_kelvundoexact.moc"
