#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvExitHook.h"
#include "KelvFullDisk.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGpuManager.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvMemoLoaderThread.h"
#include "KelvMemory.h"
#include "KelvMemoryRecovery.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureModifyMemo.h"
#include "KelvRefusingHeap.h"
#include "KelvTemporaryLedger.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"
#include "KelvTestSwapFolder.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

KelvPictureHost *patternPicture(int width, int height, int seed)
{
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), 4);
    for (qint64 i = 0; i < host->byteSize(); ++i)
        host->getData()[i] = quint8((i * 7 + seed * 31 + i / 4093) & 255);
    return host;
}

QByteArray pixelHash(const KelvPictureHost *host)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(host->getData(), host->byteSize()));
    return hash.result().toHex();
}

// Replaces a raster layer's picture, as a filter or a canvas command would.
void replacePicture(KelvLayer *layer, KelvPictureHost *picture)
{
    KelvPictureHost *old = layer->getPictureHost();
    layer->setKelvPictureHost(picture);
    layer->setLatestPlace(0);
    layer->refresh();
    delete old;
}

// Undo-relevant state of a document: each layer's position, size and pixels.
QString describe(KelvContext *context)
{
    QStringList parts;
    for (KelvLayerBase *layer : context->getLayerManager()->getLayers()) {
        QString text = QString("#%1@%2,%3").arg(layer->getPermanentIndex()).arg(layer->getPosition().x()).arg(
            layer->getPosition().y());
        if (KelvPictureHost *host = layer->getPictureHost())
            text += QString(" %1x%2 %3").arg(host->getWidth()).arg(host->getHeight()).arg(pixelHash(host));
        parts << text;
    }
    return parts.join(" | ");
}

int fileMode(const QString &path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Puts a plain file where the temporary folder was, so nothing can be created in it.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &folder)
        : m_folder(folder)
    {
        QDir().rename(m_folder, m_folder + ".away");
        QFile blocker(m_folder);
        blocker.open(QIODevice::WriteOnly);
    }
    ~UnwritableFolder()
    {
        QFile::remove(m_folder);
        QDir().rename(m_folder + ".away", m_folder);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

private:
    QString m_folder;
};

// A step whose undo runs short of memory and asks for the history to be cleared.
class RecoveringMemo : public KelvHistoryMemo
{
public:
    explicit RecoveringMemo(KelvContext *context)
        : KelvHistoryMemo(context, LayerModify, QString())
    {
    }
    KelvHistoryMemo *undo() override
    {
        UndoScope scope(this);
        KelvMemoryRecovery::clearCurrentHistory();
        m_name = "still here"; // the memo must outlive its own undo
        return nullptr;
    }
};

} // namespace

// Undo memos that move their pixels to swap files under a memory shortage, and the
// out-of-memory recovery of the current document.
class TestKelvMemoSwap : public QObject
{
    Q_OBJECT

private:
    KelvTestSwapFolder m_swapFolder;
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvContext> m_context;
    QList<KelvMessageSink::Message> m_messages;
    QList<int> m_exits;
    std::function<void()> m_onMessage;

    KelvHistory *history() { return m_context->getHistory(); }
    KelvLayerManager *layers() { return m_context->getLayerManager(); }
    KelvLayer *layer(int i) { return qobject_cast<KelvLayer *>(layers()->getLayer(i)); }
    KelvMemory *memory() { return KelvMemory::getInstance(); }

    QStringList swapFiles() const { return m_swapFolder.files(); }
    void addLayer(int width, int height, int seed)
    {
        auto *raster = new KelvLayer(QString("L%1").arg(seed));
        raster->setKelvPictureHost(patternPicture(width, height, seed));
        layers()->addLayer(raster, false);
    }
    // A filter-like step on the active layer: a full copy first, then new pixels.
    void filterStep(int seed)
    {
        KelvLayer *active = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        history()->pushNewMemo(new KelvPictureModifyMemo(m_context.get(), active->getPictureHost(),
                                                         active->getPermanentIndex(), false));
        replacePicture(active, patternPicture(active->getWidth(), active->getHeight(), seed));
    }
    // A canvas step: every layer turned to a new size.
    void canvasStep(int seed)
    {
        history()->pushNewMemo(new KelvMemoCanvasAndLayersChange(m_context.get()));
        for (KelvLayerBase *each : layers()->getLayers()) {
            auto *raster = qobject_cast<KelvLayer *>(each);
            replacePicture(raster, patternPicture(raster->getHeight(), raster->getWidth(), seed));
        }
    }
    void shortage(qint64 excess) { emit memory()->memoryNotEnough(excess); }
    // A one-layer document with picture and canvas steps, undone and redone as far as
    // the history goes; with swapFirst its memos go to disk before.
    void undoRedoTrace(bool swapFirst, QStringList &trace)
    {
        addLayer(64, 48, 0);
        trace << describe(m_context.get());
        filterStep(1);
        trace << describe(m_context.get());
        canvasStep(2);
        trace << describe(m_context.get());
        filterStep(3);
        trace << describe(m_context.get());
        if (swapFirst) {
            const QVector<KelvHistoryMemo *> memos = history()->getMemos();
            QCOMPARE(memos.size(), 3);
            shortage(1); // just over budget: the oldest copy is enough
            QCOMPARE(swapFiles().size(), 1);
            QVERIFY(memos[0]->isInDisk());
            QVERIFY(!memos[1]->isInDisk());
            shortage(qint64(1) << 30);
            QCOMPARE(swapFiles().size(), 3);
            for (KelvHistoryMemo *memo : memos)
                QVERIFY(memo->isInDisk());
        }
        while (history()->isUndoAble()) {
            history()->stepBackward();
            trace << describe(m_context.get());
        }
        while (history()->isRedoAble()) {
            history()->stepForward();
            trace << describe(m_context.get());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_swapFolder.install());
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }
    void init()
    {
        m_messages.clear();
        m_exits.clear();
        m_onMessage = nullptr;
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &m) {
            m_messages << m;
            if (m_onMessage)
                m_onMessage();
            return QMessageBox::Ok;
        });
        KelvExitHook::getInstance()->setHandler([this](int code) { m_exits << code; });
        m_dir = std::make_unique<KelvTestDir>();
        m_context = std::make_unique<KelvContext>();
        KelvContextManager *documents = KelvContextManager::getInstance();
        documents->addContext(m_context.get());
        documents->setCurrentContext(documents->indexOfContext(m_context.get()));
    }
    void cleanup()
    {
        m_context.reset();
        QCoreApplication::processEvents(); // late completion events find no memo
        QVERIFY(swapFiles().isEmpty());    // a document takes its swap files along
        m_dir.reset();
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvExitHook::getInstance()->setHandler({});
        memory()->setHeap({});
        KelvGpuManager::getInstance()->setVendorOverride(QString());
        KelvGpuManager::getInstance()->setMemoryQuery({});
    }

    void pictureSwapsOutAndBack()
    {
        KelvPictureHost *host = patternPicture(1000, 800, 1);
        const QByteArray hash = pixelHash(host);
        KelvPictureModifyMemo memo(m_context.get(), host, 0, true);
        QVERIFY(!memo.swapFromDisk()); // nothing on disk yet

        const qint64 used = memory()->getUsed();
        QVERIFY(memo.swapToDisk());
        QVERIFY(memo.isInDisk());
        QCOMPARE(memo.getPicture(), nullptr);
        QCOMPARE(used - memory()->getUsed(), qint64(3200000));
        QCOMPARE(memo.memoryTaken(), qint64(3200000));
        const QStringList files = swapFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].startsWith(QString("kelvari-swap-%1-").arg(QCoreApplication::applicationPid())));
        const QString path = m_swapFolder.filePath(files[0]);
        QCOMPARE(QFileInfo(path).size(), qint64(3200012 + 4)); // header, pixels, CRC-32
        QCOMPARE(fileMode(path), 0600);
        QVERIFY(!memo.swapToDisk()); // already there

        QVERIFY(memo.swapFromDisk());
        QVERIFY(memo.isBusy());
        QVERIFY(!memo.swapFromDisk());
        QVERIFY(!memo.swapToDisk());
        QTRY_VERIFY(!memo.isBusy()); // the loader's event finishes the swap
        QVERIFY(!memo.isInDisk());
        QCOMPARE(pixelHash(memo.getPicture()), hash);
        QCOMPARE(memory()->getUsed(), used);
    }

    void canvasRecordSwapsOutAndBack()
    {
        addLayer(30, 20, 1);
        const QString before = describe(m_context.get());
        KelvMemoCanvasAndLayersChange memo(m_context.get());
        const qint64 size = memo.memoryTaken();
        const qint64 used = memory()->getUsed();
        QVERIFY(memo.swapToDisk());
        QVERIFY(memo.isInDisk());
        QCOMPARE(used - memory()->getUsed(), size);
        QCOMPARE(memo.memoryTaken(), size);
        QCOMPARE(swapFiles().size(), 1);
        QCOMPARE(QFileInfo(m_swapFolder.filePath(swapFiles()[0])).size(), 4 + size + 4);

        replacePicture(layer(0), patternPicture(20, 30, 2));
        const QString after = describe(m_context.get());
        memo.undo(); // reads the record back first
        QVERIFY(!memo.isInDisk());
        QCOMPARE(describe(m_context.get()), before);
        memo.undo();
        QCOMPARE(describe(m_context.get()), after);
    }

    void shortageSwapsOneLayerDocumentAndUndoRestores()
    {
        QStringList inMemory;
        undoRedoTrace(false, inMemory);
        QVERIFY(inMemory.size() > 6);
        QVERIFY(inMemory.mid(4).contains(inMemory[1])); // undo reached the first step's state
        cleanup();
        init();
        QStringList swapped;
        undoRedoTrace(true, swapped);
        QCOMPARE(swapped, inMemory);
        QVERIFY(m_messages.isEmpty());
    }

    void shortageClearsMultiLayerHistory()
    {
        addLayer(16, 16, 0);
        addLayer(16, 16, 1);
        filterStep(2);
        filterStep(3);
        shortage(1);
        QCOMPARE(history()->getMemoCount(), 0);
        QVERIFY(swapFiles().isEmpty());
    }

    void failedWriteKeepsTheMemoInMemory_data()
    {
        QTest::addColumn<bool>("canvas");
        QTest::addColumn<bool>("full");
        QTest::newRow("picture, full disk") << false << true;
        QTest::newRow("picture, no folder") << false << false;
        QTest::newRow("canvas, full disk") << true << true;
        QTest::newRow("canvas, no folder") << true << false;
    }
    void failedWriteKeepsTheMemoInMemory()
    {
        QFETCH(bool, canvas);
        QFETCH(bool, full);
        addLayer(64, 48, 0);
        filterStep(1); // the oldest step, so that a canvas step is not simply dropped
        const QString before = describe(m_context.get());
        canvas ? canvasStep(2) : filterStep(2);
        KelvHistoryMemo *memo = history()->getMemos().last();
        const qint64 used = memory()->getUsed();
        {
            std::unique_ptr<KelvFullDisk> fullDisk(full ? new KelvFullDisk : nullptr);
            std::unique_ptr<UnwritableFolder> noFolder(full ? nullptr : new UnwritableFolder(m_swapFolder.path()));
            QVERIFY(!memo->swapToDisk());
            QVERIFY(!memo->isInDisk());
        }
        QVERIFY(swapFiles().isEmpty()); // no partial file is left behind
        QCOMPARE(memory()->getUsed(), used);

        // Once the disk takes files again, the same memo swaps.
        QVERIFY(memo->swapToDisk());
        QCOMPARE(swapFiles().size(), 1);
        history()->stepBackward();
        QCOMPARE(describe(m_context.get()), before);
        QVERIFY(m_messages.isEmpty());
    }

    // A swap file cut short or with one byte changed: the undo is refused with a
    // message, the document keeps its pixels, and the step stays with its file, also
    // on a second try.
    void damagedSwapFileIsRefused_data()
    {
        QTest::addColumn<bool>("canvas");
        QTest::addColumn<bool>("oneByte");
        QTest::newRow("picture, cut short") << false << false;
        QTest::newRow("picture, one byte changed") << false << true;
        QTest::newRow("canvas, cut short") << true << false;
        QTest::newRow("canvas, one byte changed") << true << true;
    }
    void damagedSwapFileIsRefused()
    {
        QFETCH(bool, canvas);
        QFETCH(bool, oneByte);
        addLayer(64, 48, 0);
        filterStep(1);
        canvas ? canvasStep(2) : filterStep(2);
        KelvHistoryMemo *memo = history()->getMemos().last();
        QVERIFY(memo->swapToDisk());
        const QString path = m_swapFolder.filePath(swapFiles()[0]);
        QFile file(path);
        if (oneByte) {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(file.size() / 2));
            char byte = 0;
            QVERIFY(file.getChar(&byte));
            QVERIFY(file.seek(file.size() / 2));
            QVERIFY(file.putChar(char(byte ^ 0x10)));
            file.close();
        } else {
            QVERIFY(file.resize(100));
        }

        const QString current = describe(m_context.get());
        for (int attempt = 1; attempt <= 2; ++attempt) {
            history()->stepBackward();
            QCOMPARE(describe(m_context.get()), current);
            QCOMPARE(m_messages.size(), attempt);
            QCOMPARE(m_messages.last().title, QString("Error"));
            QCOMPARE(history()->getMemos().last(), memo);
            QVERIFY(memo->isInDisk());
            QCOMPARE(history()->getCurrent(), 2);
            QVERIFY(history()->isUndoAble());
            QVERIFY(QFile::exists(path));
            QVERIFY(!m_context->isUndoing());
        }
    }

    void undoWaitsForARunningSwap()
    {
        addLayer(300, 200, 0);
        const QString before = describe(m_context.get());
        filterStep(1);
        auto *memo = static_cast<KelvPictureModifyMemo *>(history()->getMemos().last());
        QVERIFY(memo->swapToDisk());
        QVERIFY(memo->swapFromDisk());
        memo->undo(); // waits for the read under way
        QCOMPARE(describe(m_context.get()), before);
        QVERIFY(!memo->isBusy());
        QCoreApplication::processEvents(); // the late event finds the swap finished
        QVERIFY(!memo->isInDisk());
        QVERIFY(memo->getPicture());
    }

    void shortageDuringAnUndoSparesItsMemo()
    {
        addLayer(64, 48, 0);
        filterStep(1);
        const QString before = describe(m_context.get());
        filterStep(2);
        // The budget is used up: every allocation from here on answers a shortage,
        // also the copy that the undo below makes of its memo's picture.
        const qint64 half = memory()->getBudget() / 2;
        memory()->takeAway(half);
        memory()->takeAway(half);
        QVERIFY(history()->getMemos().last()->isInDisk());
        history()->stepBackward();
        memory()->returnBack(2 * half);
        QCOMPARE(describe(m_context.get()), before);
        QVERIFY(m_messages.isEmpty());
    }

    void deletingADocumentWhileLoadersRunRemovesItsFiles()
    {
        addLayer(300, 200, 0);
        filterStep(1);
        filterStep(2);
        filterStep(3);
        shortage(qint64(1) << 30);
        QCOMPARE(swapFiles().size(), 3);
        for (KelvHistoryMemo *memo : history()->getMemos())
            QVERIFY(memo->swapFromDisk());
        m_context.reset();
        QVERIFY(swapFiles().isEmpty());
    }

    // A start removes no file merely because its name looks like an ended run's swap
    // file: that may be the user's. Nor does it remove the swap files of a run that still
    // goes on, such as this one.
    void aStartRemovesOnlySwapFilesOfEndedRuns()
    {
        // A process that has ended: its number is free again.
        QProcess ended;
        ended.start("true", {});
        QVERIFY(ended.waitForStarted());
        const qint64 deadPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QStringList users{QString("kelvari-swap-%1-aB3dE9").arg(deadPid),
                                QString("kelvari-swap-%1-notes").arg(QCoreApplication::applicationPid()),
                                "kelvari-swap-notes.txt"};
        const auto removeUsers = qScopeGuard([&] {
            for (const QString &name : users)
                QFile::remove(m_swapFolder.filePath(name));
        });
        for (const QString &name : users) {
            QFile file(m_swapFolder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the user's") == 10);
        }
        addLayer(300, 200, 0);
        filterStep(1);
        const QString before = describe(m_context.get());
        filterStep(2);
        shortage(qint64(1) << 30);
        const QStringList swapped = swapFiles();
        QCOMPARE(swapped.size(), users.size() + 2);

        // What another copy of the program does as it starts.
        KelvTemporaryLedger start(KelvTemporaryLedger::getInstance()->folder());
        QCOMPARE(start.removeLeftovers(), 0);
        QCOMPARE(swapFiles(), swapped);
        history()->stepBackward(); // the swapped picture reads back
        QCOMPARE(describe(m_context.get()), before);
        QVERIFY(m_messages.isEmpty());
        m_context.reset();
        QStringList left = users;
        left.sort();
        QCOMPARE(swapFiles(), left);
    }

    void outOfMemoryFreesTheDocumentBeforeTheLastMessage_data()
    {
        QTest::addColumn<bool>("texture");
        QTest::addColumn<QString>("text");
        QTest::newRow("texture upload") << true << "Out of memory!";
        QTest::newRow("allocator") << false << "Out of Memory!";
    }
    void outOfMemoryFreesTheDocumentBeforeTheLastMessage()
    {
        QFETCH(bool, texture);
        QFETCH(QString, text);
        // Plenty of video memory: the inactive layer keeps its full-size texture.
        KelvGpuManager::getInstance()->setVendorOverride("NVIDIA");
        KelvGpuManager::getInstance()->setMemoryQuery([](unsigned) { return 4 << 20; });
        addLayer(64, 48, 0);
        addLayer(64, 48, 1);
        filterStep(2);
        filterStep(3);
        QVERIFY(history()->getMemos().first()->swapToDisk());
        KelvLayer *inactive = layer(0);
        KelvLayer *active = layer(1);
        QVERIFY(inactive->getEntireTexture());
        QVERIFY(active->getEntireTexture());

        QString seen;
        m_onMessage = [&] {
            seen = QString("memos %1, files %2, inactive texture %3, active texture %4")
                       .arg(history()->getMemoCount())
                       .arg(swapFiles().size())
                       .arg(inactive->getEntireTexture() != nullptr)
                       .arg(active->getEntireTexture() != nullptr);
        };
        if (texture) {
            KelvGLTest::clearErrors();
            KelvGLTexture2D huge(16384, 16383, GL_RGBA16, false); // beyond what llvmpipe gives
            QVERIFY(huge.failed());
        } else {
            memory()->setHeap([](size_t) { return nullptr; });
            QCOMPARE(memory()->alloc(4096), nullptr);
        }
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, text);
        QCOMPARE(seen, QString("memos 0, files 0, inactive texture 0, active texture 1"));
        QCOMPARE(m_exits, QList<int>{KelvMemory::kOutOfMemoryExitCode});
    }

    // Without memory for a copy of a picture an undo step ends where it is: the
    // allocator has told the user and asked the program to end, and the layer keeps the
    // pixels it had rather than taking a picture without a buffer.
    void refusedCopyEndsTheUndoStep_data()
    {
        QTest::addColumn<int>("granted");
        // The current picture is copied first (to come back to), then the step's own.
        QTest::newRow("copy of the current picture") << 0;
        QTest::newRow("copy of the step's picture") << 1;
    }
    void refusedCopyEndsTheUndoStep()
    {
        QFETCH(int, granted);
        addLayer(64, 48, 0);
        filterStep(1);
        const QString current = describe(m_context.get());
        {
            KelvRefusingHeap heap(granted);
            history()->stepBackward();
            QCOMPARE(heap.exits, QList<int>{KelvMemory::kOutOfMemoryExitCode});
        }
        QCOMPARE(describe(m_context.get()), current);
        QVERIFY(layer(0)->getPictureHost()->isValid());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QString("Out of Memory!"));
        QVERIFY(!m_context->isUndoing());
    }

    void clearingDuringAnUndoWaitsForIt()
    {
        // A memo undone on its own: the history goes once the undo is over.
        history()->pushNewMemo(new RecoveringMemo(m_context.get()));
        history()->pushNewMemo(new RecoveringMemo(m_context.get()));
        history()->getMemos().last()->undo();
        QCOMPARE(history()->getMemoCount(), 2);
        QCOMPARE(history()->getMemos().last()->getName(), QString("still here"));
        QTRY_COMPARE(history()->getMemoCount(), 0);

        // Inside a step of the history: at the end of that step.
        history()->pushNewMemo(new RecoveringMemo(m_context.get()));
        history()->pushNewMemo(new RecoveringMemo(m_context.get()));
        QSignalSpy changed(history(), &KelvHistory::historyChanged);
        history()->stepBackward();
        QCOMPARE(history()->getMemoCount(), 0);
        QVERIFY(!history()->isUndoAble() && !history()->isRedoAble());
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_MAIN(TestKelvMemoSwap)
#include "tst_kelvmemoswap.moc"
