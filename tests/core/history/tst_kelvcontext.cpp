/*
 * These tests build small documents and check what a KelvContext keeps, writes and announces. One
 * part streams a document body out and back in, and covers cut, altered or inconsistent data that
 * has to be refused or renumbered. Another part enters and leaves selection-editing mode, where
 * the selection moves into a channel with its own edit history and comes back on leaving. The rest
 * covers the list of open documents, the current tool, and selection steps that exchange states by
 * index. The tests share only the helpers, the singletons and a directory object that is renewed
 * around each run.
 */
#include "IKelvTool.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvLayerMaskInvertMemo.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvSelectionEditHistory.h"
#include "KelvSelectionMemo.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"
#include "KelvToolBase.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>
#include <vector>

namespace {

// The bytes are copied, so a snapshot stays as it was when the channel is edited or replaced
// afterwards.
QByteArray bytesOf(KelvChannel *channel)
{
    return QByteArray(reinterpret_cast<const char *>(channel->getData()), int(channel->byteSize()));
}

// A tool of any type; only a filter tool's class makes it leave with selection-editing mode.
class TypedTool : public IKelvTool
{
public:
    explicit TypedTool(const QString &type)
        : IKelvTool(nullptr)
    {
        m_toolType = type;
        m_info = "tip";
    }
    void active(KelvContext *) override {}
    void disActive() override { ++deactivations; }
    void init() override {}
    void release() override {}
    // Counts calls from the document: leaving selection-editing mode must keep it at 0 for this
    // class, while dropCurrentTool() raises it to 1.
    int deactivations = 0;
};

class FilterTool : public KelvToolBase
{
public:
    FilterTool()
        : KelvToolBase(nullptr)
    {
        m_toolType = QStringLiteral("Adjust"); // the class makes it a filter, not the type
    }
    void disActive() override
    {
        // Counted before the base class runs its own part, so the number tells how often the
        // document called, whatever the base does in reply.
        ++deactivations;
        KelvToolBase::disActive();
    }
    int deactivations = 0;
};

QByteArray bodyOf(KelvContext *context)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Has to equal the version set by the readers below, because QDataStream encodes some Qt types
    // differently from one version to the next.
    out.setVersion(QDataStream::Qt_4_7);
    out << context;
    return bytes;
}

// Reads a document body as the document reader does, with no document current.
std::unique_ptr<KelvContext> readBody(const QByteArray &body, QDataStream::Status *status = nullptr)
{
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_4_7);
    KelvContext *read = nullptr;
    in >> &read;
    // The stream is local to this function, so its status has to be handed out before it goes.
    if (status)
        *status = in.status();
    // A refused body leaves the pointer null, which gives an empty unique_ptr; callers test that
    // and need no other cleanup.
    return std::unique_ptr<KelvContext>(read);
}

} // namespace

// QTest runs init() and cleanup() around each test, and once per row where a matching _data slot
// supplies rows. Documents are locals of the tests, so they are destroyed before cleanup() runs.
class TestKelvContext : public QObject
{
    Q_OBJECT

private:
    // A document of three raster layers (one with a mask) and a selection.
    std::unique_ptr<KelvContext> makeDocument()
    {
        auto context = std::make_unique<KelvContext>();
        KelvLayerManager *layers = context->getLayerManager();
        layers->addLayer(kelvTestRasterLayer("Background", 12, 8, 1), true);
        layers->addLayer(kelvTestRasterLayer("Middle", 10, 6, 2), true);
        layers->addLayer(kelvTestRasterLayer("Top", 4, 4, 3), true);
        auto *middle = qobject_cast<KelvLayer *>(layers->getLayer(1));
        middle->createLayerMask();
        // A marker byte that bodyRoundTrip looks up at the same index of the mask it has read.
        middle->getLayerMask()->getData()[5] = 17;
        middle->setPosition(QPointF(2, -1));
        // The active layer is not the top one here, which lets bodyRoundTrip tell that reading
        // activates the last layer read instead of restoring this choice.
        layers->setActiveLayer(1);
        context->setSelection(kelvTestRectangleSelection(12, 8, QRectF(2, 2, 5, 3)));
        // Both channel values differ from the 7 of a new document, so a reader that left either
        // one untouched would be noticed.
        context->setCurrentChannel(3);
        context->setVisibleChannel(1);
        return context;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        // The settings object is a singleton, so the two versions set here also hold for the tests
        // that follow; none of them sets others.
        KelvGlobalSettings::getInstance()->setKvdVersion(2);
        KelvGlobalSettings::getInstance()->setKvdDocVersion(2);
    }
    void init() { m_dir = std::make_unique<KelvTestDir>(); }
    void cleanup() { m_dir.reset(); }

    void newDocument()
    {
        KelvContext context;
        QCOMPARE(context.getFileName(), QString("Untitled Document"));
        QCOMPARE(context.getCurrentChannel(), 7);
        QCOMPARE(context.getVisibleChannel(), 7);
        QVERIFY(!context.isBatching() && !context.isApplyingBatch() && !context.isRecording());
        QVERIFY(!context.isEditingSelection() && !context.isColorPickerMode() && !context.isSaveAble());
        QCOMPARE(context.getCanvas(), nullptr);
        QCOMPARE(context.getSelection(), nullptr);
        QVERIFY(context.getLayerManager());
        QVERIFY(context.getHistory());
        QVERIFY(!context.hasSelection());
    }

    void managerList()
    {
        KelvContextManager *manager = KelvContextManager::getInstance();
        auto a = std::make_unique<KelvContext>();
        auto b = std::make_unique<KelvContext>();
        manager->addContext(a.get());
        manager->addContext(b.get());
        // Connected after both documents were added, so the count below covers the calls to
        // setCurrentContext() and nothing earlier.
        QSignalSpy changed(manager, &KelvContextManager::contextChanged);
        manager->setCurrentContext(manager->indexOfContext(b.get()));
        QCOMPARE(manager->getCurrentContext(), b.get());
        // An index outside the list changes nothing: the current document stays and no signal is
        // sent, which keeps the count at 1.
        manager->setCurrentContext(99);
        QCOMPARE(manager->getCurrentContext(), b.get());
        QCOMPARE(changed.size(), 1);
        // A document that was not added can be passed to removeContext() without disturbing the
        // list or the current document.
        KelvContext stranger;
        manager->removeContext(&stranger);
        QCOMPARE(manager->getCurrentContext(), b.get());
        b.reset(); // a deleted document leaves the list
        // The manager does not fall back to the remaining document; no document is current until
        // one is set.
        QCOMPARE(manager->getCurrentContext(), nullptr);
        // Deleting one document takes only that one out; the other keeps a valid index.
        QCOMPARE(manager->indexOfContext(a.get()) >= 0, true);
    }

    void bodyRoundTrip_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("plain") << false;
        QTest::newRow("editing the selection") << true;
    }
    void bodyRoundTrip()
    {
        QFETCH(bool, editing);
        std::unique_ptr<KelvContext> document = makeDocument();
        // Taken before the mode is entered, since entering clears the selection. Only the plain
        // row compares against it.
        const QByteArray selectionMask = bytesOf(document->getSelection());
        if (editing) {
            document->enterSelectionEditingMode();
            // Changes the channel after it was filled from the selection. Finding 99 again after
            // reading shows that the edited channel itself was stored, not rebuilt from a
            // selection.
            document->getChannelSelectionForEditing()->getData()[0] = 99;
        }
        const QByteArray body = bodyOf(document.get());

        // No document is current while reading: the read fills the new one only.
        QDataStream in(body);
        in.setVersion(QDataStream::Qt_4_7);
        KelvContext *read = nullptr;
        in >> &read;
        // Takes ownership before the first check, because a failing QVERIFY or QCOMPARE returns
        // from the test at once and would leak the document.
        std::unique_ptr<KelvContext> owned(read);
        QVERIFY(read);
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(read->getHistory()->getMemoCount(), 0);
        KelvLayerManager *layers = read->getLayerManager();
        QCOMPARE(layers->getLayerCount(), 3);
        for (int i = 0; i < 3; ++i) {
            KelvLayerBase *original = document->getLayerManager()->getLayer(i);
            KelvLayerBase *copy = layers->getLayer(i);
            QCOMPARE(copy->getLayerName(), original->getLayerName());
            // Memos refer to layers by this number, so reading must leave the numbers of a
            // well-formed document as they are.
            QCOMPARE(copy->getPermanentIndex(), original->getPermanentIndex());
            QCOMPARE(copy->getPosition(), original->getPosition());
            KelvPictureHost *a = original->getPictureHost(), *b = copy->getPictureHost();
            QCOMPARE(QByteArray(reinterpret_cast<char *>(b->getData()), int(b->byteSize())),
                     QByteArray(reinterpret_cast<char *>(a->getData()), int(a->byteSize())));
        }
        QCOMPARE(layers->getActiveLayer(), layers->getLayer(2)); // the top layer read last
        auto *middle = qobject_cast<KelvLayer *>(layers->getLayer(1));
        QVERIFY(middle->hasLayerMask());
        QCOMPARE(int(middle->getLayerMask()->getData()[5]), 17);
        // The three layers hold 0, 1 and 2, so the next free number is 3.
        QCOMPARE(layers->getNextPermanentIndex(), 3);
        QCOMPARE(read->getCurrentChannel(), 3);
        QCOMPARE(read->getVisibleChannel(), 1);
        QCOMPARE(read->isEditingSelection(), editing);
        if (editing) {
            QVERIFY(!read->hasSelection()); // cleared while the mode is on
            QCOMPARE(int(read->getChannelSelectionForEditing()->getData()[0]), 99);
            QVERIFY(read->getSelectionEditHistory());
            // The mode comes back with a working edit history, but the steps made before writing
            // are not part of the body.
            QCOMPARE(read->getSelectionEditHistory()->getRecordCount(), 0);
        } else {
            QCOMPARE(bytesOf(read->getSelection()), selectionMask);
            // The first undo after reading comes back to the loaded selection.
            QCOMPARE(read->getSelection()->getCompressedSelectionCount(), 1);
        }
    }

    void badBodiesAreRefused()
    {
        std::unique_ptr<KelvContext> document = makeDocument();
        const QByteArray body = bodyOf(document.get());
        // Tries about sixty prefixes instead of one per byte. With a body of 1000 bytes the step
        // is 16 and the lengths run 0, 16, ... 992. The lower bound of 1 keeps the loop moving
        // when the body has fewer than 61 bytes.
        const int step = qMax(1, body.size() / 61);
        for (int length = 0; length < body.size(); length += step) {
            QDataStream in(body.left(length));
            // Starts as a non-null pointer that is no document at all. The check then passes only
            // if the operator itself writes null on failure, and the operator must not use or
            // delete the old value.
            KelvContext *read = reinterpret_cast<KelvContext *>(this);
            in >> &read;
            QVERIFY2(!read, qPrintable(QString("prefix of %1 bytes").arg(length)));
        }
        // A layer count far beyond the data, and huge picture sides.
        QByteArray crafted = body;
        crafted[7] = char(0x40);
        QDataStream craftedIn(crafted);
        KelvContext *read = nullptr;
        // This body has its full length and differs in one byte from one that reads well, so here
        // the changed value has to lead to the refusal.
        craftedIn >> &read;
        QVERIFY(!read);
    }

    // Leaving selection-editing mode copies the channel into the selection byte for byte:
    // a stored channel of any other size is refused, not read past its end later.
    void editingChannelOfAnotherSizeIsRefused_data()
    {
        QTest::addColumn<QSize>("channel");
        QTest::newRow("same size") << QSize(12, 8);
        // 4 by 8 gives 32 pixels where the 12 by 8 selection needs 96. The next row, 12 by 2, has
        // the right width but only 24.
        QTest::newRow("narrower") << QSize(4, 8);
        QTest::newRow("shorter") << QSize(12, 2);
        // More pixels than needed are refused as well: the sizes must be equal, not merely large
        // enough.
        QTest::newRow("larger") << QSize(40, 40);
    }
    void editingChannelOfAnotherSizeIsRefused()
    {
        QFETCH(QSize, channel);
        std::unique_ptr<KelvContext> document = makeDocument();
        KelvChannel stored(channel.width(), channel.height());
        QByteArray body;
        {
            QDataStream out(&body, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_7);
            // Writes the parts of a body by hand: layers, selection, current channel, visible
            // channel, editing flag, channel. The order and the integer widths have to follow the
            // document's own operator; if that changes, the "same size" row stops reading.
            out << document->getLayerManager() << document->getSelection() << qint32(3) << qint32(1) << true
                << &stored;
        }
        QDataStream::Status status = QDataStream::Ok;
        std::unique_ptr<KelvContext> read = readBody(body, &status);
        const bool sameSize = channel == QSize(12, 8);
        QCOMPARE(read != nullptr, sameSize);
        QCOMPARE(status == QDataStream::Ok, sameSize);
        if (read) {
            // Leaving performs the copy that depends on equal sizes, so the accepted row is
            // carried through to that point.
            read->exitSelectionEditingMode();
            QVERIFY(!read->isEditingSelection());
        }
    }

    // Undo finds layers by permanent index: duplicates, negatives and a next index not
    // above them all are renumbered on reading, the first of equal numbers keeping its own.
    void permanentIndicesAreMadeUnique_data()
    {
        QTest::addColumn<QVector<int>>("stored");
        QTest::addColumn<int>("storedNext");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<int>("expectedNext");
        QTest::newRow("as written") << QVector<int>{0, 1, 2} << 3 << QVector<int>{0, 1, 2} << 3;
        QTest::newRow("next not above") << QVector<int>{0, 1, 2} << 1 << QVector<int>{0, 1, 2} << 3;
        // The first 0 stays, the second takes the free number 3, and the next index moves on to 4.
        // The layer with 1 is untouched although it comes later.
        QTest::newRow("a duplicate") << QVector<int>{0, 0, 1} << 3 << QVector<int>{0, 3, 1} << 4;
        // The stored next index is 2 and already taken, so free numbers start at 3: the later two
        // layers get 3 and 4, leaving 5 as next.
        QTest::newRow("all equal, next equal") << QVector<int>{2, 2, 2} << 2 << QVector<int>{2, 3, 4} << 5;
        // Gaps are kept, since only uniqueness matters; the next index goes just above the highest
        // number, 700.
        QTest::newRow("far apart") << QVector<int>{5, 2, 700} << 0 << QVector<int>{5, 2, 700} << 701;
        // A negative number counts as unusable even when it is unique: -7 becomes 2, the first 1
        // stays, the second becomes 3, and the next index ends at 4.
        QTest::newRow("negative") << QVector<int>{-7, 1, 1} << 2 << QVector<int>{2, 1, 3} << 4;
    }
    void permanentIndicesAreMadeUnique()
    {
        QFETCH(QVector<int>, stored);
        QFETCH(int, storedNext);
        QFETCH(QVector<int>, expected);
        QFETCH(int, expectedNext);
        std::unique_ptr<KelvContext> document = makeDocument();
        KelvLayerManager *layers = document->getLayerManager();
        for (int i = 0; i < 3; ++i)
            layers->getLayer(i)->setPermanentIndex(stored[i]);
        // The setters put the bad numbers into an otherwise good document, so the body is well
        // formed apart from them.
        layers->setNextPermanentIndex(storedNext);
        std::unique_ptr<KelvContext> read = readBody(bodyOf(document.get()));
        QVERIFY(read);
        QVector<int> indices;
        for (int i = 0; i < 3; ++i)
            indices << read->getLayerManager()->getLayer(i)->getPermanentIndex();
        QCOMPARE(indices, expected);
        QCOMPARE(read->getLayerManager()->getNextPermanentIndex(), expectedNext);
        // Looking a number up must lead to the layer at that position, which would fail for the
        // later of two layers sharing a number.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(read->getLayerManager()->getLayerByPermanentIndex(expected[i]),
                     read->getLayerManager()->getLayer(i));
    }

    // The first layer could keep the largest int, but its duplicates and the next index would need
    // values above it, which an int cannot hold. The reader has to report failure through both the
    // null pointer and the stream status.
    void permanentIndexAtTheTopOfIntIsRefused()
    {
        std::unique_ptr<KelvContext> document = makeDocument();
        KelvLayerManager *layers = document->getLayerManager();
        for (int i = 0; i < 3; ++i)
            layers->getLayer(i)->setPermanentIndex(std::numeric_limits<int>::max());
        QDataStream::Status status = QDataStream::Ok;
        QVERIFY(!readBody(bodyOf(document.get()), &status));
        QVERIFY(status != QDataStream::Ok);
    }

    void selectionEditingMode()
    {
        std::unique_ptr<KelvContext> document = makeDocument();
        // Nothing takes the document off the list at the end: a deleted document leaves it by
        // itself, as managerList checks.
        KelvContextManager::getInstance()->addContext(document.get());
        KelvContextManager::getInstance()->setCurrentContext(
            KelvContextManager::getInstance()->indexOfContext(document.get()));
        const QByteArray mask = bytesOf(document->getSelection());
        QSignalSpy mode(document.get(), &KelvContext::selectionEditModeChanged);
        document->enterSelectionEditingMode();
        KelvChannel *channel = document->getChannelSelectionForEditing();
        document->enterSelectionEditingMode(); // a second call makes nothing new
        QCOMPARE(document->getChannelSelectionForEditing(), channel);
        // The channel starts as an exact copy of the selection mask; the comparison with the
        // inverted bytes below relies on that.
        QCOMPARE(bytesOf(channel), mask);
        QVERIFY(!document->hasSelection());
        QCOMPARE(mode.size(), 1);

        // Inversions of the channel undo and redo in the edit history.
        KelvSelectionEditHistory *edits = document->getSelectionEditHistory();
        QVERIFY(!edits->isUndoAble() && !edits->isRedoAble());
        // The step is recorded before the inversion it stands for, and needs no saved pixels
        // because inverting again restores them. Although it names layer 0, undoing it in this
        // mode works on the editing channel.
        edits->pushNewMemo(new KelvLayerMaskInvertMemo(document.get(), 0));
        channel->invert();
        const QByteArray inverted = bytesOf(channel);
        edits->undo();
        QCOMPARE(bytesOf(channel), mask);
        // The record is the index of the last step in effect, so -1 means that all are undone.
        QCOMPARE(edits->getCurrentRecord(), -1);
        edits->redo();
        QCOMPARE(bytesOf(channel), inverted);

        // A filter tool leaves with the mode; the edits become the selection.
        FilterTool filter;
        document->setCurrentTool(&filter);
        document->exitSelectionEditingMode();
        QCOMPARE(filter.deactivations, 1);
        // The document has let go of the tool by now, which matters because the tool is a local
        // object that ends with this function.
        QCOMPARE(document->getCurrentTool(), nullptr);
        QCOMPARE(bytesOf(document->getSelection()), inverted);
        QVERIFY(!document->isEditingSelection());
        // The edit history ends with the mode. Pointers fetched earlier, such as edits and
        // channel, must not be used from here on.
        QCOMPARE(document->getSelectionEditHistory(), nullptr);
        document->exitSelectionEditingMode(); // off: nothing
        // One signal for entering and one for leaving: the repeated calls to enter and to leave
        // added none.
        QCOMPARE(mode.size(), 2);

        // Other tools stay, also one that only calls itself a filter.
        for (const QString &type : {QStringLiteral("Brush"), QStringLiteral("Filter")}) {
            TypedTool tool(type);
            document->setCurrentTool(&tool);
            document->enterSelectionEditingMode();
            document->exitSelectionEditingMode();
            QCOMPARE(document->getCurrentTool(), &tool);
            QCOMPARE(tool.deactivations, 0);
            // The tool lives only for one turn of the loop, so the document must drop its pointer
            // before the turn ends.
            document->setCurrentTool(nullptr);
        }
    }

    // Every change of the current tool is announced once, however it came about; setting
    // the same tool again is no change.
    void currentToolChangeIsAnnounced()
    {
        KelvContext document;
        TypedTool brush(QStringLiteral("Tools"));
        TypedTool lasso(QStringLiteral("Selection"));
        QSignalSpy changes(&document, &KelvContext::currentToolChange);
        document.setCurrentTool(&brush);
        QCOMPARE(changes.size(), 1);
        document.setCurrentTool(&brush);
        QCOMPARE(changes.size(), 1);
        document.setCurrentTool(&lasso);
        QCOMPARE(changes.size(), 2);
        document.dropCurrentTool();
        QCOMPARE(lasso.deactivations, 1);
        QCOMPARE(changes.size(), 3);
        // With no tool set, dropping and setting null are both no change. The document also ends
        // without a tool, as it must: it was declared first and so outlives brush and lasso.
        document.dropCurrentTool();
        document.setCurrentTool(nullptr);
        QCOMPARE(changes.size(), 3);
    }

    // The grey channel is painted in black and white, whatever the colours were.
    void selectionEditingPaintsBlackOnWhite()
    {
        std::unique_ptr<KelvContext> document = makeDocument();
        KelvCanvas *canvas = KelvCanvas::getInstance(16, 16, nullptr);
        document->setCanvas(canvas);
        // Neither colour is black or white, so the checks below can pass only if entering the mode
        // sets both.
        canvas->setFgColor(QColor(255, 102, 0));
        canvas->setBgColor(QColor(85, 255, 255));
        document->enterSelectionEditingMode();
        QCOMPARE(canvas->getFgColor(), QColor(0, 0, 0));
        QCOMPARE(canvas->getBgColor(), QColor(255, 255, 255));
        document->exitSelectionEditingMode();
    }

    void editHistoryOrder()
    {
        KelvSelectionEditHistory edits;
        // The memos have no document, because only their order in the list is looked at here.
        auto memo = [] { return new KelvLayerMaskInvertMemo(nullptr, 0); };
        KelvHistoryMemo *a = memo();
        edits.pushNewMemo(a);
        edits.pushNewMemo(memo());
        edits.undo();
        KelvHistoryMemo *c = memo();
        edits.pushNewMemo(c);
        // After two steps and one undo only the first is in effect; pushing the new memo discards
        // the undone one and takes its place at index 1.
        QCOMPARE(*edits.getRecordList(), (QList<KelvHistoryMemo *>{a, c}));
        QCOMPARE(edits.getCurrentRecord(), 1);
        edits.undo();
        edits.undo();
        QCOMPARE(edits.getCurrentRecord(), -1);
        edits.redo();
        QCOMPARE(edits.getCurrentRecord(), 0);
        edits.undo();
        edits.pushNewMemo(memo());
        // With both steps undone the record is -1, so the push discards the whole list and leaves
        // only the new step.
        QCOMPARE(edits.getRecordCount(), 1);
    }

    void selectionStepsExchange()
    {
        std::unique_ptr<KelvContext> document = makeDocument();
        KelvSelection *selection = document->getSelection();
        const int before = selection->getCurrentCompressedSelection();
        const QByteArray first = bytesOf(selection);
        // The memo keeps the index of a stored selection state, not pixels. Its undo() switches to
        // that state and remembers the one it left, so a second call works as a redo.
        KelvSelectionMemo memo(document.get(), before);
        selection->selectAll();
        const QByteArray all = bytesOf(selection);
        // If selecting all had changed nothing, the two comparisons below would pass without
        // proving anything.
        QVERIFY(all != first);
        memo.undo();
        QCOMPARE(bytesOf(selection), first);
        memo.undo();
        QCOMPARE(bytesOf(selection), all);
    }

    // Every selection step undoes, more than forty of them too, and the states that no step
    // names any more go when the history lets its steps go.
    void manySelectionStepsUndo()
    {
        std::unique_ptr<KelvContext> document = makeDocument();
        KelvContextManager::getInstance()->addContext(document.get());
        KelvContextManager::getInstance()->setCurrentContext(
            KelvContextManager::getInstance()->indexOfContext(document.get()));
        KelvSelection *selection = document->getSelection();
        KelvHistory *history = document->getHistory();
        // Starts from an empty list, so the 45 steps below are all there is to undo and
        // isUndoAble() must turn false right after the last of them.
        history->clearHistory();
        // The type goes in with the mask bytes, so two selections with equal pixels but different
        // types count as different states.
        auto state = [selection] { return QString::number(selection->getType()) + bytesOf(selection).toHex(); };
        QStringList states{state()};
        for (int i = 0; i < 45; ++i) {
            // Read before the change, since the step has to name the state to return to;
            // afterwards the current index is already the new one.
            const int previous = selection->getCurrentCompressedSelection();
            if (i % 3 == 2) {
                selection->inverse();
            } else {
                // Size, value and place vary with i, so neighbouring states differ. For i = 7 the
                // mask is 4 by 3 filled with 47, the last two arguments are 0 and 3, and the mode
                // is Add.
                const std::vector<unsigned char> mask(size_t(2 + i % 5) * 3, quint8(40 + i));
                selection->mode = i % 2 ? KelvSelection::Add : KelvSelection::New;
                selection->addMask(mask.data(), 2 + i % 5, 3, i % 7, i % 4);
            }
            history->pushNewMemo(new KelvSelectionMemo(document.get(), previous));
            states << state();
        }
        // After the loop states holds 46 entries, where entry i is the state after i steps. The
        // last is the current one, so undoing starts by comparing with entry 44.
        for (int i = int(states.size()) - 2; i >= 0; --i) {
            QVERIFY(history->isUndoAble());
            history->stepBackward();
            QCOMPARE(state(), states[i]);
        }
        QVERIFY(!history->isUndoAble());
        for (int i = 1; i < states.size(); ++i) {
            history->stepForward();
            QCOMPARE(state(), states[i]);
        }

        // Counts the stored states still present. A released state leaves a null entry, so the
        // indices held by memos and by the selection do not shift.
        int kept = 0;
        for (int i = 0; i < selection->getCompressedSelectionCount(); ++i)
            kept += selection->getCompressedSelection(i) != nullptr;
        // The start state and 45 changes make at least 46 states, and none may be dropped while a
        // step can still return to it.
        QVERIFY(kept > 45);
        history->clearHistory();
        kept = 0;
        for (int i = 0; i < selection->getCompressedSelectionCount(); ++i)
            kept += selection->getCompressedSelection(i) != nullptr;
        // With no steps left, only the state currently shown is still needed, and its index must
        // remain valid.
        QCOMPARE(kept, 1);
        QVERIFY(selection->getCompressedSelection(selection->getCurrentCompressedSelection()));
        KelvContextManager::getInstance()->removeContext(document.get());
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
};

QTEST_MAIN(TestKelvContext)
#include "tst_kelvcontext.moc"
