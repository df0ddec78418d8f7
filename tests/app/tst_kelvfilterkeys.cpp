#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvFilterContainer.h"
#include "KelvFilterPresetsWidget.h"
#include "KelvGLTestContext.h"
#include "KelvLayerManager.h"
#include "KelvLayersWidget.h"
#include "KelvPanelTyping.h"
#include "KelvServerWindows.h"
#include "KelvServerFocus.h"
#include "KelvStartedProgram.h"
#include "KelvTitleWidget.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWindowUsers.h"
#include "KelvX11Input.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

namespace {

// A filter with presets, whose panel has the preview box in its title bar.
const QString kBrightContrast = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632004");

KelvToolBase *brightContrast()
{
    return qobject_cast<KelvToolBase *>(KelvToolManager::getInstance()->getTool(kBrightContrast));
}

// A pixel of the canvas view as it paints itself, read back from its framebuffer.
QRgb canvasPixel(QPoint at)
{
    return KelvUI::getInstance()->getCanvas()->grabFramebuffer().pixel(at);
}

} // namespace

// The keys of a filter's panel in the program started in-process from a copy of its
// folder, in the language KELV_TEST_LANGUAGE names (English when unset), under the window
// manager KELV_TEST_WINDOW_MANAGER names (none when unset), pressed as the X server
// delivers them: no title bar takes the keyboard from the panel or the main window;
// Alt+S saves a preset while the panel shows, also where the menu bar has a menu on that
// key (English "&Select", German "Au&swahl"); after the panel's own questions the keys go
// to the panel again; Delete in the main window deletes no layer while the panel shows;
// Ctrl alone held with the mouse still shows
// the layer without the filter, and letting it go shows the filter again.
class TestKelvFilterKeys : public QObject
{
    Q_OBJECT

private:
    // The panel of the brightness and contrast filter, opened from its action; with its
    // presets open when asked.
    KelvToolBase *openFilter(bool presets)
    {
        KelvToolBase *tool = brightContrast();
        QAction *action = KelvActionManager::getInstance()->getAction(kBrightContrast);
        if (!tool || !action || !action->isEnabled())
            return nullptr;
        action->trigger();
        QWidget *panel = tool->getWidget();
        if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); })
            || !QTest::qWaitForWindowExposed(panel->window()))
            return nullptr;
        auto *list = qobject_cast<KelvFilterPresetsWidget *>(tool->getPresetsWidget());
        if (presets && list && !list->expanded()) {
            QPushButton *open = presetsButton(list);
            if (!open)
                return nullptr;
            QTest::mouseClick(open, Qt::LeftButton);
            if (!QTest::qWaitForWindowExposed(panel->window()))
                return nullptr;
        }
        return tool;
    }

    static void closeFilter(KelvToolBase *tool)
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close(); // a menu opened in place of what was asked
        QWidget *panel = tool->getWidget();
        if (!panel->isVisible())
            return;
        kelvClickButton(panel, "cancelBtn");
        QTRY_VERIFY(!panel->isVisible());
    }

    QString shotName(const QString &what) const
    {
        return QStringLiteral("filter-keys-%1-%2.png").arg(m_language, what);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(startNamedWindowManager(m_windowManager));
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        const QString picture = m_pictures.filePath(QStringLiteral("four quadrants.jpg"));
        QVERIFY(writeQuadrantJpeg(picture, QSize(480, 352)));
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), picture));
        QVERIFY(QTest::qWaitForWindowExposed(m_program.outerWindow()));
        QVERIFY(kelvActivate(m_program.outerWindow()));
        saveShot(m_program.outerWindow()->grab().toImage(), shotName(QStringLiteral("start")));
    }

    // No button or box of a title bar takes the keyboard: the main window's, the docks'
    // and a filter panel's, whose preview box Space would flip.
    void titleBarsTakeNoKeyboard()
    {
        KelvToolBase *tool = openFilter(false);
        QVERIFY(tool);
        const auto cleanup = qScopeGuard([tool] { closeFilter(tool); });
        QStringList bars, takers;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (!widget->inherits("KelvTitleWidget") && !widget->inherits("KelvDockTitleBar"))
                continue;
            bars << QString::fromLatin1(widget->metaObject()->className());
            for (const QWidget *part : widget->findChildren<QWidget *>()) {
                if (part->focusPolicy() != Qt::NoFocus)
                    takers << part->metaObject()->className() + (QLatin1Char(' ') + part->objectName());
            }
        }
        QVERIFY(bars.contains(QStringLiteral("KelvDockTitleBar")));
        QVERIFY(bars.count(QStringLiteral("KelvTitleWidget")) >= 2);
        QVERIFY2(takers.isEmpty(), qPrintable(takers.join(QLatin1String(", "))));
    }

    // Alt+S in the presets asks for a name and saves the filter's parameters under it,
    // with the keyboard in the filter's panel and in the main window, where the menu bar
    // has a menu on the same key; no menu opens.
    void altSSavesAPreset_data()
    {
        QTest::addColumn<bool>("inMainWindow");
        QTest::newRow("the panel has the keyboard") << false;
        QTest::newRow("the main window has the keyboard") << true;
    }

    void altSSavesAPreset()
    {
        QFETCH(bool, inMainWindow);
        const QList<QAction *> menus = KelvUI::getInstance()->mainMenuBar()->actions();
        QVERIFY(std::any_of(menus.cbegin(), menus.cend(), [](const QAction *menu) {
            return QKeySequence::mnemonic(menu->text()) == QKeySequence(Qt::ALT | Qt::Key_S);
        }));
        KelvToolBase *tool = openFilter(true);
        QVERIFY(tool);
        const auto cleanup = qScopeGuard([tool] { closeFilter(tool); });
        saveShot(tool->getWidget()->window()->grab().toImage(), shotName(QStringLiteral("presets")));
        QWidget *target = inMainWindow ? m_program.outerWindow() : tool->getWidget()->window();
        QVERIFY(kelvActivate(target));

        const QString name = inMainWindow ? QStringLiteral("from the main window") : QStringLiteral("from the panel");
        WindowUser naming(kelvIsNameInput, [&](QWidget *window) { kelvTypeName(window, name); });
        QVERIFY(kelvServerKeys(QStringLiteral("alt+s")));
        QTRY_COMPARE(naming.used, 1);
        const QString preset = tool->getPresetsPath() + QLatin1Char('/') + name;
        QTRY_VERIFY(QFileInfo::exists(preset));
        QVERIFY(QFileInfo::exists(preset + QStringLiteral(".name")));
        QVERIFY(!QApplication::activePopupWidget());
        QFile::remove(preset);
        QFile::remove(preset + QStringLiteral(".name"));
    }

    // A preset saved with Alt+S while the list is closed is in the list once P opens it
    // again;
    // Delete on it there, with the main window's own Delete beside it, asks and deletes it.
    void presetSavedClosedIsListedAndDeleted()
    {
        KelvToolBase *tool = openFilter(false);
        QVERIFY(tool);
        const auto cleanup = qScopeGuard([tool] { closeFilter(tool); });
        auto *presets = qobject_cast<KelvFilterPresetsWidget *>(tool->getPresetsWidget());
        QVERIFY(presets);
        // Its list made once while this panel shows, then closed, with clicks on its button,
        // which keeps the keyboard off the number boxes, where P would be typing.
        QPushButton *toggle = presetsButton(presets);
        QVERIFY(toggle);
        QWidget *panel = tool->getWidget()->window();
        QVERIFY(kelvActivate(panel));
        if (!presets->expanded()) {
            QVERIFY(kelvServerClick(toggle, toggle->rect().center()));
            QTRY_VERIFY(presets->expanded());
        }
        QVERIFY(kelvServerClick(toggle, toggle->rect().center()));
        QTRY_VERIFY(!presets->expanded());
        QTRY_VERIFY(toggle->hasFocus());

        const QString name = QStringLiteral("saved while closed");
        WindowUser naming(kelvIsNameInput, [&](QWidget *window) { kelvTypeName(window, name); });
        QVERIFY(kelvServerKeys(QStringLiteral("alt+s")));
        const QString preset = tool->getPresetsPath() + QLatin1Char('/') + name;
        QTRY_VERIFY(QFileInfo::exists(preset));

        auto *list = presets->findChild<QTableWidget *>();
        QVERIFY(list);
        QVERIFY(kelvActivate(panel) && kelvServerKeys(QStringLiteral("p")));
        QTRY_VERIFY(presets->expanded() && list->isVisible());
        QTableWidgetItem *saved = nullptr;
        QTRY_VERIFY((saved = list->findItems(name, Qt::MatchExactly).value(0)) != nullptr);

        MessageBoxUser boxes;
        boxes.answers = {MessageBoxUser::serverKeys(QStringLiteral("Return"))};
        QVERIFY(kelvServerClick(list->viewport(), list->visualItemRect(saved).center()));
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(kelvServerKeys(QStringLiteral("Delete")));
        QTRY_VERIFY(!QFileInfo::exists(preset));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(list->findItems(name, Qt::MatchExactly).isEmpty());
    }

    // A preset clicked in the list, Delete, and No to the question: the keyboard is back in
    // the panel, where P closes the list; no key renames the preset, which keeps its file,
    // its name and its caption; Delete there asks about the preset again, not about a
    // layer.
    void keysAfterTheDeleteQuestionStayInThePanel()
    {
        KelvToolBase *tool = openFilter(true);
        QVERIFY(tool);
        const auto cleanup = qScopeGuard([tool] { closeFilter(tool); });
        auto *presets = qobject_cast<KelvFilterPresetsWidget *>(tool->getPresetsWidget());
        QVERIFY(presets && presets->expanded());
        QWidget *panel = tool->getWidget()->window();
        QVERIFY(kelvActivate(panel));
        const QString name = QStringLiteral("kept");
        WindowUser naming(kelvIsNameInput, [&](QWidget *window) { kelvTypeName(window, name); });
        QVERIFY(kelvServerKeys(QStringLiteral("alt+s")));
        const QString preset = tool->getPresetsPath() + QLatin1Char('/') + name;
        QTRY_VERIFY(QFileInfo::exists(preset));
        const auto removePreset = qScopeGuard([preset] {
            QFile::remove(preset);
            QFile::remove(preset + QStringLiteral(".name"));
        });
        auto *list = presets->findChild<QTableWidget *>();
        QVERIFY(list);
        QTableWidgetItem *saved = nullptr;
        QTRY_VERIFY((saved = list->findItems(name, Qt::MatchExactly).value(0)) != nullptr);

        MessageBoxUser boxes;
        boxes.answers = {MessageBoxUser::serverClick(QMessageBox::No), MessageBoxUser::serverClick(QMessageBox::No)};
        QVERIFY(kelvServerClick(list->viewport(), list->visualItemRect(saved).center()));
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(kelvServerKeys(QStringLiteral("Delete")));
        QTRY_COMPARE(boxes.seen.size(), 1);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        // The keyboard is back on the panel, also where the window manager handed it to
        // the main window first.
        QTRY_VERIFY(QApplication::activeWindow() == panel && KelvServerFocus::holds(panel));

        QVERIFY(kelvServerKeys(QStringLiteral("p")));
        QTRY_VERIFY(!presets->expanded());
        QPushButton *toggle = presetsButton(presets);
        QVERIFY(toggle);
        QVERIFY(kelvServerClick(toggle, toggle->rect().center()));
        QTRY_VERIFY(presets->expanded() && list->isVisible());
        QTRY_VERIFY((saved = list->findItems(name, Qt::MatchExactly).value(0)) != nullptr);
        QVERIFY(QFileInfo::exists(preset));
        QVERIFY(!QFileInfo::exists(tool->getPresetsPath() + QStringLiteral("/p")));
        QFile names(preset + QStringLiteral(".name"));
        QVERIFY(names.open(QIODevice::ReadOnly));
        QVERIFY(names.readAll().startsWith("en:kept\r\n"));

        QVERIFY(kelvServerClick(list->viewport(), list->visualItemRect(saved).center()));
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(kelvServerKeys(QStringLiteral("Delete")));
        QTRY_COMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen.at(1).text, boxes.seen.at(0).text);
        QVERIFY(QFileInfo::exists(preset));
    }

    // Ctrl alone held with the mouse still: the canvas shows the layer without the
    // filter and the preview box goes off; let go, the filter shows again.
    void ctrlHeldShowsTheLayerUnfiltered()
    {
        KelvCanvas *canvas = KelvUI::getInstance()->getCanvas();
        // Inside the picture's upper left quarter, which the view shows centred.
        const QPoint spot = canvas->rect().center() - QPoint(60, 40);
        const QRgb unfiltered = canvasPixel(spot);
        KelvToolBase *tool = openFilter(false);
        QVERIFY(tool);
        const auto cleanup = qScopeGuard([tool] {
            kelvServerKeyUp(QStringLiteral("ctrl"));
            closeFilter(tool);
        });
        typeIntoPanel(tool->getWidget(), "brightness", "100");
        QTRY_VERIFY(!closeTo(canvasPixel(spot), QColor(unfiltered), 20));
        const QRgb filtered = canvasPixel(spot);
        QCheckBox *preview = qobject_cast<KelvFilterContainer *>(tool->getWidget()->window())
                                 ->getTitleWidget()->previewCheckBox();
        QVERIFY(preview && preview->isChecked());

        QVERIFY(kelvServerKeyDown(QStringLiteral("ctrl")));
        QTRY_VERIFY(closeTo(canvasPixel(spot), QColor(unfiltered), 4));
        QVERIFY(!preview->isChecked());
        saveShot(m_program.outerWindow()->grab().toImage(), shotName(QStringLiteral("ctrl-held")));
        QVERIFY(kelvServerKeyUp(QStringLiteral("ctrl")));
        QTRY_VERIFY(closeTo(canvasPixel(spot), QColor(filtered), 4));
        QVERIFY(preview->isChecked());
    }

    // A panel opened with the pointer low on the screen stands above the pointer; opening
    // its presets list there keeps it on the screen, the list's end within reach.
    void panelOpenedLowStaysOnTheScreen()
    {
        KelvToolBase *first = openFilter(false);
        QVERIFY(first);
        auto *presets = qobject_cast<KelvFilterPresetsWidget *>(first->getPresetsWidget());
        QPushButton *toggle = presets ? presetsButton(presets) : nullptr;
        QVERIFY(toggle);
        if (presets->expanded()) {
            QVERIFY(kelvServerClick(toggle, toggle->rect().center()));
            QTRY_VERIFY(!presets->expanded());
        }
        closeFilter(first);

        const QRect available = m_program.outerWindow()->screen()->availableGeometry();
        QVERIFY(kelvServerPointTo(QPoint(available.center().x(), available.bottom() - 40)));
        QTRY_VERIFY(QCursor::pos().y() > available.bottom() - 60);
        KelvToolBase *tool = openFilter(false);
        QVERIFY(tool);
        const auto cleanup = qScopeGuard([tool] { closeFilter(tool); });
        QWidget *panel = tool->getWidget()->window();
        QVERIFY(panel->geometry().bottom() <= available.bottom());
        const int collapsed = panel->height();
        QVERIFY(kelvServerClick(toggle, toggle->rect().center()));
        QTRY_VERIFY(presets->expanded());
        auto *list = presets->findChild<QTableWidget *>();
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && panel->height() > collapsed);
        QTRY_VERIFY(panel->geometry().bottom() <= available.bottom());
        QVERIFY(list->mapToGlobal(QPoint(0, list->height() - 1)).y() <= available.bottom());
        saveShot(m_program.outerWindow()->screen()->grabWindow(0).toImage(), shotName(QStringLiteral("low-panel")));
    }

    // Delete in the main window while a filter's panel is open, with Yes ready for a
    // question: no layer goes, and nothing is asked.
    void deleteWithThePanelOpenKeepsTheLayers()
    {
        KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
        QVERIFY(document);
        KelvLayerManager *layers = document->getLayerManager();
        KelvUI::getInstance()->sideBar()->layersWidget()->duplicateLayer();
        QCOMPARE(layers->getLayerCount(), 2);
        KelvToolBase *tool = openFilter(false);
        QVERIFY(tool);
        const auto cleanup = qScopeGuard([tool, layers] {
            closeFilter(tool);
            if (layers->getLayerCount() == 2)
                layers->deleteLayer(layers->getActiveLayer(), true);
        });
        MessageBoxUser boxes;
        boxes.answers = {MessageBoxUser::serverClick(QMessageBox::Yes)};
        KelvCanvas *canvas = KelvUI::getInstance()->getCanvas();
        const QColor foreground = canvas->getFgColor();
        QVERIFY(foreground != canvas->getBgColor());
        QVERIFY(kelvActivate(m_program.outerWindow()));
        QVERIFY(kelvServerKeys(QStringLiteral("Delete")));
        // X, the main window's key that follows, comes after Delete has been taken.
        QVERIFY(kelvServerKeys(QStringLiteral("x")));
        QTRY_VERIFY(canvas->getFgColor() != foreground);
        QVERIFY(kelvServerKeys(QStringLiteral("x")));
        QTRY_COMPARE(canvas->getFgColor(), foreground);
        QCOMPARE(boxes.seen.size(), 0);
        QCOMPARE(layers->getLayerCount(), 2);
        QVERIFY(tool->isActive());
    }

    void cleanupTestCase()
    {
        if (m_windowManager.state() == QProcess::NotRunning)
            return;
        m_windowManager.terminate();
        m_windowManager.waitForFinished();
    }

private:
    QProcess m_windowManager;
    QString m_language;
    QTemporaryDir m_pictures;
    KelvStartedProgram m_program;
};

QTEST_MAIN(TestKelvFilterKeys)
#include "tst_kelvfilterkeys.moc"
