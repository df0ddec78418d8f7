#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvLayerManager.h"
#include "KelvMainWindowFrame.h"
#include "KelvMessageSink.h"
#include "KelvTestDir.h"
#include "KelvTextLayer.h"
#include "KelvTitleWidget.h"
#include "KelvUI.h"
#include "KelvWidget.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {

const QString kTextTool = QStringLiteral("013E239C-AEAA-4488-B4A0-3149D55AC6A4");
const QString kFlipHorizontal = QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70041");

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

KelvCanvas *canvas()
{
    return KelvUI::getInstance()->getCanvas();
}

// The entry among menus whose text is `text`, searched through submenus.
QAction *findEntry(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *action : actions) {
        if (action->menu()) {
            if (QAction *found = findEntry(action->menu()->actions(), text))
                return found;
        } else if (action->text().remove(QLatin1Char('&')) == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// Text typed into a text layer, then a canvas step undone from the Edit menu, in the real
// main window with the text tool's plug-in in ./plugin and the shipped menus.
class TestKelvTextUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QVERIFY(kelvInstallPlugin(*m_dir, QStringLiteral("type"), QStringLiteral(KELV_TYPE_PLUGIN)));
        kelvWarnOfUnexpectedMessages();

        m_outer = kelvShowMainWindowFrame();
        QVERIFY(QTest::qWaitForWindowExposed(m_outer));

        QImage picture(320, 240, QImage::Format_ARGB32);
        picture.fill(qRgba(200, 210, 220, 255));
        QVERIFY(picture.save(m_dir->filePath(QStringLiteral("picture.png"))));
        KelvUI::getInstance()->loadFile(m_dir->filePath(QStringLiteral("picture.png")));
        QVERIFY(document());
    }

    void cleanupTestCase() { KelvMessageSink::getInstance()->setMessageHandler({}); }

    // The user types a text, flips the canvas, picks the text again, types on and
    // chooses Edit > Undo: the editing ends before the canvas step is restored, the text
    // goes back to its place before the flip with what was typed, and further keys no
    // longer reach it. Redo brings the flipped place back.
    void undoOfACanvasStepEndsTextEditing()
    {
        m_outer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_outer));
        KelvActionManager::getInstance()->getAction(kTextTool)->trigger();
        QCOMPARE(document()->getCurrentTool()->getGUID(), kTextTool);
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, canvas()->canvasCoordtoUI(QPointF(60, 80)).toPoint());
        KelvTextLayer *text = canvas()->getEditingTextLayer();
        QVERIFY(text);
        QTest::keyClicks(canvas(), QStringLiteral("Kelv"));
        QCOMPARE(text->getText(), QStringLiteral("Kelv"));
        const QPointF typedAt = text->getPosition();

        menuEntry(QStringLiteral("Flip Canvas Horizontal"))->trigger();
        const QPointF flippedAt = text->getPosition();
        QVERIFY(flippedAt != typedAt);
        KelvActionManager::getInstance()->getAction(kTextTool)->trigger();
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier,
                          canvas()->canvasCoordtoUI(flippedAt + QPointF(3, 8)).toPoint());
        QCOMPARE(canvas()->getEditingTextLayer(), text);
        QTest::keyClick(canvas(), Qt::Key_End);
        QTest::keyClicks(canvas(), QStringLiteral("ari"));
        QCOMPARE(text->getText(), QStringLiteral("Kelvari"));

        menuEntry(QStringLiteral("Undo"))->trigger();
        QCOMPARE(canvas()->getEditingTextLayer(), nullptr);
        QCOMPARE(text->getPosition(), typedAt);
        QCOMPARE(text->getText(), QStringLiteral("Kelvari"));
        QTest::keyClicks(canvas(), QStringLiteral("!"));
        QCOMPARE(text->getText(), QStringLiteral("Kelvari"));
        saveShot(m_outer->grab().toImage(), QStringLiteral("text-undo.png"));

        menuEntry(QStringLiteral("Redo"))->trigger();
        QCOMPARE(canvas()->getEditingTextLayer(), nullptr);
        QCOMPARE(text->getPosition(), flippedAt);
        QCOMPARE(text->getText(), QStringLiteral("Kelvari"));
    }

private:
    // The entry of the main window's menus whose text is `text`.
    static QAction *menuEntry(const QString &text)
    {
        QAction *entry = findEntry(KelvUI::getInstance()->mainMenuBar()->actions(), text);
        if (!entry)
            qWarning("no menu entry %s", qPrintable(text));
        return entry;
    }

    std::unique_ptr<KelvTestDir> m_dir;
    KelvWidget *m_outer = nullptr;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvTextUndo)

#include "tst_kelvtextundo.moc"
