/*
 * These tests drive the undo list of a document and the memos stored in it. Small stub memos check
 * the rules of the list itself: trimming, redo removal, positions and pending filter steps. Real
 * memos are recorded before a change and then undone twice, which must give the old state and then
 * the new one, because undoing exchanges what is stored with what the document holds. Layers are
 * compared through a text description that includes checksums of pixels and masks. Other tests
 * check the memory each owner books and what is given up in a shortage. Each test starts with an
 * empty document that has been made current.
 */
#include "KelvBlockedSparseChannel.h"
#include "KelvBlockedSparsePicture.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvLayerMaskCreateOrRemoveMemo.h"
#include "KelvLayerMaskFullMemo.h"
#include "KelvLayerMaskInvertMemo.h"
#include "KelvLayerMaskMemo.h"
#include "KelvLayerModifyMemo.h"
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvMemoLayerListChange.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureModifyMemo.h"
#include "KelvSelection.h"
#include "KelvSparseModifyMemo.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// A step that only carries a type and a layer, for the list rules.
class ListMemo : public KelvHistoryMemo
{
public:
    ListMemo(KelvContext *context, int type, int layer)
        : KelvHistoryMemo(context, type, QString())
        , m_layer(layer)
    {
    }
    int getLayerIndex() override { return m_layer; }
    // Touches nothing in the document, so a test with these memos sees only how the list moves its
    // positions.
    KelvHistoryMemo *undo() override { return nullptr; }
    // Only a stub of type PictureModify counts as a full copy, and only for its own layer; this
    // answer and the type are what the trimming rules have to go by.
    bool hasFullLayer(int layer) override { return getType() == PictureModify && layer == m_layer; }

private:
    int m_layer;
};

// A filter step: its undo applies the filter again, here "add amount to every byte".
class AddFilterMemo : public KelvHistoryMemo
{
public:
    AddFilterMemo(KelvContext *context, int layer, int amount)
        : KelvHistoryMemo(context, Param, QString("Apply Filter:Add"))
        , m_layer(layer)
        , m_amount(amount)
    {
    }
    int getLayerIndex() override { return m_layer; }
    // Going back over a filter cannot subtract it. The history restores the last full copy and
    // calls this for the filters that should remain, so the name means replay here.
    KelvHistoryMemo *undo() override
    {
        // This two-argument call reaches the base class's function that finds a layer; the builder
        // of the same name further down takes a name, a size and a seed.
        apply(rasterLayer(m_layer, true), m_amount);
        return nullptr;
    }
    // Static, so a test applies the filter the first time through the same code that replays it
    // later. The sum wraps at 256: 250 with an amount of 10 becomes 4.
    static void apply(KelvLayer *layer, int amount)
    {
        KelvPictureHost *host = layer->getPictureHost();
        for (qint64 i = 0; i < host->byteSize(); ++i)
            host->getData()[i] = quint8(host->getData()[i] + amount);
        layer->setLatestPlace(0);
        layer->refresh();
    }

private:
    int m_layer;
    int m_amount;
};

// Fills the picture with a pattern that depends on the seed, so layers of equal size still differ.
// With seed 2, byte 40 is 282 & 255 = 26.
KelvLayer *rasterLayer(const QString &name, int width, int height, int seed)
{
    auto *layer = new KelvLayer(name);
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), 4);
    for (qint64 i = 0; i < host->byteSize(); ++i)
        host->getData()[i] = quint8((i * 7 + seed) & 255);
    layer->setKelvPictureHost(host);
    return layer;
}

// Puts the undoable state of the layers into one line of text, from bottom index to top. Pixels
// and masks are reduced to 16-bit checksums, which keeps a failed comparison short enough to read.
QString describe(KelvContext *context)
{
    QStringList parts;
    KelvLayerManager *manager = context->getLayerManager();
    for (KelvLayerBase *layer : manager->getLayers()) {
        // The chained arg() calls fill the lowest marker left, so a layer name containing
        // something like %2 would be filled in by a later call. The names used in these tests have
        // no percent sign.
        QString text = QString("%1#%2@%3,%4 a%5 v%6 m%7 %8x%9")
                           .arg(layer->getLayerName())
                           .arg(layer->getPermanentIndex())
                           .arg(layer->getPosition().x())
                           .arg(layer->getPosition().y())
                           .arg(layer->getAlpha())
                           .arg(layer->isVisible())
                           .arg(layer->getBlendMode())
                           .arg(layer->getWidth())
                           .arg(layer->getHeight());
        if (KelvPictureHost *host = layer->getPictureHost())
            text += " px" + QString::number(qChecksum(QByteArrayView(host->getData(), host->byteSize())));
        // The mask part appears only when a mask exists, so creating or removing one changes the
        // text even if the pixels stay the same.
        if (auto *raster = qobject_cast<KelvLayer *>(layer); raster && raster->getLayerMask())
            text += " mask" + QString::number(qChecksum(QByteArrayView(raster->getLayerMask()->getData(),
                                                                        raster->getLayerMask()->byteSize())));
        parts << text;
    }
    // The active layer is left out: undoing a step makes that step's layer active.
    return parts.join(" | ");
}

// Encodes each memo as type * 10 + layer, so type 7 on layer 9 gives 79. A layer index below zero
// counts as 0, and an index of 10 or more would run into the next type.
QList<int> types(KelvHistory *history)
{
    QList<int> list;
    for (KelvHistoryMemo *memo : history->getMemos())
        list << memo->getType() * 10 + qMax(0, memo->getLayerIndex());
    return list;
}

} // namespace

class TestKelvHistory : public QObject
{
    Q_OBJECT

private:
    KelvHistory *history() { return m_context->getHistory(); }
    KelvLayerManager *layers() { return m_context->getLayerManager(); }
    // Finds a layer by its place in the list, which changes when layers are moved or deleted;
    // memos are given the permanent index instead. The result is null for a layer that is not a
    // KelvLayer.
    KelvLayer *layer(int i) { return qobject_cast<KelvLayer *>(layers()->getLayer(i)); }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        m_context = std::make_unique<KelvContext>();
        // The manager keeps a plain pointer and the test object owns the document. Making it
        // current comes after adding, since the index is known only then.
        KelvContextManager::getInstance()->addContext(m_context.get());
        KelvContextManager::getInstance()->setCurrentContext(
            KelvContextManager::getInstance()->indexOfContext(m_context.get()));
    }
    void cleanup()
    {
        // The document goes before the directory, the reverse of the order in init().
        m_context.reset();
        m_dir.reset();
    }

    void trimmingKeepsFourFullCopies_data()
    {
        // Each entry: type * 10 + layer. 0x = full picture, 1x = filter, 3x = selection.
        QTest::addColumn<QList<int>>("before");
        // In the first row the copies stand at 0, 3, 5 and 7. The oldest belongs to layer 1, whose
        // next step that is not a filter on it is at 5, so entries 0 to 4 go, layer 2's steps
        // among them.
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("up to the next step of the oldest copy's layer")
            << QList<int>{1, 11, 30, 2, 12, 1, 11, 1} << QList<int>{1, 11, 1, 30};
        // Layer 1 has nothing after its copy, so only that entry goes. In the row after this one
        // the two filters behind the copy go too, because without the copy they have nothing to be
        // replayed on.
        QTest::newRow("no further step of that layer") << QList<int>{1, 2, 2, 2} << QList<int>{2, 2, 2, 30};
        QTest::newRow("the copy goes with the filters built on it")
            << QList<int>{1, 11, 11, 2, 12, 2, 2} << QList<int>{2, 12, 2, 2, 30};
        // One copy fewer than in the other rows: nothing is removed and the selection step is
        // simply appended.
        QTest::newRow("three copies are kept") << QList<int>{1, 2, 2} << QList<int>{1, 2, 2, 30};
    }
    void trimmingKeepsFourFullCopies()
    {
        QFETCH(QList<int>, before);
        for (int code : before)
            history()->pushNewMemo(new ListMemo(m_context.get(), code / 10, code % 10));
        // A step that is no full copy itself, pushed last so that the same kind of step ends the
        // list in each row.
        history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::Selection, 0));
        QTEST(types(history()), "after");
        // Current is the number of steps in effect, backward the index of the step to undo next,
        // and forward the index to redo next or -1. All three must fit the list after its front
        // was cut off.
        QCOMPARE(history()->getCurrent(), history()->getMemoCount());
        QCOMPARE(history()->getBackward(), history()->getMemoCount() - 1);
        QCOMPARE(history()->getForward(), -1);
    }

    void pushingClearsTheRedoPart()
    {
        for (int i = 0; i < 3; ++i)
            history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::LayerModify, i));
        history()->stepBackward();
        history()->stepBackward();
        QCOMPARE(history()->getCurrent(), 1);
        QVERIFY(history()->isRedoAble());
        history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::LayerModify, 9));
        // Steps 70, 71 and 72 with two undone leave only the first in effect, so the push removes
        // 71 and 72 before adding 79.
        QCOMPARE(types(history()), (QList<int>{70, 79}));
        QVERIFY(!history()->isRedoAble());
    }

    void filterStepsReplayExactly()
    {
        layers()->addLayer(rasterLayer("L", 5, 3, 0), false);
        KelvLayer *l = layer(0);
        const int id = l->getPermanentIndex();
        // One byte is enough to follow the filter, which adds the same amount to all of them. With
        // seed 0 the byte starts at 0.
        auto value = [l] { return int(l->getPictureHost()->getData()[0]); };
        const int start = value();
        // Three filters: a full copy before the first, each filter's step pending until
        // the next one is applied.
        history()->pushNewMemo(new KelvPictureModifyMemo(m_context.get(), l->getPictureHost(), id, false));
        for (int amount : {1, 2, 3}) {
            if (KelvHistoryMemo *pending = m_context->getLastMemo()) {
                // Taken off the document before it goes to the list, so the same memo is not held
                // in two places.
                m_context->setLastMemo(nullptr);
                history()->pushNewMemo(pending);
            }
            AddFilterMemo::apply(l, amount);
            // The newest filter stays outside the list until something needs it there. After the
            // loop the list holds the copy and the steps for 1 and 2, while the step for 3 is
            // pending.
            m_context->setLastMemo(new AddFilterMemo(m_context.get(), id, amount));
        }
        QCOMPARE(value(), start + 6);
        struct Expect {
            // After the value and the number of memos, the last three fields are compared with
            // getCurrent(), getBackward() and getForward().
            int value, count, c, b, f;
        };
        // A failing QCOMPARE inside the lambda returns from the lambda only, so the test goes on
        // with the next step and can report further failures.
        auto check = [&](const Expect &e) {
            QCOMPARE(value(), start + e.value);
            QCOMPARE(history()->getMemoCount(), e.count);
            QCOMPARE(history()->getCurrent(), e.c);
            QCOMPARE(history()->getBackward(), e.b);
            QCOMPARE(history()->getForward(), e.f);
        };
        history()->stepBackward();
        // The pending step has joined the list, which makes four entries. The value is the copy
        // plus 1 and 2; only the filter with 3 is left out.
        check({3, 4, 3, 1, 3});
        history()->stepBackward();
        // Again the full copy is restored, and now only the filter with 1 is replayed on it.
        check({1, 4, 2, 0, 2});
        history()->stepBackward();
        // Back at the untouched picture. The copy has left the list, as the picture itself now
        // holds those pixels, so three filter steps remain and the first of them is next to redo.
        check({0, 3, 0, -1, 0});
        QCOMPARE(history()->getMemos()[0]->getType(), int(KelvHistoryMemo::Param));
        history()->stepForward();
        // The first redo puts a full copy back at the front before it applies the filter, so the
        // count returns to 4 and undo has a base again.
        check({1, 4, 2, 0, 2});
        QCOMPARE(history()->getMemos()[0]->getType(), int(KelvHistoryMemo::PictureModify));
        history()->stepForward();
        check({3, 4, 3, 1, 3});
        history()->stepForward();
        // Redoing the last filter takes its memo out of the list and makes it pending, as it was
        // before the first undo. That leaves three entries, and forward points past the end.
        check({6, 3, 3, 2, 4});
        QVERIFY(!history()->isRedoAble());
        QVERIFY(m_context->getLastMemo()); // the newest filter step is pending again
    }

    void swapStepAfterFilterSkipsIt()
    {
        layers()->addLayer(rasterLayer("L", 2, 2, 0), false);
        history()->pushNewMemo(new KelvPictureModifyMemo(m_context.get(), layer(0)->getPictureHost(), 0, false));
        history()->pushNewMemo(new AddFilterMemo(m_context.get(), 0, 1));
        history()->pushNewMemo(new KelvLayerModifyMemo(m_context.get(), 0, layer(0)));
        history()->stepBackward();
        // The layer step at index 2 is undone, which leaves two steps in effect. The next undo
        // concerns the filter at 1, but it has to start from the full copy, so backward skips to
        // 0.
        QCOMPARE(history()->getCurrent(), 2);
        QCOMPARE(history()->getBackward(), 0);
    }

    // A step recorded, undone or redone changes the document; the pending filter step put
    // into the list (as a tool chosen after a filter does) and a cleared list do not.
    void onlyChangesMarkTheDocument()
    {
        // Clears the mark and confirms that it is gone, so that each check below depends only on
        // the single call made after it.
        auto unmarked = [this] {
            m_context->setSaveAble(false);
            return !m_context->isSaveAble();
        };
        QVERIFY(unmarked());
        m_context->setLastMemo(new ListMemo(m_context.get(), KelvHistoryMemo::Param, 0));
        history()->pushPendingMemo();
        // 10 stands for a filter step on layer 0: the pending memo has arrived in the list.
        QCOMPARE(types(history()), QList<int>{10});
        QVERIFY(!m_context->getLastMemo());
        QVERIFY(!m_context->isSaveAble());
        history()->pushPendingMemo(); // none pending: nothing happens
        QCOMPARE(history()->getMemoCount(), 1);

        history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::LayerModify, 0));
        QVERIFY(m_context->isSaveAble());
        QVERIFY(unmarked());
        history()->stepBackward();
        QVERIFY(m_context->isSaveAble());
        QVERIFY(unmarked());
        history()->stepForward();
        QVERIFY(m_context->isSaveAble());
        QVERIFY(unmarked());
        history()->clearHistory();
        QVERIFY(!m_context->isSaveAble());
        // The selection edited as a mask and left again, nothing painted into it.
        m_context->setSelection(new KelvSelection(nullptr, 4, 4));
        m_context->enterSelectionEditingMode();
        QVERIFY(m_context->isEditingSelection());
        m_context->exitSelectionEditingMode();
        QVERIFY(!m_context->isEditingSelection());
        QVERIFY(!m_context->isSaveAble());
    }

    void sequenceLength()
    {
        QCOMPARE(history()->getSequenceLength(0), -1);
        history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::PictureModify, 0));
        for (int i = 0; i < 11; ++i)
            history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::Param, 0));
        // Counts the filter steps that follow the layer's full copy, eleven here. A layer without
        // any copy gives -1, which differs from a copy with no filters behind it.
        QCOMPARE(history()->getSequenceLength(0), 11);
        QCOMPARE(history()->getSequenceLength(1), -1);
        QCOMPARE(history()->getLatestMemo(0), history()->getMemos().last());
    }

    void undoingRefusesASecondStep()
    {
        history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::LayerModify, 0));
        QStringList messages;
        // Collects messages and answers them with Ok, so no dialog waits for a click. The handler
        // refers to a local list and must be taken out again before that list goes.
        KelvMessageSink::getInstance()->setMessageHandler([&](const KelvMessageSink::Message &m) {
            messages << m.title + ": " + m.text;
            return QMessageBox::Ok;
        });
        m_context->setUndoing(true, nullptr);
        history()->stepBackward();
        // Switched off before the checks, because a failing one leaves the function at once and
        // the flag would stay on for the cleanup.
        m_context->setUndoing(false, nullptr);
        KelvMessageSink::getInstance()->setMessageHandler({});
        QCOMPARE(messages, QStringList{"Error: System is undoing, please wait!"});
        QCOMPARE(history()->getCurrent(), 1);
    }

    void exchangeTwiceIsTheIdentity_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sparse pixels") << 0;
        QTest::newRow("blocked pixels") << 1;
        QTest::newRow("layer list") << 2;
        QTest::newRow("canvas and layers") << 3;
        QTest::newRow("layer properties") << 4;
        QTest::newRow("mask rectangle") << 5;
        QTest::newRow("mask create") << 6;
        QTest::newRow("mask invert") << 7;
        QTest::newRow("whole mask") << 8;
    }
    void exchangeTwiceIsTheIdentity()
    {
        QFETCH(int, kind);
        layers()->addLayer(rasterLayer("A", 6, 4, 1), false);
        layers()->addLayer(rasterLayer("B", 5, 5, 2), false);
        KelvLayer *b = layer(1);
        const int id = b->getPermanentIndex();
        // These kinds change an existing mask. Kind 6 records the creation of one and has to start
        // without it.
        if (kind == 5 || kind == 7 || kind == 8)
            b->createLayerMask();

        // Record the step, then make the change it records.
        std::unique_ptr<KelvHistoryMemo> memo;
        std::function<void()> change;
        switch (kind) {
        case 0: {
            auto *sparse = new KelvSparsePicture(5, 5, 4);
            // One pixel at column 2, row 3. In a picture 5 wide with 4 bytes per pixel it starts
            // at byte (3 * 5 + 2) * 4 = 68, which is where the old value is read and the new one
            // written.
            sparse->getData8bit()->push_back({packPosition(2, 3), 0});
            memcpy(&sparse->getData8bit()->back().pixel, b->getPictureHost()->getData() + (3 * 5 + 2) * 4, 4);
            memo = std::make_unique<KelvSparseModifyMemo>(m_context.get(), sparse, id);
            change = [b] { memset(b->getPictureHost()->getData() + (3 * 5 + 2) * 4, 0xEE, 4); };
            break;
        }
        case 1:
            memo = std::make_unique<KelvSparseModifyMemo>(
                m_context.get(), new KelvBlockedSparsePicture(QRect(1, 1, 3, 2), b->getPictureHost()), id);
            // Overwrites three pixels of row 1 from column 1 on. They lie inside the recorded area
            // of 3 by 2 pixels; anything outside it would not come back.
            change = [b] { memset(b->getPictureHost()->getData() + (1 * 5 + 1) * 4, 0x11, 12); };
            break;
        case 2:
            memo = std::make_unique<KelvMemoLayerListChange>(m_context.get(), layers());
            // The last argument is false because the step is recorded by hand here; otherwise the
            // manager would add one of its own to the history.
            change = [this] { layers()->moveLayer(layer(0), 1, false); };
            break;
        case 3:
            memo = std::make_unique<KelvMemoCanvasAndLayersChange>(m_context.get());
            change = [this] {
                for (int i = 0; i < 2; ++i) {
                    KelvLayer *l = layer(i);
                    KelvPictureHost *old = l->getPictureHost();
                    auto *bigger = new KelvPictureHost(unsigned(old->getWidth() * 2), 3, 4);
                    memset(bigger->getData(), 0x42 + i, size_t(bigger->byteSize()));
                    l->setKelvPictureHost(bigger);
                    l->setPosition(QPointF(7, -2));
                    // Setting a new picture does not free the old one, so the caller deletes it,
                    // and only after the layer has stopped using it.
                    delete old;
                }
            };
            break;
        case 4:
            memo = std::make_unique<KelvLayerModifyMemo>(m_context.get(), 0, b);
            change = [b] {
                b->setPosition(QPointF(3, 4));
                b->setAlpha(0.5f);
                b->setLayerName("renamed");
                b->setVisible(false);
                b->setBlendMode(30);
            };
            break;
        case 5:
            memo = std::make_unique<KelvLayerMaskMemo>(
                m_context.get(), new KelvBlockedSparseChannel(QRect(0, 1, 4, 3), b->getLayerMask()), id);
            // The four bytes changed have to lie inside the recorded rectangle, or undoing would
            // leave some of them at the new value.
            change = [b] { memset(b->getLayerMask()->getData() + 8, 0x10, 4); };
            break;
        case 6:
            memo = std::make_unique<KelvLayerMaskCreateOrRemoveMemo>(m_context.get(), id);
            change = [b] { b->createLayerMask(); };
            break;
        case 7:
            memo = std::make_unique<KelvLayerMaskInvertMemo>(m_context.get(), id);
            change = [b] { b->getLayerMask()->invert(); };
            break;
        case 8:
            memo = std::make_unique<KelvLayerMaskFullMemo>(m_context.get(), id);
            change = [b] { memset(b->getLayerMask()->getData(), 3, 16); };
            break;
        }
        const QString before = describe(m_context.get());
        change();
        const QString after = describe(m_context.get());
        // Guards the comparisons that follow: with a change that had no effect they would hold for
        // a memo that does nothing.
        QVERIFY(before != after);
        // The first undo brings back the old state and keeps the new one; the second exchanges
        // them again, which is how these memos serve for redo too.
        memo->undo();
        QCOMPARE(describe(m_context.get()), before);
        memo->undo();
        QCOMPARE(describe(m_context.get()), after);
        // An exchange must not leave the document marked as undoing, or the next step would be
        // refused.
        QVERIFY(!m_context->isUndoing());
    }

    // The memos that own a mask, a point list or a whole mask's bytes book them with the
    // budget while they own them; a blocked picture books its own buffer once.
    void memosBookWhatTheyOwn()
    {
        layers()->addLayer(rasterLayer("A", 9, 7, 1), false);
        KelvLayer *a = layer(0);
        const int id = a->getPermanentIndex();
        KelvMemory *memory = KelvMemory::getInstance();
        // Measured after the layer was added, so the layer's own pixels are part of the base and
        // booked() shows only what comes later.
        const qint64 before = memory->getUsed();
        auto booked = [&] { return memory->getUsed() - before; };

        auto *points = new KelvSparsePicture(9, 7, 4);
        for (int i = 0; i < 5; ++i)
            points->getData8bit()->push_back({packPosition(i, 1), 0});
        auto sparse = std::make_unique<KelvSparseModifyMemo>(m_context.get(), points, id);
        // Five points are booked by the size of their records, coordinate and pixel together, not
        // by the size of the picture.
        QCOMPARE(sparse->memoryTaken(), qint64(5 * sizeof(CoordPixel8bit)));
        QCOMPARE(booked(), sparse->memoryTaken());
        sparse.reset();
        QCOMPARE(booked(), 0);
        auto blocked = std::make_unique<KelvSparseModifyMemo>(
            m_context.get(), new KelvBlockedSparsePicture(QRect(0, 0, 3, 2), a->getPictureHost()), id);
        // 3 by 2 pixels of 4 bytes are 24 bytes. They must not appear a second time through the
        // memo that holds the picture.
        QCOMPARE(booked(), qint64(3 * 2 * 4));
        blocked.reset();
        QCOMPARE(booked(), 0);

        auto create = std::make_unique<KelvLayerMaskCreateOrRemoveMemo>(m_context.get(), id);
        QCOMPARE(create->memoryTaken(), 0);
        a->createLayerMask();
        const qint64 maskBytes = a->getLayerMask()->byteSize();
        QCOMPARE(booked(), 0); // the layer's own mask
        create->undo();
        QCOMPARE(create->memoryTaken(), maskBytes);
        // Undoing moved the mask from the layer into the memo, and the booking begins with that
        // change of owner.
        QCOMPARE(booked(), maskBytes);
        {
            KelvLayerMaskFullMemo full(m_context.get(), id); // no mask now: nothing saved
            QCOMPARE(booked(), maskBytes);
        }
        create->undo();
        // The mask is back with the layer, so the memo has nothing to book.
        QCOMPARE(booked(), 0);
        {
            KelvLayerMaskFullMemo full(m_context.get(), id);
            QCOMPARE(full.memoryTaken(), maskBytes);
            QCOMPARE(booked(), maskBytes);
            full.undo();
            // The exchange swaps two masks of the same size, so the amount booked stays the same.
            QCOMPARE(booked(), maskBytes);
        }
        QCOMPARE(booked(), 0);
        create->undo();
        QCOMPARE(booked(), maskBytes); // held again, until the memo goes
        create.reset();
        QCOMPARE(booked(), 0);
    }

    void layerPropertiesAreNormalised()
    {
        layers()->addLayer(rasterLayer("A", 2, 2, 0), false);
        KelvLayerModifyMemo memo(m_context.get(), 0, layer(0));
        // A copy of the stored record; the changes take effect only when setRecord() writes it
        // back.
        KelvLayerModifyMemo::Record record = memo.getRecords().first();
        record.position = QPointF(10.6, 3.2);
        record.opacity = 1.5f;
        memo.setRecord(0, record);
        memo.undo();
        // Applying the record rounds the position to whole pixels, 10.6 to 11 and 3.2 to 3, and
        // limits the opacity of 1.5 to 1.
        QCOMPARE(layer(0)->getPosition(), QPointF(11, 3));
        QCOMPARE(layer(0)->getAlpha(), 1.0f);
        QCOMPARE(memo.getLayerIndex(), layer(0)->getPermanentIndex());
    }

    void maskMemosWithoutMask()
    {
        layers()->addLayer(rasterLayer("A", 2, 2, 0), false);
        KelvLayerMaskFullMemo full(m_context.get(), layer(0)->getPermanentIndex());
        layer(0)->createLayerMask();
        const QString before = describe(m_context.get());
        full.undo(); // recorded without a mask: nothing
        QCOMPARE(describe(m_context.get()), before);

        // Create-or-remove recorded before creating: undo detaches and holds the same mask.
        layer(0)->removeLayerMask();
        KelvLayerMaskCreateOrRemoveMemo create(m_context.get(), layer(0)->getPermanentIndex());
        layer(0)->createLayerMask();
        KelvLayerMask *mask = layer(0)->getLayerMask();
        create.undo();
        QCOMPARE(layer(0)->getLayerMask(), nullptr);
        // The memo holds the very mask that the layer had, not a copy, so the second undo can hand
        // the same object back.
        QCOMPARE(create.getHeldMask(), mask);
        create.undo();
        QCOMPARE(layer(0)->getLayerMask(), mask);
    }

    void canvasRecordMustMatchTheLayers()
    {
        layers()->addLayer(rasterLayer("A", 3, 3, 0), false);
        layers()->addLayer(rasterLayer("B", 3, 3, 1), false);
        // Each layer takes 44 bytes of fields and 3 * 3 * 4 = 36 of pixels, so two layers and the
        // 12 leading bytes come to 172.
        KelvMemoCanvasAndLayersChange memo(m_context.get());
        // 12 bytes of size and count; per layer 4 index + 16 position + 8 opacity + 4 kind
        // + 12 picture header + pixels.
        QCOMPARE(memo.memoryTaken(), qint64(12 + 2 * (4 + 16 + 8 + 4 + 12 + 36)));
        layers()->deleteLayer(layer(1), false);
        const QString before = describe(m_context.get());
        // Two layers were recorded and one is left, so the records cannot be matched. The memo
        // must change nothing at all, and must not leave the undoing flag set.
        memo.undo();
        QCOMPARE(describe(m_context.get()), before);
        QVERIFY(!m_context->isUndoing());
    }

    void shortageAnswers()
    {
        // Two layers: the whole history goes.
        layers()->addLayer(rasterLayer("A", 2, 2, 0), false);
        layers()->addLayer(rasterLayer("B", 2, 2, 0), false);
        history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::LayerModify, 0));
        // With more than one layer the amount asked for makes no difference here: all steps are
        // given up together.
        history()->onMemoryNotEnough(1000);
        QCOMPARE(history()->getMemoCount(), 0);

        // One layer, empty list: nothing at all.
        layers()->deleteLayer(layer(1), false);
        history()->onMemoryNotEnough(1000);
        QCOMPARE(history()->getMemoCount(), 0);

        // One layer: the oldest in-memory canvas memo is dropped first.
        history()->pushNewMemo(new KelvMemoCanvasAndLayersChange(m_context.get()));
        for (int i = 0; i < 3; ++i)
            history()->pushNewMemo(new ListMemo(m_context.get(), KelvHistoryMemo::LayerModify, 0));
        history()->stepBackward();
        QCOMPARE(history()->getCurrent(), 3);
        // Sets the three positions by hand, so the shift caused by removing an entry can be
        // checked against known values.
        history()->setCurrentBackwardForwardMemo(3, 2, -1);
        history()->onMemoryNotEnough(10);
        QCOMPARE(history()->getMemoCount(), 3);
        // Entry 0 is gone, so current and backward each move down by one, from 3 to 2 and from 2
        // to 1. Forward was -1, meaning none, and must not be shifted.
        QCOMPARE(history()->getCurrent(), 2);
        QCOMPARE(history()->getBackward(), 1);
        QCOMPARE(history()->getForward(), -1);
    }

    void layerManagerRecordsListSteps()
    {
        layers()->addLayer(rasterLayer("A", 2, 2, 0), true);
        layers()->addLayer(rasterLayer("B", 2, 2, 0), true);
        layers()->addLayer(rasterLayer("C", 2, 2, 0), true);
        // Three layers give two steps: the first layer starts the document, and there is no
        // earlier list to return to.
        QCOMPARE(types(history()), (QList<int>{50, 50})); // none for the first layer
    }

    void everyChangeUndoesAndRedoes()
    {
        // A document changed in every undoable way, undone to the start and redone to
        // the end with identical layers, pixels and masks.
        layers()->addLayer(rasterLayer("A", 8, 6, 3), true);
        // Entry 0 is the state with the first layer, whose addition records no step, so it is also
        // the point where undoing has to end.
        QStringList states{describe(m_context.get())};
        auto step = [&](const std::function<void()> &change) {
            change();
            states << describe(m_context.get());
        };
        step([&] { layers()->addLayer(rasterLayer("B", 8, 6, 4), true); });
        step([&] { layers()->addLayer(rasterLayer("C", 4, 4, 5), true); });
        // Moving changes the places in the list, so the later steps find layers by permanent
        // index: A is 0, B is 1 and C is 2.
        step([&] { layers()->moveLayer(layer(2), -2, true); });
        step([&] {
            KelvLayer *b = qobject_cast<KelvLayer *>(layers()->getLayerByPermanentIndex(1));
            history()->pushNewMemo(new KelvLayerMaskCreateOrRemoveMemo(m_context.get(), 1));
            b->createLayerMask();
        });
        step([&] {
            history()->pushNewMemo(new KelvLayerMaskInvertMemo(m_context.get(), 1));
            qobject_cast<KelvLayer *>(layers()->getLayerByPermanentIndex(1))->getLayerMask()->invert();
        });
        // The memo covers all layers at once, so it is recorded a single time before the loop
        // replaces their pictures. Width and height trade places, turning 8 by 6 into 6 by 8.
        step([&] {
            history()->pushNewMemo(new KelvMemoCanvasAndLayersChange(m_context.get()));
            for (KelvLayerBase *l : layers()->getLayers()) {
                auto *raster = qobject_cast<KelvLayer *>(l);
                KelvPictureHost *old = raster->getPictureHost();
                auto *turned = new KelvPictureHost(unsigned(old->getHeight()), unsigned(old->getWidth()), 4);
                memset(turned->getData(), 0x30, size_t(turned->byteSize()));
                raster->setKelvPictureHost(turned);
                delete old;
            }
        });
        // Undoing this has to bring the layer back under the same permanent index, which the
        // description includes.
        step([&] { layers()->deleteLayer(layers()->getLayerByPermanentIndex(0), true); });
        step([&] {
            KelvLayerBase *c = layers()->getLayerByPermanentIndex(2);
            history()->pushNewMemo(new KelvLayerModifyMemo(m_context.get(), 0, c));
            c->setPosition(QPointF(5, 5));
            c->setLayerName("moved");
        });

        // Eight changes give nine states. The last is the present one, so the first undo is
        // compared with entry 7.
        for (int i = states.size() - 2; i >= 0; --i) {
            QVERIFY(history()->isUndoAble());
            history()->stepBackward();
            QCOMPARE(describe(m_context.get()), states[i]);
        }
        QVERIFY(!history()->isUndoAble());
        for (int i = 1; i < states.size(); ++i) {
            QVERIFY(history()->isRedoAble());
            history()->stepForward();
            QCOMPARE(describe(m_context.get()), states[i]);
        }
        QVERIFY(!history()->isRedoAble());
    }

private:
    // Declared before the document, so that even without cleanup() the document would be destroyed
    // first.
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvContext> m_context;
};

QTEST_MAIN(TestKelvHistory)
#include "tst_kelvhistory.moc"
