#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionRecord.h"
#include "KelvBenchmarkLite.h"
#include "KelvBenchmarkResultInfo.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvExivManager.h"
#include "KelvExivTreeView.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureItem.h"
#include "KelvPictureReader.h"
#include "KelvPictureWall.h"
#include "KelvPictureWallScene.h"
#include "KelvRealProcDemo.h"
#include "KelvScreenCutterUser.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"
#include "KelvTextLayer.h"
#include "KelvTitleWidget.h"
#include "KelvToolCategoryListModel.h"
#include "KelvToolCategoryListWidget.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWebViewPolicy.h"
#include "KelvWidget.h"
#include "KelvX11Input.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

#include <exiv2/exiv2.hpp>

#include <memory>
#include <utility>

namespace {

const QString kCurves = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632010");
const QString kWhiteBalance = QStringLiteral("CFDFF32F-8380-42b3-A87F-6A351A211283");
const QString kInvert = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632009");
const char kModel[] = "Kelv Path Z9";

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

int layerCount()
{
    return document()->getLayerManager()->getLayerCount();
}

QString currentToolGuid()
{
    IKelvTool *tool = document()->getCurrentTool();
    return tool ? tool->getGUID() : QString();
}

bool copyPlugin(const QString &plugin, const QString &folder)
{
    return QDir().mkpath(folder) && QFile::copy(plugin, QDir(folder).filePath(QFileInfo(plugin).fileName()));
}

// A JPEG whose Exif names the camera model and the aperture.
bool writeExifJpeg(const QString &path)
{
    if (!writeQuadrantJpeg(path))
        return false;
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        Exiv2::ExifData exif;
        exif["Exif.Image.Model"] = std::string(kModel);
        exif["Exif.Photo.FNumber"] = Exiv2::Rational(56, 10);
        image->setExifData(exif);
        image->writeMetadata();
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

} // namespace

// The user's paths through the real main window: the shipped action list, menus and
// hot-key file, the colour and painting plug-ins in ./plugin, and real key and mouse
// events on the widgets a user reaches.
class TestKelvWindowPaths : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    KelvWidget *m_outer = nullptr;
    QList<KelvMessageSink::Message> m_messages;
    QList<KelvMessageSink::Query> m_queries;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    QString m_picture;
    QString m_chosen; // what the Open dialogs choose, when not the test picture

    static KelvUI *window() { return KelvUI::getInstance(); }

    void activateWindow()
    {
        QVERIFY(kelvActivate(m_outer));
    }

    // A double click on the canvas as the window system delivers it: the second press
    // comes with the button down, the release after it.
    void doubleClickCanvas()
    {
        KelvCanvas *canvas = window()->getCanvas();
        QWindow *handle = m_outer->windowHandle();
        const QPoint at = handle->mapFromGlobal(canvas->mapToGlobal(canvas->rect().center()));
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    }

    // Opens a menu of the menu bar and picks one of its items with the mouse; through the
    // X server when asked, as a user's clicks come.
    static void clickMenuItem(const QString &title, const QString &item, bool throughServer = false)
    {
        const auto click = [throughServer](QWidget *widget, QPoint at) {
            if (throughServer)
                QVERIFY(kelvServerClick(widget, at));
            else
                QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        };
        QMenuBar *bar = window()->mainMenuBar();
        QAction *top = nullptr;
        for (QAction *action : bar->actions()) {
            if (action->text().remove(QLatin1Char('&')) == title)
                top = action;
        }
        QVERIFY2(top && top->menu(), qPrintable(title));
        click(bar, bar->actionGeometry(top).center());
        QMenu *menu = top->menu();
        QTRY_VERIFY(menu->isVisible());
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == item)
                entry = action;
        }
        QVERIFY2(entry, qPrintable(item));
        click(menu, menu->actionGeometry(entry).center());
        QTRY_VERIFY(!menu->isVisible());
    }

    // Shows a side-bar page by its button and returns the tool list there that holds the
    // tool, with the tool's row.
    static KelvToolCategoryListWidget *showToolInSidebar(const QString &page, const QString &guid, int *row)
    {
        KelvToolWidget *sideBar = window()->sideBar();
        for (QToolButton *button : sideBar->sidebarButtons()->findChildren<QToolButton *>()) {
            if (button->text() == page || button->toolTip() == page)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        for (auto *list : sideBar->findChildren<KelvToolCategoryListWidget *>()) {
            const QList<ToolItem> &items = list->toolModel()->items();
            for (int i = 0; i < items.size(); ++i) {
                if (items[i].guid == guid && list->isVisible()) {
                    list->scrollTo(list->model()->index(i, 0));
                    *row = i;
                    return list;
                }
            }
        }
        return nullptr;
    }

    static QWidget *visibleWidget(const QString &objectName)
    {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->objectName() == objectName && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QFile shipped(QStringLiteral(KELV_SOURCE_DIR "/resources/app/settings/hotkey.xml"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(m_dir->write(QStringLiteral("settings/hotkey.xml"), shipped.readAll()));
        QVERIFY(copyPlugin(QStringLiteral(KELV_COLORS_PLUGIN), m_dir->filePath(QStringLiteral("plugin/colors"))));
        QVERIFY(copyPlugin(QStringLiteral(KELV_PAINT_PLUGIN), m_dir->filePath(QStringLiteral("plugin/paint"))));
        m_picture = m_dir->filePath(QStringLiteral("camera.jpg"));
        QVERIFY(writeExifJpeg(m_picture));

        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return m_answer;
        });
        // The Open dialog picks the test picture.
        sink->setQueryHandler([this](const KelvMessageSink::Query &query) {
            m_queries << query;
            KelvMessageSink::Answer answer;
            // A web address "opens" in the desktop's browser.
            answer.accepted = query.kind == KelvMessageSink::OpenFile || query.kind == KelvMessageSink::Url;
            if (query.kind == KelvMessageSink::OpenFile)
                answer.files << (m_chosen.isEmpty() ? m_picture : m_chosen);
            return answer;
        });

        KelvUI *ui = window();
        m_outer = new KelvWidget(ui, ui->mainMenuBar(), KelvTitleWidget::TitleButtonFlag(15));
        m_outer->resize(1280, 800);
        m_outer->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_outer));
        activateWindow();
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // A double click on the empty canvas opens the Open dialog once the button is up; the
    // picture chosen there opens.
    void doubleClickOnEmptyCanvas()
    {
        QCOMPARE(layerCount(), 0);
        m_queries.clear();
        doubleClickCanvas();
        QTRY_COMPARE(m_queries.size(), 1);
        QCOMPARE(m_queries[0].kind, KelvMessageSink::OpenFile);
        QCOMPARE(document()->getFileName(), m_picture);
        QCOMPARE(layerCount(), 1);
        // With a picture open a double click zooms; it asks nothing.
        doubleClickCanvas();
        QTest::qWait(50);
        QCOMPARE(m_queries.size(), 1);
    }

    // The Exif label picked from the Tool menu shows the opened picture's camera data;
    // Cancel takes the label back and frees it, leaves the document unchanged and hands
    // the keyboard back to the window, for the window system too (the clicks and keys come
    // through it, as a user's do): Ctrl+I typed at once inverts the picture. A document
    // without a source file holds no metadata, for the label and the Exif view alike.
    void exifLabelOfTheOpenPicture()
    {
        if (document()->getFileName() != m_picture)
            window()->loadFile(m_picture);
        QTreeWidget *exifView = window()->sideBar()->findChild<KelvExivTreeView *>();
        QVERIFY(exifView && exifView->topLevelItemCount() > 0);
        activateWindow();
        const QRgb original = kelvLayerPixel(document(), 10, 10);
        const QRgb inverted = qRgb(255 - qRed(original), 255 - qGreen(original), 255 - qBlue(original));
        for (int round = 1; round <= 2; ++round) {
            clickMenuItem(QStringLiteral("Tool"), QStringLiteral("Exif Text Label"), true);
            QWidget *panel = nullptr;
            QTRY_VERIFY((panel = visibleWidget(QStringLiteral("KelvToolExifLabelWidgetClass"))));
            QTRY_COMPARE(layerCount(), 2);
            const QPointer<KelvTextLayer> label =
                qobject_cast<KelvTextLayer *>(document()->getLayerManager()->getActiveLayer());
            QVERIFY(label);
            QVERIFY2(label->getText().contains(QLatin1String(kModel)), qPrintable(label->getText()));
            QVERIFY2(label->getText().contains(QLatin1String("5.6")), qPrintable(label->getText()));
            // The user clicks Cancel once the panel is on the screen.
            QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
            auto *cancel = panel->findChild<QPushButton *>(QStringLiteral("cancelButton"));
            QVERIFY(kelvServerClick(cancel, cancel->rect().center()));
            QTRY_VERIFY(!panel->isVisible());
            QCOMPARE(layerCount(), 1);
            QVERIFY(label.isNull());
            // Unchanged: nothing to save before the first Ctrl+I.
            QCOMPARE(document()->isSaveAble(), round > 1);
            QCOMPARE(document()->getHistory()->isUndoAble(), round > 1);
            QTRY_COMPARE(kelvServerInputFocus(), quint32(m_outer->winId()));
            QVERIFY(kelvServerKeys(QStringLiteral("ctrl+i")));
            QTRY_COMPARE(kelvLayerPixel(document(), 10, 10), round == 1 ? inverted : original);
        }

        // Closing the document (its changes discarded) leaves an empty one without a
        // source file.
        activateWindow();
        m_answer = QMessageBox::Discard;
        QTest::keyClick(m_outer, Qt::Key_W, Qt::ControlModifier);
        m_answer = QMessageBox::Ok;
        QCOMPARE(layerCount(), 0);
        QCOMPARE(KelvExivManager::getInstance()->getValueByKey("Exif.Image.Model"), QString());
        QCOMPARE(exifView->topLevelItemCount(), 0);
    }

    // A picture file cut short, taken in where a user takes pictures in besides Open: as a
    // layer from the File menu and from the picture wall (Ctrl and a double click), and
    // into the HDR merge (the wall's selection fills it). Each takes what could be read and
    // warns as Open does.
    void damagedPicturesAreTold()
    {
        const QString cut = m_dir->filePath(QStringLiteral("wall/cut.jpg"));
        QVERIFY(writeQuadrantJpeg(m_dir->filePath(QStringLiteral("whole.jpg"))));
        QFile whole(m_dir->filePath(QStringLiteral("whole.jpg")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QVERIFY(writeFile(cut, bytes.left(bytes.size() / 2)));
        window()->loadFile(m_picture);
        QCOMPARE(layerCount(), 1);
        // True when all that was said since the last look is the warning Open gives.
        const auto toldAsOpenTells = [this, &cut] {
            const QList<KelvMessageSink::Message> said = std::exchange(m_messages, {});
            return said.size() == 1 && said[0].kind == KelvMessageSink::Warning
                   && said[0].title == QStringLiteral("Damaged Picture")
                   && said[0].text == KelvPictureReader::damagedText(cut);
        };

        m_messages.clear();
        m_chosen = cut;
        activateWindow();
        clickMenuItem(QStringLiteral("File"), QStringLiteral("Open as a Layer"));
        m_chosen.clear();
        QCOMPARE(layerCount(), 2);
        QCOMPARE(document()->getLayerManager()->getActiveLayer()->getLayerName(), QStringLiteral("cut"));
        QVERIFY(toldAsOpenTells());

        KelvPictureWall *wall = window()->pictureWall();
        wall->setPath(QFileInfo(cut).absolutePath());
        KelvPictureItem *cell = nullptr;
        QTRY_VERIFY((cell = wall->wallScene()->cells().value(0)));
        const QPoint at = wall->mapFromScene(cell->sceneBoundingRect().center());
        QTest::mouseDClick(wall->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(layerCount(), 3);
        QVERIFY(toldAsOpenTells());

        // The picture selected in the wall goes into the merge's list (the changed document
        // is given up first); the list is cancelled.
        QTest::mouseClick(wall->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(wall->getSelectedPictureNameList(), QStringList{cut});
        m_answer = QMessageBox::Discard;
        clickMenuItem(QStringLiteral("File"), QStringLiteral("Merge to HDR"));
        m_answer = QMessageBox::Ok;
        QWidget *merge = visibleWidget(QStringLiteral("KelvToolHDRWidgetClass"));
        QVERIFY(merge);
        QVERIFY(!m_messages.isEmpty());
        QCOMPARE(m_messages.takeFirst().kind, KelvMessageSink::Question);
        QVERIFY(toldAsOpenTells());
        auto *list = merge->findChild<QListWidget *>(QStringLiteral("fileList"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), cut);
        QTest::mouseClick(merge->findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        QVERIFY(!merge->isVisible());
    }

    // The menus' keys reach their actions while the keyboard focus is in the right dock's
    // tool list: there after Curves was picked there and cancelled in its panel, the
    // window it belongs to has the keyboard again.
    void menuKeysWhateverTheFocus_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("guid");
        QTest::newRow("Ctrl+Alt+Shift+W White Balance")
            << QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::Key_W) << kWhiteBalance;
        QTest::newRow("Ctrl+M Curves") << QKeyCombination(Qt::ControlModifier, Qt::Key_M) << kCurves;
    }
    void menuKeysWhateverTheFocus()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, guid);
        if (layerCount() == 0)
            window()->loadFile(m_picture);
        activateWindow();
        int row = -1;
        KelvToolCategoryListWidget *list = showToolInSidebar(QStringLiteral("Adjust"), kCurves, &row);
        QVERIFY(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
        QCOMPARE(currentToolGuid(), kCurves);
        QWidget *panel = visibleWidget(QStringLiteral("KelvToolCurvesWidgetClass"));
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowActive(panel->window()));
        QTest::mouseClick(panel->window()->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QCOMPARE(currentToolGuid(), QString());
        list->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(m_outer->isActiveWindow());
        QTest::keyClick(list, key.key(), key.keyboardModifiers());
        QCOMPARE(currentToolGuid(), guid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(currentToolGuid(), QString());
    }

    // As root, with no sandbox setting in the environment, the benchmark picked from the
    // File menu shows its result without a web view: the ranking page goes to the desktop's
    // browser, and the program goes on. (The real run of the built-in steps takes many
    // minutes on a software GL driver; one step on a small picture takes the same path.)
    void rankingPageAsRoot()
    {
        if (!KelvWebViewPolicy::runsAsRoot())
            QSKIP("the root path needs root");
        QVERIFY(qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"));
        KelvBatchActionRecord steps;
        auto *invert = new KelvBatchActionFilter;
        invert->setGuid(kInvert);
        invert->setName(QStringLiteral("Invert"));
        invert->setParamByteArray(new QByteArray);
        steps.addAction(invert);
        QVERIFY(steps.save(m_dir->filePath(QStringLiteral("steps.kba"))));
        QImage small(16, 12, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        QVERIFY(small.save(m_dir->filePath(QStringLiteral("bench.png"))));
        // The theme's picture that warms the filters up.
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("data/skin/Metro_Image/ui"))));
        QVERIFY(small.save(m_dir->filePath(QStringLiteral("data/skin/Metro_Image/ui/toolbutton_indicator.png"))));
        KelvBenchmarkLite::setResources(m_dir->filePath(QStringLiteral("steps.kba")),
                                        m_dir->filePath(QStringLiteral("bench.png")));
        QString load;
        bool webView = true;
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            if (auto *panel = dialog->findChild<KelvBenchmarkResultInfo *>()) {
                webView = dialog->findChild<QWebEngineView *>() != nullptr;
                load = panel->findChild<QLabel *>(QStringLiteral("loadLabel"))->text();
                return int(QDialog::Accepted);
            }
            return dialog->exec(); // the busy indicator
        });
        m_answer = QMessageBox::Discard;
        m_queries.clear();
        activateWindow();
        clickMenuItem(QStringLiteral("File"), QStringLiteral("Benchmark"));
        m_answer = QMessageBox::Ok;
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvBenchmarkLite::setResources(QString(), QString());
        QVERIFY(!webView);
        QCOMPARE(load, QStringLiteral("The ranking page has been opened in your web browser."));
        QCOMPARE(m_queries.size(), 1);
        QCOMPARE(m_queries[0].kind, KelvMessageSink::Url);
        QCOMPARE(m_queries[0].url.path(), QStringLiteral("/benchmark/submitResult.php"));
        QVERIFY(window()->sideBar()->isVisible()); // the window is back to normal
    }

    // The real-time demo starts on Ctrl+Alt+Shift+D of the shipped hot-key file: the first
    // time with its explanation, then over the chosen rectangle (cancelled here);
    // Ctrl+Shift+Q ends it.
    void demoKey()
    {
        KelvScreenCutterUser canceller; // cancels the rectangle choice
        activateWindow();
        m_messages.clear();
        QTest::keyClick(m_outer, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Realtime processing demo"));
        QTRY_VERIFY(window()->findChild<KelvRealProcDemo *>());
        activateWindow();
        QTest::keyClick(m_outer, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!window()->findChild<KelvRealProcDemo *>());
        saveShot(m_outer->grab().toImage(), QStringLiteral("window-paths.png"));
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvWindowPaths)

#include "tst_kelvwindowpaths.moc"
