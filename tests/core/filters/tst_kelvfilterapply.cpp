/*
 * Drives the plug-in's invert filter over small pattern pictures and compares raw pixel bytes and
 * history entries after each step. Tests either go through active, amount and ok, or call
 * applyEntire directly, where true stands for a replay. The longer ones collect the pixels after
 * each step in a list of states, then walk the history back and forth against it. Each test gets a
 * new document, but the filter objects live in the fixture's static tool manager, so an amount set
 * in one test stays until it is set again.
 */
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionRecord.h"
#include "KelvFilterFixture.h"
#include "KelvHistory.h"
#include "KelvLog.h"
#include "KelvParamMemo.h"
#include "KelvPictureModifyMemo.h"
#include "KelvRefusingHeap.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"

#include <QSignalSpy>
#include <vector>
#include <QTest>

// Full application on OK with its undo steps, replay on undo and redo, batch recording,
// the shader-failure refusal and 16-bit layers.
class TestKelvFilterApply : public QObject
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, so a test function starts with its own document,
    // history and message list.
    KelvFilterFixture *m_fixture = nullptr;
    KelvTestDir *m_dir = nullptr;
    KelvToolBase *tool() { return KelvFilterFixture::invert(); }
    KelvHistory *history() { return m_fixture->document()->getHistory(); }
    // Feeds the amount in as serialized parameter bytes, the form the recorded steps hold, so no
    // option panel is needed.
    void setAmount(double amount) { tool()->readParamBytes(KelvFilterFixture::amountBytes(amount)); }
    // Activates the tool, sets the amount and presses OK.
    void applyWith(double amount)
    {
        tool()->active(m_fixture->document());
        // A failing QVERIFY returns from this helper only; the calling test function goes on with
        // its next statement.
        QVERIFY(tool()->isActive());
        setAmount(amount);
        tool()->ok();
        // OK deactivates the tool, which is why a second applyWith has to activate it again.
        QVERIFY(!tool()->isActive());
    }
    // The types in history order, oldest first. The pending step that getLastMemo returns is not
    // among them until the next application moves it into the history.
    QList<int> memoTypes()
    {
        QList<int> types;
        for (KelvHistoryMemo *memo : history()->getMemos())
            types << memo->getType();
        return types;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        // This first call of tool() creates the tool manager and loads the plug-in, so a missing
        // plug-in stops the program here and not in the middle of a test.
        QVERIFY2(tool(), "the test filter plug-in did not load");
    }
    void init()
    {
        m_dir = new KelvTestDir;
        m_fixture = new KelvFilterFixture;
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }
    void cleanup()
    {
        // The fixture's destructor deactivates a tool that a failed test left active and then
        // drops the document. The order matters because the tool outlives both. The directory was
        // created before the fixture and goes after it.
        delete m_fixture;
        m_fixture = nullptr;
        delete m_dir;
        m_dir = nullptr;
        // Runs the event loop briefly, so that events still posted by this test are handled before
        // the next one starts.
        QTest::qWait(10);
    }

    // The first OK records the layer's pixels, the next ones their parameters; undo and
    // redo replay the filter pixel for pixel, each replay giving its own result.
    void okRecordsAndUndoReplays()
    {
        QSignalSpy applied(m_fixture->document(), &KelvContext::filterAppliedEntire);
        QSignalSpy timeInfo(m_fixture->document(), &KelvContext::toolTimeInfoChange);
        const QByteArray s0 = m_fixture->pixels();

        applyWith(1.0);
        // Place 1 means the newest pixels are on the GPU. This has to be checked before pixels(),
        // which reads them back and sets the place to 2.
        QCOMPARE(m_fixture->layer()->getLatestPlace(), 1);
        const QByteArray s1 = m_fixture->pixels();
        QCOMPARE(s1, KelvFilterFixture::inverted(s0, 4));
        QCOMPARE(memoTypes(), QList<int>{KelvHistoryMemo::PictureModify});
        auto *full = static_cast<KelvPictureModifyMemo *>(history()->getMemos().first());
        // The full copy holds the picture as it was before the filter, which is what undo needs to
        // start from.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(full->getPicture()->getData()), s0.size()), s0);
        // The step's parameters are not in the history yet: they wait as the document's last memo
        // until another application follows.
        auto *pending = qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo());
        QVERIFY(pending);
        QCOMPARE(*pending->getParams(), KelvFilterFixture::amountBytes(1.0));
        QCOMPARE(pending->getName(), QString("Apply Filter:Test Invert"));
        QCOMPARE(pending->getLayerIndex(), m_fixture->layer()->getPermanentIndex());
        QCOMPARE(applied.count(), 1);
        QCOMPARE(timeInfo.count(), 1);
        QVERIFY(timeInfo.first().first().toString().startsWith("Apply: Test Invert, used "));
        QVERIFY(m_fixture->document()->isSaveAble());

        applyWith(0.25);
        const QByteArray s2 = m_fixture->pixels();
        QCOMPARE(memoTypes(), (QList<int>{KelvHistoryMemo::PictureModify, KelvHistoryMemo::Param}));
        // The same object has moved from pending into the history, and the 0.25 step now waits in
        // its place.
        QCOMPARE(history()->getMemos().at(1), pending);
        QVERIFY(m_fixture->document()->getLastMemo() && m_fixture->document()->getLastMemo() != pending);

        applyWith(0.75);
        const QByteArray s3 = m_fixture->pixels();
        // Every state differs from every other, so that no replay can pass as a no-op.
        const QList<QByteArray> states{s0, s1, s2, s3};
        for (int i = 0; i < states.size(); ++i) {
            for (int j = i + 1; j < states.size(); ++j)
                QVERIFY2(states[i] != states[j], qPrintable(QString("states %1 and %2 are equal").arg(i).arg(j)));
        }

        // After three steps the current state is s3, so the undos must give s2, s1 and s0. Just s0
        // was stored as pixels; s2, for instance, takes a replay of 1.0 and then 0.25.
        for (int i = 2; i >= 0; --i) {
            history()->stepBackward();
            QCOMPARE(m_fixture->pixels(), states[i]);
        }
        QVERIFY(!history()->isUndoAble());
        for (int i = 1; i <= 3; ++i) {
            history()->stepForward();
            QCOMPARE(m_fixture->pixels(), states[i]);
        }
        QVERIFY(!history()->isRedoAble());
        // Replays leave the time information and the signal alone.
        QCOMPARE(applied.count(), 3);
        QCOMPARE(timeInfo.count(), 3);
    }

    // Filter steps among other steps and on several layers: every step undoes to the
    // state before it and redoes to the state after it.
    void filterStepsAmongOtherSteps_data()
    {
        QTest::addColumn<bool>("twoLayersFirst");
        QTest::newRow("filter, add a layer, filter the first layer again") << false;
        QTest::newRow("filter one layer, then the other") << true;
    }
    void filterStepsAmongOtherSteps()
    {
        QFETCH(bool, twoLayersFirst);
        KelvLayerManager *layers = m_fixture->document()->getLayerManager();
        auto addLayer = [layers] { layers->addLayer(kelvTestRasterLayer("second", 30, 20, 5), true); };
        // The filter works on the active layer, so the layer is chosen before the tool is
        // activated.
        auto filterLayer = [this, layers](int index, double amount) {
            layers->setActiveLayer(unsigned(index));
            applyWith(amount);
        };
        // Copies the bytes of all layers, so an undone layer addition shows as a shorter list.
        // Unlike the fixture's pixels(), it reads a GPU texture without marking the host copy as
        // newest, so taking a snapshot does not change what the next step starts from.
        auto snapshot = [layers] {
            QList<QByteArray> bytes;
            for (KelvLayerBase *layer : layers->getLayers()) {
                auto *raster = qobject_cast<KelvLayer *>(layer);
                if (raster->getLatestPlace() == 1)
                    bytes << KelvFilterFixture::texels(raster->getEntireTexture(), 4);
                else
                    bytes << QByteArray(reinterpret_cast<const char *>(raster->getPictureHost()->getData()),
                                        int(raster->getPictureHost()->byteSize()));
            }
            return bytes;
        };
        QList<QList<QByteArray>> states{snapshot()};
        if (twoLayersFirst) {
            addLayer();
            states << snapshot();
            filterLayer(0, 1.0);
            states << snapshot();
            filterLayer(1, 1.0);
        } else {
            filterLayer(0, 1.0);
            states << snapshot();
            addLayer();
            states << snapshot();
            filterLayer(0, 0.25);
        }
        states << snapshot();
        // Either row makes three steps and so four states. The last is the current one, hence the
        // walk back starts at index 2.
        for (int i = int(states.size()) - 2; i >= 0; --i) {
            QVERIFY(history()->isUndoAble());
            history()->stepBackward();
            QCOMPARE(snapshot(), states[i]);
        }
        QVERIFY(!history()->isUndoAble());
        for (int i = 1; i < states.size(); ++i) {
            QVERIFY(history()->isRedoAble());
            history()->stepForward();
            QCOMPARE(snapshot(), states[i]);
        }
        QVERIFY(!history()->isRedoAble());
    }

    // More than the undo sequence size of parameter steps after the last full copy
    // brings a new full copy, after the pending step it follows.
    void longSequenceRecordsFullPictureAgain()
    {
        // The first application records a full copy at index 0 and leaves its parameters pending.
        // Applications 2 to 13 each push the step before them, filling indexes 1 to 12, and the
        // 13th then adds the second full copy at index 13. Its own parameters are still pending,
        // so 12 parameter steps are counted, not 13.
        for (int i = 0; i < 13; ++i) {
            setAmount(i % 2 ? 1.0 : 0.9);
            tool()->applyEntire(false);
        }
        const QList<int> types = memoTypes();
        QCOMPARE(types.count(KelvHistoryMemo::PictureModify), 2);
        QCOMPARE(types.indexOf(KelvHistoryMemo::PictureModify, 1), 13);
        QCOMPARE(types.count(KelvHistoryMemo::Param), 12);
    }

    // Undo and redo across the second full copy of a long chain give every state back.
    void longSequenceUndoesAndRedoes()
    {
        QList<QByteArray> states{m_fixture->pixels()};
        for (int i = 0; i < 14; ++i) {
            // The amounts run from 0.2 to 0.85 in steps of 0.05, so a replay with a neighbouring
            // step's parameters would not go unnoticed. With 14 applications the chain passes the
            // point where the second full copy is made.
            setAmount(0.2 + 0.05 * i);
            tool()->applyEntire(false);
            states << m_fixture->pixels();
        }
        for (int i = int(states.size()) - 2; i >= 0; --i) {
            history()->stepBackward();
            QVERIFY2(m_fixture->pixels() == states[i], qPrintable(QString("undo to state %1").arg(i)));
        }
        QVERIFY(!history()->isUndoAble());
        for (int i = 1; i < states.size(); ++i) {
            history()->stepForward();
            QVERIFY2(m_fixture->pixels() == states[i], qPrintable(QString("redo to state %1").arg(i)));
        }
        // Back and forth near the second copy.
        for (int i = int(states.size()) - 2; i >= 10; --i)
            history()->stepBackward();
        // The four undos lead from state 14 to state 10, which lies before the second full copy,
        // so the redos below cross it once more.
        QCOMPARE(m_fixture->pixels(), states[10]);
        for (int i = 11; i < states.size(); ++i) {
            history()->stepForward();
            QVERIFY2(m_fixture->pixels() == states[i], qPrintable(QString("redo again to state %1").arg(i)));
        }
    }

    void batchingRecordsAnActionOnly()
    {
        KelvBatchActionRecord record;
        m_fixture->document()->setBatchActionRecord(&record);
        m_fixture->document()->setBatching(true);
        const QByteArray s0 = m_fixture->pixels();
        applyWith(0.75);
        // Recording a batch still filters the picture; it just replaces the history entries by an
        // action.
        QVERIFY(m_fixture->pixels() != s0);
        QCOMPARE(record.getActionList()->size(), 1);
        auto *action = dynamic_cast<KelvBatchActionFilter *>(record.getActionList()->first());
        QVERIFY(action);
        QCOMPARE(action->getGuid(), QString("{TEST-INVERT}"));
        QCOMPARE(action->getName(), QString("Test Invert"));
        QCOMPARE(*action->getParamByteArray(), KelvFilterFixture::amountBytes(0.75));
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(m_fixture->document()->getLastMemo(), nullptr);
        m_fixture->document()->setBatching(false);
        // The record is a local object, so the document is detached from it before it goes out of
        // scope.
        m_fixture->document()->setBatchActionRecord(nullptr);

        // Applying a batch records nothing at all.
        m_fixture->document()->setApplyingBatch(true);
        // The tool still holds the amount 0.75 from above.
        tool()->applyEntire(false);
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(m_fixture->document()->getLastMemo(), nullptr);
        m_fixture->document()->setApplyingBatch(false);
    }

    void replayRecordsNothing()
    {
        QSignalSpy applied(m_fixture->document(), &KelvContext::filterAppliedEntire);
        const QByteArray s0 = m_fixture->pixels();
        setAmount(1);
        // True marks a replay: the pixels change and the document counts as modified, but there is
        // no memo, no pending step and no signal.
        tool()->applyEntire(true);
        QCOMPARE(m_fixture->pixels(), KelvFilterFixture::inverted(s0, 4));
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(m_fixture->document()->getLastMemo(), nullptr);
        QCOMPARE(applied.count(), 0);
        QVERIFY(m_fixture->document()->isSaveAble());
    }

    // The filter works within the selection; a parameter step replays with the
    // selection state it was recorded with.
    void selectionAndReplayedSelection()
    {
        KelvSelection *selection = m_fixture->document()->getSelection();
        // Selects full-height columns: the mask has one byte of 255 for each pixel of a width x 30
        // area placed at left. Mode New replaces the earlier selection; adding to it would leave
        // the first columns selected in the second step.
        const auto select = [selection](int left, int width) {
            const std::vector<unsigned char> mask(size_t(width) * 30, 255);
            selection->mode = KelvSelection::New;
            selection->addMask(mask.data(), width, 30, left, 0);
        };
        const QByteArray s0 = m_fixture->pixels();
        const QByteArray inverse = KelvFilterFixture::inverted(s0, 4);
        select(0, 10);
        applyWith(1.0);
        const QByteArray s1 = m_fixture->pixels();
        for (int y = 0; y < 30; ++y) {
            // A row is 40 pixels of 4 bytes, so row 2 starts at byte 320. The 10 selected pixels
            // are bytes 320 to 359 and must be inverted; the other 120 bytes, 360 to 479, must be
            // untouched.
            const int row = y * 40 * 4;
            QCOMPARE(s1.mid(row, 40), inverse.mid(row, 40));
            QCOMPARE(s1.mid(row + 40, 120), s0.mid(row + 40, 120));
        }
        select(20, 20);
        applyWith(1.0);
        QVERIFY(m_fixture->pixels() != s1);
        applyWith(0.5);
        history()->stepBackward(); // replays the first step, with its selection
        history()->stepBackward();
        // The selection set last covers columns 20 to 39. Had the replay used it in place of the
        // recorded one, the wrong half of the picture would be inverted here.
        QCOMPARE(m_fixture->pixels(), s1);
    }

    void brokenShaderRefuses()
    {
        KelvToolBase *broken = KelvFilterFixture::broken();
        QVERIFY(broken);
        const QByteArray s0 = m_fixture->pixels();
        // The refusal is checked on both ways in, first by a direct application and then through
        // active and ok. Neither may touch the pixels or the history.
        broken->applyEntire(false);
        // The fixture's message handler collects the error and answers Ok, so no dialog waits for
        // a user.
        QVERIFY(!m_fixture->messages().isEmpty());
        QCOMPARE(m_fixture->pixels(), s0);
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(m_fixture->document()->getLastMemo(), nullptr);
        broken->active(m_fixture->document());
        broken->ok();
        QCOMPARE(m_fixture->pixels(), s0);
        QCOMPARE(history()->getMemoCount(), 0);
    }

    // Without memory for the layer's new picture OK ends without a change: the allocator
    // has told the user and asked the program to end, and neither the layer nor the
    // history moved.
    void refusedPictureEndsTheApplication()
    {
        const QByteArray s0 = m_fixture->pixels();
        tool()->active(m_fixture->document());
        setAmount(1.0);
        {
            // The heap object lives just for the ok() call. The amount is set before it, and the
            // checks that copy pixels come after its scope has ended.
            KelvRefusingHeap heap;
            tool()->ok();
            QCOMPARE(heap.exits, QList<int>{KelvMemory::kOutOfMemoryExitCode});
        }
        QVERIFY(!tool()->isActive());
        QVERIFY(m_fixture->layer()->getPictureHost()->isValid());
        QCOMPARE(m_fixture->pixels(), s0);
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(m_fixture->document()->getLastMemo(), nullptr);
        QCOMPARE(m_fixture->messages(), QStringList{QStringLiteral("Error: Out of Memory!")});
    }

    // 16-bit layers keep their 16 bits through the render targets.
    void sixteenBitLayer()
    {
        // Replaces the 8-bit document from init. The fixture widens a byte b to b * 257 plus 0 to
        // 6, so most values lie off the 8-bit grid: 100 can become 25703, whose inverse 39832 is
        // no multiple of 257. A pass through 8 bits would lose that remainder.
        m_fixture->open(KelvGLTest::patternImage(40, 30), 8);
        const QByteArray s0 = m_fixture->pixels();
        applyWith(1.0);
        const QByteArray s1 = m_fixture->pixels();
        QCOMPARE(s1, KelvFilterFixture::inverted(s0, 8));
        // Inverting twice gives exactly s0 again, so rounding in either pass would show. The undo
        // below must then bring back s1, which differs from the current picture.
        applyWith(1.0);
        QCOMPARE(m_fixture->pixels(), s0);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), s1);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), s0);
    }
};

// Generates a main that runs the private slots as tests, with init and cleanup around each of them
// and once for each data row.
QTEST_MAIN(TestKelvFilterApply)
#include "tst_kelvfilterapply.moc"
