#include "KelvAboutWidget.h"
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDockWidget.h"
#include "KelvExitHook.h"
#include "KelvGLContext.h"
#include "KelvGLTestContext.h"
#include "KelvGpuVerifier.h"
#include "KelvIdeaBox.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageRecorder.h"
#include "KelvStartup.h"
#include "KelvStyle.h"
#include "KelvUI.h"
#include "KelvWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QOpenGLContext>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <qopengl.h>

#include <algorithm>

// The whole start-up in this process, in an application folder the test lays out: one
// pending crash report, a style without its style sheet and a JPEG to open.
class TestKelvStartup : public QObject
{
    Q_OBJECT

private:
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // The start-up log's lines, in their order.
    QList<QByteArray> logLines() const
    {
        const QStringList logs = QDir(path(QStringLiteral("logs"))).entryList({QStringLiteral("*-log.txt")});
        if (logs.size() != 1)
            return {};
        QFile file(path(QStringLiteral("logs/") + logs.first()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().split('\n');
    }

    // The lines that carry timings, without their figures.
    QStringList timingLines() const
    {
        QStringList lines;
        for (const QByteArray &line : logLines()) {
            if (line.startsWith("After "))
                lines << QString::fromLatin1(line.left(line.lastIndexOf(':')));
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(writeFile(path(QStringLiteral("settings/config.ini")),
                          "language=en\nStyle=Missing\n[Server]\nCrash_Report_Host=" + m_server.url().toLatin1()
                              + "\nUpdate_Server=" + m_updateServer.url().toLatin1() + "\n"));
        QVERIFY(writeFile(path(QStringLiteral("logs/earlier.dmp")), "prod=Kelvari\nver=1.9.5\nsignal=11\n"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("data/skin"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("plugin"))));
        QVERIFY(writeQuadrantJpeg(path(QStringLiteral("pictures/four.jpg"))));
    }

    void startsAndOpensTheFile()
    {
        KelvMessageRecorder recorder;
        int reportsOffered = 0;
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *frame) {
            ++reportsOffered;
            frame->findChild<KelvIdeaBox *>()->okButton()->click();
            return frame->result();
        });
        // An installer download that a killed run left behind, on the program's list of its
        // temporary files, beside a user's file that merely looks alike.
        const QString leftover = path(QStringLiteral("downloads/.kelvdownload-k1LLed"));
        const QString alike = path(QStringLiteral("downloads/.kelvdownload-AAAAAA"));
        QVERIFY(writeFile(leftover, "unverified") && writeFile(alike, "the user's"));
        QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari"))
            .setValue(QStringLiteral("Unverified downloads"), QStringList({leftover}));
        KelvStartup startup;
        startup.setApplicationFolder(m_folder.path());
        startup.setRunEventLoop(false);
        const QString picture = path(QStringLiteral("pictures/four.jpg"));
        QCOMPARE(startup.run({QStringLiteral("Kelvari"), picture}), 0);
        KelvMessageSink::getInstance()->setDialogHandler({});
        QVERIFY(!QFileInfo::exists(leftover));
        QVERIFY(QFileInfo::exists(alike));
        QVERIFY(!QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari"))
                     .contains(QStringLiteral("Unverified downloads")));

        QCOMPARE(QDir::currentPath(), QDir(m_folder.path()).canonicalPath());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kelvari"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.9.5"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Norvast Technology Co., Ltd."));
        QVERIFY(qobject_cast<KelvStyle *>(QApplication::style()));
        // The main window's action list was the first one loaded.
        QVERIFY(KelvActionManager::getInstance()->getActionByName(QStringLiteral("Open")));
        QVERIFY(KelvActionManager::getInstance()->getAction(QStringLiteral("SEL755A-D795-4c41-A7AB-35EB1FE7Q5BQ")));

        // The missing style sheet was reported once, and start-up went on.
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Critical Error"));
        QCOMPARE(recorder.messages.first().text, QStringLiteral("Cannot open file data/skin/Missing.qss"));

        // The earlier crash was offered and sent, and its report is gone.
        QCOMPARE(reportsOffered, 1);
        QCOMPARE(m_server.requests.size(), 1);
        QCOMPARE(KelvLoopbackServer::formParts(m_server.requests.first()).value(QStringLiteral("prod")).second,
                 QByteArray("Kelvari"));
        QVERIFY(!QFile::exists(path(QStringLiteral("logs/earlier.dmp"))));

        QCOMPARE(timingLines(), QStringList({QStringLiteral("After QtSingleApplication::sendMessage"),
                                             QStringLiteral("After checkUpate()"),
                                             QStringLiteral("After KelvUI::getInstance()"),
                                             QStringLiteral("After loadFile"),
                                             QStringLiteral("After new KelvWidget")}));
        // The update check was sent once, with this revision and system.
        QTRY_COMPARE(m_updateServer.requestPaths(),
                     QList<QByteArray>({"/updateChecker.php?revision=5235&lang=en&branch=WIN32&os=WIN64&cnfree=true"}));

        // The outer window shows the main window with the canvas, titled after the file.
        KelvWidget *outer = startup.outerWindow();
        QVERIFY(outer && outer->isVisible());
        QVERIFY(outer->isMaxed());
        QVERIFY(!KelvAboutWidget::exists());
        KelvUI *window = KelvUI::getInstance();
        QCOMPARE(window->parentWidget(), outer);
        QCOMPARE(window->centralWidget(), static_cast<QWidget *>(window->getCanvas()));
        QCOMPARE(outer->windowTitle(), QStringLiteral("Kelvari - ") + picture);
        const QString title = QStringLiteral("Kelvari - ") + picture;
        QCOMPARE(outer->getTitleWidget()->title(), title.size() <= 50 ? title : title.left(46) + "...");

        KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
        QVERIFY(document);
        QCOMPARE(document->getFileName(), picture);
        QVERIFY(!document->isSaveAble());
        QCOMPARE(document->getLayerManager()->getLayerCount(), 1);
        auto *layer = qobject_cast<KelvLayer *>(document->getLayerManager()->getLayer(0));
        QVERIFY(layer);
        QCOMPARE(layer->getLayerName(), QStringLiteral("layer 0"));
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(240, 176));
        QCOMPARE(window->getCanvas()->getCanvasWidth(), 240);

        QVERIFY(QTest::qWaitForWindowExposed(outer));
        saveShot(outer->grab().toImage(), QStringLiteral("main-window.png"));
    }

    // The started window shows the canvas, the status fields and the picture wall, and
    // a command's action, triggered by its GUID, runs that command.
    void windowShowsItsPartsAndRunsCommands()
    {
        KelvUI *window = KelvUI::getInstance();
        QVERIFY(window->getCanvas()->isVisible());
        QVERIFY(window->pictureWallDock()->isVisible());
        QVERIFY(window->pictureWallDock()->geometry().top() >= window->getCanvas()->geometry().bottom());
        QVERIFY(window->statusField(KelvUI::CanvasInfoField)->isVisible());
        QVERIFY(window->statusField(KelvUI::CanvasInfoField)->text().startsWith(QStringLiteral("Canvas: 240 x 176")));
        // The tests share one X server: another test's pointer may already stand over the canvas.
        const QString mouse = window->statusField(KelvUI::MousePositionField)->text();
        QVERIFY2(mouse == QStringLiteral("Mouse Position")
                     || QRegularExpression(QStringLiteral("^x: -?\\d+, y: -?\\d+$")).match(mouse).hasMatch(),
                 qPrintable(mouse));

        for (const char *guid : {"6D0CF246-9686-4d15-9918-59DDD994A401", "DA6C755A-D795-4c41-A7AB-35EB1FE70031"})
            KelvActionManager::getInstance()->getAction(QString::fromLatin1(guid))->trigger();
        const QList<QByteArray> lines = logLines();
        QVERIFY(lines.contains("Inside Tool Action:About"));
        QVERIFY(lines.contains("Inside Tool Action:90 Degrees CW"));
        // The About command shows the box: it goes again, so later cases start without one.
        QVERIFY(KelvAboutWidget::exists());
        KelvAboutWidget::destroyInstance();
    }

    // A new document replaces the current one with an empty, untitled one.
    void newDocumentIsUntitled()
    {
        KelvUI *window = KelvUI::getInstance();
        window->newDocument();
        window->newDocument();
        KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
        QCOMPARE(document->getFileName(), QStringLiteral("Untitled Document"));
        QCOMPARE(document->getLayerManager()->getLayerCount(), 0);
        QCOMPARE(window->getCanvas()->getCanvasWidth(), 1);
        QCOMPARE(m_startupOuterTitle(), QStringLiteral("Kelvari - Untitled Document"));

        // A name without a dot opens nothing; backslashes become slashes.
        window->loadFile(QStringLiteral("no-dot-here"));
        QCOMPARE(KelvContextManager::getInstance()->getCurrentContext(), document);
        const QString picture = path(QStringLiteral("pictures/four.jpg"));
        QString windowsStyle = picture;
        windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
        window->loadFile(windowsStyle);
        QCOMPARE(KelvContextManager::getInstance()->getCurrentContext()->getFileName(), picture);
    }

    // The main window's and the batch dialog's texts for every language they carry.
    void carriesTranslations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QString>("batch");
        QTest::newRow("german") << "de_DE" << "Stil wird geladen..." << "Stapelverarbeitung";
        QTest::newRow("french") << "fr_FR" << "Chargement du style..." << "Traitement par lots";
        QTest::newRow("simplified chinese") << "zh_CN" << "正在加载样式..." << "批处理";
        QTest::newRow("traditional chinese") << "zh_TW" << "正在載入樣式..." << "批次處理";
        QTest::newRow("korean") << "ko_KR" << "스타일 불러오는 중..." << "일괄 처리";
    }

    void carriesTranslations()
    {
        QFETCH(QString, language);
        QFETCH(QString, loading);
        QFETCH(QString, batch);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/KelvUI/Resources/kelvui_") + language + QStringLiteral(".qm")));
        QCOMPARE(translator.translate("QObject", "Loading style..."), loading);
        QVERIFY(!translator.translate("KelvIdeaBox", "Crash Report").isEmpty());
        QVERIFY(!translator.translate("KelvUI", "Picture Wall").isEmpty());
        QVERIFY(!translator.translate("KelvUI", "Tips: ").isEmpty());
        // The batch dialog's texts come with the main window's.
        QCOMPARE(translator.translate("KelvBatchDialog", "Batch Processing"), batch);
    }

    // The toolkit's own texts (here a dialog's standard buttons) follow the language; Korean
    // keeps the toolkit's English ones.
    void toolkitTranslations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("save");
        QTest::newRow("german") << "de_DE" << "Abbrechen" << "Speichern";
        QTest::newRow("spanish") << "es_ES" << "Cancelar" << "Guardar";
        QTest::newRow("french") << "fr_FR" << "Annuler" << "Enregistrer";
        QTest::newRow("japanese") << "ja_JP" << "キャンセル" << "保存";
        QTest::newRow("simplified chinese") << "zh_CN" << "取消" << "保存";
        QTest::newRow("traditional chinese") << "zh_TW" << "取消" << "儲存";
        QTest::newRow("korean") << "ko_KR" << "Cancel" << "Save";
        QTest::newRow("english") << "en" << "Cancel" << "Save";
    }

    void toolkitTranslations()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, save);
        const QList<QTranslator *> before = qApp->findChildren<QTranslator *>();
        KelvStartup::installTranslators(language);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        const QString cancelText = buttons.button(QDialogButtonBox::Cancel)->text();
        const QString saveText = buttons.button(QDialogButtonBox::Save)->text();
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            if (!before.contains(translator)) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        }
        QCOMPARE(cancelText, cancel);
        QCOMPARE(saveText, save);
    }

    // Closing the outer window while the user keeps the program: Cancel, a cancelled
    // save, No to the batch question. Nothing is released or written, and what the
    // program put on the clipboard stays there.
    void refusedCloseKeepsEverything_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("saveDialogs");
        const QString save = QStringLiteral("This document has been modified. Save it? ");
        QTest::newRow("cancel") << false << int(QMessageBox::Cancel) << save << 0;
        QTest::newRow("save cancelled") << false << int(QMessageBox::Save) << save << 1;
        QTest::newRow("batch no") << true << int(QMessageBox::No)
                                  << QStringLiteral("You are in batch processing mode, quit anyway?") << 0;
    }
    void refusedCloseKeepsEverything()
    {
        QFETCH(bool, batch);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(int, saveDialogs);
        KelvUI *window = KelvUI::getInstance();
        QWidget *outer = window->parentWidget();
        QVERIFY(copyPicture());
        KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
        // An untitled document: Save asks for a name, and the user cancels that.
        document->setFileName(QStringLiteral("Untitled Document"));
        document->setSaveAble(true);
        document->setApplyingBatch(batch);
        const QByteArray config = fileContents(QStringLiteral("settings/config.ini"));

        QList<KelvMessageSink::Message> messages;
        int saveQueries = 0;
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([&](const KelvMessageSink::Message &message) {
            messages << message;
            return QMessageBox::StandardButton(answer);
        });
        sink->setQueryHandler([&](const KelvMessageSink::Query &query) {
            saveQueries += query.kind == KelvMessageSink::SaveFile;
            return KelvMessageSink::Answer();
        });
        const bool closed = outer->close();
        sink->setMessageHandler({});
        sink->setQueryHandler({});
        document->setApplyingBatch(false);

        QVERIFY(!closed);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, QStringLiteral("Alert"));
        QCOMPARE(messages.first().text, question);
        QCOMPARE(saveQueries, saveDialogs);
        QVERIFY(outer->isVisible() && window->isVisible());
        QCOMPARE(KelvContextManager::getInstance()->getCurrentContext(), document);
        QVERIFY(document->isSaveAble());
        QVERIFY(window->getCanvas());
        QCOMPARE(fileContents(QStringLiteral("settings/config.ini")), config);
        QVERIFY(!QFile::exists(path(QStringLiteral("data/lastrun.ini"))));
        QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
    }

    // Discard ends the program: the document and the canvas view are gone, the
    // process's GL context is current with no error pending, the clipboard is empty, and
    // a settings file that cannot be written is reported while the close goes on.
    // Runs after every case that needs the window: nothing of its document remains.
    void discardCloses()
    {
        KelvUI *window = KelvUI::getInstance();
        QWidget *outer = window->parentWidget();
        QVERIFY(copyPicture());
        // A folder where the last-run file belongs cannot be written as one.
        QVERIFY(QDir().mkpath(path(QStringLiteral("data/lastrun.ini"))));
        QPointer<KelvContext> document = KelvContextManager::getInstance()->getCurrentContext();
        document->setSaveAble(true);
        QPointer<KelvCanvas> canvas = window->getCanvas();
        KelvMessageRecorder recorder;
        KelvMessageSink::getInstance()->setMessageHandler([&recorder](const KelvMessageSink::Message &message) {
            recorder.messages << message;
            return message.kind == KelvMessageSink::Question ? QMessageBox::Discard : QMessageBox::Ok;
        });

        QVERIFY(outer->close());
        QVERIFY(!outer->isVisible() && !window->isVisible());
        QVERIFY(document.isNull());
        QVERIFY(canvas.isNull());
        QVERIFY(!window->getCanvas());
        QVERIFY(!KelvContextManager::getInstance()->getCurrentContext());
        const QWidgetList widgets = QApplication::allWidgets();
        QVERIFY(std::none_of(widgets.begin(), widgets.end(),
                             [](QWidget *widget) { return qobject_cast<KelvCanvas *>(widget); }));
        QCOMPARE(QOpenGLContext::currentContext(), KelvGLContext::getInstance()->context());
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasImage());

        QCOMPARE(recorder.messages.size(), 2);
        QCOMPARE(recorder.messages.at(0).text, QStringLiteral("This document has been modified. Save it? "));
        QCOMPARE(recorder.messages.at(1).title, QStringLiteral("Error"));
        QCOMPARE(recorder.messages.at(1).text,
                 QStringLiteral("Cannot write the settings to settings/config.ini and data/lastrun.ini."));
        // The configuration file took the settings all the same.
        QVERIFY(QSettings(path(QStringLiteral("settings/config.ini")), QSettings::IniFormat)
                    .contains(QStringLiteral("UI/Show_Tips_When_Start")));
    }

    // A refused GPU leaves before any window, through the exit hook with code 1.
    void gpuRefusalEndsWithCodeOne()
    {
        KelvMessageRecorder recorder;
        int hookCode = -1;
        KelvExitHook::getInstance()->setHandler([&](int code) { hookCode = code; });
        const QWidgetList before = QApplication::topLevelWidgets();
        KelvStartup startup;
        startup.setApplicationFolder(m_folder.path());
        startup.setRunEventLoop(false);
        startup.setGpuCheck([] { return KelvGpuVerifier().verify({"Mesa", "1.3 Mesa", "1.10"}); });
        QCOMPARE(startup.run({QStringLiteral("Kelvari")}), 1);
        KelvExitHook::getInstance()->setHandler({});
        QCOMPARE(hookCode, 1);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Error"));
        QVERIFY(!startup.outerWindow());
        QVERIFY(!KelvAboutWidget::exists());
        QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
    }

private:
    // A picture this program put on the clipboard.
    static bool copyPicture()
    {
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QApplication::clipboard()->setImage(picture);
        return QTest::qWaitFor([] { return QApplication::clipboard()->ownsClipboard(); });
    }
    QByteArray fileContents(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString m_startupOuterTitle() { return KelvUI::getInstance()->parentWidget()->windowTitle(); }

    QTemporaryDir m_folder;
    KelvLoopbackServer m_server;
    KelvLoopbackServer m_updateServer;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvStartup)

#include "tst_kelvstartup.moc"
