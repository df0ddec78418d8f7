#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvChooserAnswer.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvSettingsDialog.h"
#include "KelvStartedProgram.h"
#include "KelvUI.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

QString uiText(const char *text)
{
    return QCoreApplication::translate("KelvUI", text);
}

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

QString canvasInformation()
{
    return KelvUI::getInstance()->statusField(KelvUI::CanvasInfoField)->text();
}

// The canvas view as it paints itself, read back from its framebuffer.
QImage canvasPixels()
{
    return KelvUI::getInstance()->getCanvas()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the canvas view that are not its background, the colour of its corner.
int drawnPixels()
{
    const QImage shown = canvasPixels();
    const QRgb background = shown.pixel(0, 0);
    int drawn = 0;
    for (int row = 0; row < shown.height(); ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shown.constScanLine(row));
        drawn += int(std::count_if(line, line + shown.width(), [background](QRgb pixel) { return pixel != background; }));
    }
    return drawn;
}

} // namespace

// A start with no picture, in the program started in-process from a copy of the built
// application folder: the empty document it shows is the one a close leaves, with no
// canvas drawn and the status bar's "Canvas Information", also after the window is
// resized; a picture opened then shows with its size. Paste waits for a picture to paste
// into, and what Settings changed is on disk as it closes.
class TestKelvEmptyStart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_pictures;
    QString m_picture;
    KelvStartedProgram m_program;

    void activateWindow()
    {
        m_program.outerWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program.outerWindow()));
    }

    void trigger(const char *name)
    {
        QAction *action = KelvActionManager::getInstance()->getActionByName(QLatin1String(name));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }

    // What an empty document shows: nothing on the canvas and the status bar's first texts.
    void verifyEmpty(const char *shot)
    {
        QVERIFY(document());
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QCOMPARE(canvasInformation(), uiText("Canvas Information"));
        QCOMPARE(KelvUI::getInstance()->statusField(KelvUI::MousePositionField)->text(), uiText("Mouse Position"));
        QTest::qWait(200); // the canvas timer's paint
        QCOMPARE(drawnPixels(), 0);
        saveShot(m_program.outerWindow()->grab().toImage(), QLatin1String(shot));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_picture = m_pictures.filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(m_picture));
        answerChoosersWith(KelvMessageSink::OpenFile, {m_picture});
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), QStringLiteral("en"), QStringLiteral("Metro"),
                                QString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_program.outerWindow()));
    }

    void cleanupTestCase() { KelvMessageSink::getInstance()->setQueryHandler({}); }

    void startShowsAnEmptyDocument() { verifyEmpty("empty-start.png"); }

    // Paste needs a picture on the clipboard and one open to paste it into: at an empty
    // start it stays off whatever the clipboard holds; with a picture open it follows the
    // clipboard, a copy turns it on and Ctrl+V adds the copy as a layer; closing the
    // picture turns it off again.
    void pasteWaitsForAPicture()
    {
        QAction *paste = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Paste"));
        QVERIFY(paste);
        QClipboard *clipboard = QApplication::clipboard();
        QSignalSpy changes(clipboard, &QClipboard::dataChanged);
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        clipboard->setImage(red);
        QTRY_VERIFY(!changes.isEmpty());
        QVERIFY(clipboard->mimeData()->hasImage());
        QVERIFY(!paste->isEnabled());

        activateWindow();
        QTest::keyClick(m_program.outerWindow(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(document()->getFileName(), m_picture);
        QVERIFY(paste->isEnabled());
        clipboard->setText(QStringLiteral("words"));
        QTRY_VERIFY(!paste->isEnabled());
        QTest::keyClick(m_program.outerWindow(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_program.outerWindow(), Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(paste->isEnabled());
        QTest::keyClick(m_program.outerWindow(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(document()->getLayerManager()->getLayerCount(), 2);

        KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &) {
            return QMessageBox::Discard; // the pasted layer is not kept
        });
        const auto answered = qScopeGuard([] { KelvMessageSink::getInstance()->setMessageHandler({}); });
        trigger("Close Current Document");
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QVERIFY(clipboard->mimeData()->hasImage());
        QVERIFY(!paste->isEnabled());
    }

    void settingsOnDiskAsSettingsCloses_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    // A setting changed in Settings is in config.ini as soon as Settings closes, by its
    // Close button or by Escape: a crash later keeps it.
    void settingsOnDiskAsSettingsCloses()
    {
        QFETCH(bool, escape);
        activateWindow();
        QTest::keyClick(m_program.outerWindow(), Qt::Key_K, Qt::ControlModifier);
        auto *dialog = KelvUI::getInstance()->findChild<KelvSettingsDialog *>();
        QVERIFY(dialog);
        QWidget *frame = dialog->window();
        QTRY_VERIFY(frame->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QListWidget *list = dialog->pageList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
        auto *tips = dialog->findChild<QCheckBox *>(QStringLiteral("showTipsCheck"));
        QVERIFY(tips && tips->isVisible());
        QTest::mouseClick(tips, Qt::LeftButton);
        const QByteArray line = "Show_Tips_When_Start=" + QByteArray(tips->isChecked() ? "true" : "false");
        if (escape) {
            QTest::keyClick(frame, Qt::Key_Escape);
        } else {
            const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
            const auto close = std::find_if(buttons.begin(), buttons.end(), [](const QPushButton *button) {
                return button->text() == QLatin1String("Close");
            });
            QVERIFY(close != buttons.end());
            QTest::mouseClick(*close, Qt::LeftButton);
        }
        QTRY_VERIFY(!frame->isVisible());
        // Written as the program goes on from the close.
        QByteArray written;
        const auto onDisk = [&] {
            QFile config(m_program.path(QStringLiteral("settings/config.ini")));
            written = config.open(QIODevice::ReadOnly) ? config.readAll() : QByteArray();
            const qsizetype group = written.indexOf("[UI]");
            return group >= 0 && written.indexOf(line, group) > group;
        };
        QTRY_VERIFY2(onDisk(), written.constData());
    }

    // Open shows the picture and its size; Close Current Document goes back to what the
    // start showed.
    void openThenClose()
    {
        activateWindow();
        QTest::keyClick(m_program.outerWindow(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(document()->getFileName(), m_picture);
        QVERIFY2(canvasInformation().startsWith(uiText("Canvas: ") + QStringLiteral("240 x 176") + uiText(", Scale: ")),
                 qPrintable(canvasInformation()));
        QTRY_VERIFY(findColour(canvasPixels(), quadrantColours()[0]).count > 1000);
        QVERIFY(findColour(canvasPixels(), quadrantColours()[3]).count > 1000);

        trigger("Close Current Document");
        verifyEmpty("empty-after-close.png");
    }

    // A resized window still shows the empty document as empty.
    void resizedStaysEmpty()
    {
        QWidget *outer = m_program.outerWindow();
        outer->showNormal();
        outer->resize(900, 640);
        QTRY_COMPARE(KelvUI::getInstance()->getCanvas()->size().width() < 900, true);
        verifyEmpty("empty-resized.png");
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvEmptyStart)
#include "tst_kelvemptystart.moc"
