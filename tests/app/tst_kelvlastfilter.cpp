#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLastFilterCaller.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMainWindowFrame.h"
#include "KelvPanelTyping.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"
#include "KelvTitleWidget.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"
#include "KelvUI.h"
#include "KelvWidget.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kBrightContrast = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632004");
const QString kCallLastFilter = QStringLiteral("7D3CF246-9686-4d15-9918-DKAIEJF89AD3");
const QString kInvert = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632009");

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

KelvLayerManager *layers()
{
    return document()->getLayerManager();
}

// The layer's bytes as the host holds them, after the newest GPU pixels came back.
QByteArray pixels(KelvLayerBase *base)
{
    auto *layer = qobject_cast<KelvLayer *>(base);
    if (layer->getLatestPlace() == 1) {
        layer->fboTextureToHost(true);
        layer->setLatestPlace(2);
    }
    const KelvPictureHost *host = layer->getPictureHost();
    return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
}

// The actions a menu and its submenus place, without separators and the recent files.
int placedItems(const QMenu *menu)
{
    int count = 0;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            count += action->menu()->title() == QLatin1String("Open Recent Files") ? 0 : placedItems(action->menu());
        else if (!action->isSeparator())
            ++count;
    }
    return count;
}

void activate(KelvLayerBase *layer)
{
    layers()->setActiveLayer(unsigned(layers()->getLayerIndex(layer)));
}

} // namespace

// Repeat last filter in the real program: the colour plug-in in ./plugin and the shipped
// action list and menus, so that Ctrl+F is the menu's key.
class TestKelvLastFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        // The shipped hot keys: Ctrl+I inverts through them.
        QFile hotkeys(QStringLiteral(KELV_SOURCE_DIR "/resources/app/settings/hotkey.xml"));
        QVERIFY(hotkeys.open(QIODevice::ReadOnly));
        QVERIFY(m_dir->write(QStringLiteral("settings/hotkey.xml"), hotkeys.readAll()));
        QVERIFY(kelvInstallPlugin(*m_dir, QStringLiteral("colors"), QStringLiteral(KELV_COLORS_PLUGIN)));
        kelvWarnOfUnexpectedMessages();

        m_outer = kelvShowMainWindowFrame();
        QVERIFY(QTest::qWaitForWindowExposed(m_outer));

        QImage picture(64, 48, QImage::Format_ARGB32);
        picture.fill(qRgba(90, 120, 150, 255));
        QVERIFY(picture.save(m_dir->filePath(QStringLiteral("picture.png"))));
        KelvUI::getInstance()->loadFile(m_dir->filePath(QStringLiteral("picture.png")));
        QVERIFY(document());
        QCOMPARE(layers()->getLayerCount(), 1);
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setMessageHandler({});
    }

    // Brightness and contrast applied with OK on one layer, then Ctrl+F on a second
    // layer of the same pixels gives it the same pixels without showing the panel, in
    // one undo step. Values typed later without OK are not what Ctrl+F applies.
    void replaysOnAnotherLayer()
    {
        QList<KelvLayerBase *> copies;
        for (const char *name : {"applied", "replayed", "previewed"}) {
            KelvLayer *layer = kelvTestRasterLayer(QString::fromLatin1(name), 64, 48, 7);
            layers()->addLayer(layer, false);
            copies << layer;
        }
        const QByteArray original = pixels(copies[0]);
        auto *tool = qobject_cast<KelvToolBase *>(KelvToolManager::getInstance()->getTool(kBrightContrast));
        QVERIFY(tool);
        QAction *brightContrast = KelvActionManager::getInstance()->getAction(kBrightContrast);

        activate(copies[0]);
        brightContrast->trigger();
        QCOMPARE(document()->getCurrentTool(), static_cast<IKelvTool *>(tool));
        typeIntoPanel(tool->getWidget(), "brightness", "-35");
        typeIntoPanel(tool->getWidget(), "contrast", "80");
        tool->getWidget()->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        QCOMPARE(KelvUI::getInstance()->lastFilterCaller()->recordedTool(), tool);
        const QByteArray applied = pixels(copies[0]);
        QVERIFY(applied != original);

        activate(copies[1]);
        m_outer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_outer));
        QTest::keyClick(m_outer, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!tool->getWidget()->isVisible());
        QCOMPARE(pixels(copies[1]), applied);
        // One undo step, and only that layer's.
        document()->getHistory()->stepBackward();
        QCOMPARE(pixels(copies[1]), original);
        QCOMPARE(pixels(copies[0]), applied);
        document()->getHistory()->stepForward();
        QCOMPARE(pixels(copies[1]), applied);

        // The panel shows other values on the third layer; the recording still wins.
        activate(copies[2]);
        brightContrast->trigger();
        typeIntoPanel(tool->getWidget(), "brightness", "60");
        KelvActionManager::getInstance()->getAction(kCallLastFilter)->trigger();
        QVERIFY(!document()->getCurrentTool());
        QCOMPARE(pixels(copies[2]), applied);

        document()->getHistory()->stepBackward();
        QCOMPARE(pixels(copies[2]), original);
        QCOMPARE(pixels(copies[1]), applied);
    }

    // A filter without parameters is recorded too: Ctrl+F after Invert (Ctrl+I) inverts
    // again, not the brightness and contrast recorded before it.
    void replaysFilterWithoutParameters()
    {
        KelvLayer *layer = kelvTestRasterLayer(QStringLiteral("inverted"), 64, 48, 11);
        KelvPictureHost *host = layer->getPictureHost();
        for (qint64 i = 3; i < host->byteSize(); i += 4)
            host->getData()[i] = 255; // opaque: inverting twice gives the bytes back
        layers()->addLayer(layer, false);
        activate(layer);
        const QByteArray original = pixels(layer);
        m_outer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_outer));
        QTest::keyClick(m_outer, Qt::Key_I, Qt::ControlModifier);
        const QByteArray inverted = pixels(layer);
        QVERIFY(inverted != original);
        QCOMPARE(KelvUI::getInstance()->lastFilterCaller()->recordedTool()->getGUID(), kInvert);
        QTest::keyClick(m_outer, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(pixels(layer), original);
        QTest::keyClick(m_outer, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(pixels(layer), inverted);
    }

    // The real window builds every item of the shipped English menus; the window and each
    // menu are grabbed for looking at.
    void shippedMenus()
    {
        QMenuBar *bar = KelvUI::getInstance()->mainMenuBar();
        int items = 0;
        for (QAction *top : bar->actions()) {
            QMenu *menu = top->menu();
            if (!menu)
                continue;
            items += placedItems(menu);
            menu->popup(m_outer->mapToGlobal(QPoint(40, 40)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            saveShot(menu->grab().toImage(), QStringLiteral("menu-%1.png").arg(top->text().remove(QLatin1Char('&'))));
            menu->hide();
        }
        QCOMPARE(items, 159);
        saveShot(m_outer->grab().toImage(), QStringLiteral("kelvari-window.png"));
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
    KelvWidget *m_outer = nullptr;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvLastFilter)

#include "tst_kelvlastfilter.moc"
