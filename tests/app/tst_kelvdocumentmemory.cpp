/*
 * Runs a photo through open, rotate, add layer, undo, redo, save and close in the real main
 * window, and compares the allocator's figures after each close with those from before the first
 * open. The steps are driven by key presses and one menu action, while handlers set on the message
 * sink answer the file choosers from two path members. Those members must therefore be set before
 * the key that opens a chooser. The window is built once and shared by all cycles.
 */
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexturePool.h"
#include "KelvLayerManager.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvTestDir.h"
#include "KelvTitleWidget.h"
#include "KelvUI.h"
#include "KelvWidget.h"

#include <QAction>
#include <QTest>

#include <memory>

namespace {

// Asks the manager again on each call, so no pointer is kept across the closing of a document.
KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

} // namespace

// What a closed document held goes with it: open-edit-save-close cycles on a photo,
// through the main window's shipped menus and keys, leave the allocator's booked bytes
// where they were before the first one, and keep neither freed pixel buffers nor
// texture storage for a next picture that may never come.
class TestKelvDocumentMemory : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    KelvWidget *m_outer = nullptr;
    QString m_openName;
    QString m_saveName;

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        m_outer->activateWindow();
        // Shortcuts fire only in an active window, so the key waits until activation has really
        // happened.
        QVERIFY(QTest::qWaitForWindowActive(m_outer));
        QTest::keyClick(m_outer, key, modifiers);
    }
    void triggerMenuEntry(const char *name)
    {
        QAction *action = KelvActionManager::getInstance()->getActionByName(QLatin1String(name));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([](const KelvMessageSink::Message &message) {
            qWarning("unexpected message: %s", qPrintable(message.text));
            return QMessageBox::Discard;
        });
        // Reads the path members through this when a chooser is asked for, not when the handler is
        // set. Every kind but SaveFile gets m_openName, so Open and Open as a Layer load the same
        // photo.
        sink->setQueryHandler([this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = true;
            answer.files << (query.kind == KelvMessageSink::SaveFile ? m_saveName : m_openName);
            return answer;
        });
        KelvUI *window = KelvUI::getInstance();
        m_outer = new KelvWidget(window, window->mainMenuBar(), KelvTitleWidget::TitleButtonFlag(15));
        m_outer->resize(1280, 800);
        m_outer->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_outer));
    }
    void cleanupTestCase()
    {
        // The query handler holds this, so it must leave the sink before the test object goes.
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setQueryHandler({});
        delete m_outer;
    }

    void closedDocumentsHoldNothing()
    {
        // Large enough (3 MB of pixels) for the allocator and the texture pool to keep.
        m_openName = m_dir->filePath(QStringLiteral("photo.jpg"));
        QVERIFY(writeQuadrantJpeg(m_openName, QSize(1000, 800)));
        KelvMemory *memory = KelvMemory::getInstance();
        // Taken with the window already up, so what the interface itself holds is part of the
        // baseline. It is not taken again per cycle, so even a small rest left by one cycle shows.
        const qint64 booked = memory->getUsed();
        for (int cycle = 0; cycle < 3; ++cycle) {
            press(Qt::Key_O); // Open
            QCOMPARE(document()->getFileName(), m_openName);
            triggerMenuEntry("Rotate 90 Degrees CW");
            press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier); // Open as a Layer
            QCOMPARE(document()->getLayerManager()->getLayerCount(), 2);
            press(Qt::Key_Z); // Undo
            press(Qt::Key_Y); // Redo
            QCOMPARE(document()->getLayerManager()->getLayerCount(), 2);
            for (const char *name : {"saved.png", "saved.kvd"}) {
                m_saveName = m_dir->filePath(QLatin1String(name));
                press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); // Save As
                QVERIFY2(QFileInfo(m_saveName).size() > 0, name);
            }
            // Shows that the open document is counted at all; without this, the equality after
            // closing could pass while measuring nothing.
            QVERIFY(memory->getUsed() > booked);
            press(Qt::Key_W); // Close Current Document
            QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
            QCOMPARE(memory->getUsed(), booked);
            QCOMPARE(memory->getKeptBytes(), qint64(0));
            QCOMPARE(KelvGLTexturePool::getInstance()->keptBytes(), qint64(0));
        }
    }
};

QTEST_MAIN(TestKelvDocumentMemory)
#include "tst_kelvdocumentmemory.moc"
