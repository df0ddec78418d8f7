#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvBatchDialog.h"
#include "KelvBatchDock.h"
#include "KelvBatchInfoWidget.h"
#include "KelvBatchInputWidget.h"
#include "KelvCanvas.h"
#include "KelvFilterContainer.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageSink.h"
#include "KelvPictureItem.h"
#include "KelvPictureWall.h"
#include "KelvPictureWallScene.h"
#include "KelvRawUI.h"
#include "KelvStartedProgram.h"
#include "KelvTestDngWriter.h"
#include "KelvTestSigning.h"
#include "KelvUI.h"
#include "KelvUpdateChecker.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 %2 \"%3\" %4 px of %5 px")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
        .arg(widget->width())
        .arg(widget->sizeHint().width());
}

// The controls under `root` whose text is cut: buttons, labels, combo boxes and menu bars
// narrower than their size hints, and tab bars that cannot show all their tabs whole.
QStringList cutControls(const QWidget *root)
{
    QStringList cut;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const int hint = widget->sizeHint().width();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            const auto *tool = qobject_cast<const QToolButton *>(widget);
            const bool textShown = !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
            if (textShown && !button->text().isEmpty() && button->width() < hint)
                cut << describe(widget, button->text());
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (!label->text().isEmpty() && !label->wordWrap() && label->width() < hint)
                cut << describe(widget, label->text());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            if (combo->width() < hint)
                cut << describe(widget, combo->currentText());
            // The skin draws the box: the room from the text field's start to the arrow must
            // hold every item, with the label's inset of a pixel or two at each side.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.subControls = QStyle::SC_All;
            const QStyle *style = combo->style();
            const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
            const int room = arrow.left() > field.left() ? arrow.left() - field.left() : field.width();
            constexpr int labelInset = 4;
            for (int i = 0; i < combo->count(); ++i) {
                if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + labelInset > room)
                    cut << describe(widget, combo->itemText(i)) + QStringLiteral(", field %1 px").arg(room);
            }
        } else if (const auto *menuBar = qobject_cast<const QMenuBar *>(widget)) {
            if (menuBar->width() < hint)
                cut << describe(widget, QStringLiteral("menu bar"));
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            QStringList names;
            for (int i = 0; i < tabs->count(); ++i)
                names << tabs->tabText(i);
            if (tabs->width() < hint)
                cut << describe(widget, names.join(QStringLiteral(", ")));
        }
    }
    return cut;
}

// A newer version than the running one, backed by the publisher's signed list of files,
// which the update check announces in its window.
QByteArray newerVersionAnswer()
{
    const QByteArray manifest = kelvTestManifest({{QStringLiteral("Kelvari-2.0.0.exe"), QStringLiteral("9999"),
                                                   QByteArray("installer")}});
    return "<revisions><revision name=\"2.0.0\" id=\"9999\" date=\"2024-05-01\" "
           "download=\"/files/Kelvari-2.0.0.exe\">Faster filters</revision>"
           + kelvTestManifestElement(manifest) + "</revisions>";
}

} // namespace

// The program at its default sizes, in the language of KELV_TEST_LANGUAGE (English when
// unset): the main window, an option bar of each tool with a Mode box, Image Size, the
// develop dialog, the update window and the batch's progress panel show every control's
// text whole, and the warnings of damaged and cut pictures speak the user's language.
class TestKelvTextsFit : public QObject
{
    Q_OBJECT

private:
    KelvUI *window() const { return KelvUI::getInstance(); }

    QString shotName(const QString &what) const { return QStringLiteral("fit-%1-%2.png").arg(m_language, what); }

    // Runs `look` on the next dialog the program runs, shown at its own size; the dialog
    // is then cancelled.
    void onNextDialog(const std::function<void(QDialog *)> &look)
    {
        KelvMessageSink::getInstance()->setDialogHandler([look](QDialog *dialog) {
            if (auto *develop = qobject_cast<KelvRawUI *>(dialog))
                develop->prepareToShow();
            dialog->show();
            if (QTest::qWaitForWindowExposed(dialog))
                look(dialog);
            dialog->hide();
            return int(QDialog::Rejected);
        });
    }

    QString m_language;
    KelvStartedProgram m_program;
    KelvLoopbackServer m_updateServer;
    QTemporaryDir m_pictures;

private slots:
    void initTestCase()
    {
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &message) {
            qWarning("message: %s", qPrintable(message.text));
            return QMessageBox::Discard; // a changed document is given up
        });
        onNextDialog([](QDialog *) {});
        // The announcement shows once per version and user.
        QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).remove(QStringLiteral("Version Update:2.0.0"));
        m_updateServer.replyBody = newerVersionAnswer();
        const QString picture = m_pictures.filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(picture, QSize(4000, 2400)));
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), picture,
                                {{QStringLiteral("Server/Update_Server"), m_updateServer.url()}}));
        QVERIFY(QTest::qWaitForWindowExposed(m_program.outerWindow()));
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvMessageSink::getInstance()->setMessageHandler({});
    }

    // The toolkit's own texts came with the program's.
    void toolkitTexts()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(),
                 m_language == QLatin1String("de_DE") ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    }

    // The frame with its menu bar, the tool bars, the docks and the status bar; the scale
    // in the status bar also at a zoom with a long figure.
    void mainWindow()
    {
        QWidget *outer = m_program.outerWindow();
        QTest::qWait(200);
        saveShot(outer->grab().toImage(), shotName(QStringLiteral("main")));
        QStringList cut = cutControls(outer);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        // Every zoom step down from 100 %, some with long figures, of a picture with
        // four-digit sides.
        KelvCanvas *canvas = window()->getCanvas();
        canvas->resetToActualPixels(true);
        QLabel *scale = window()->statusField(KelvUI::CanvasInfoField);
        QStringList texts;
        for (int step = 0; step < 8; ++step) {
            canvas->zoomOut(true);
            texts << scale->text();
            QTRY_VERIFY2(scale->width() >= scale->sizeHint().width(), qPrintable(describe(scale, scale->text())));
            QVERIFY(scale->width() >= 220);
        }
        QVERIFY2(texts.filter(QRegularExpression(QStringLiteral("\\.\\d\\d%"))).size() > 0, qPrintable(texts.join('|')));
        canvas->resetToActualPixels(true);
    }

    void modeBoxes_data()
    {
        QTest::addColumn<QString>("tool");
        for (const char *tool : {"Eraser Tool", "Blur Brush Tool", "Sharpen Brush Tool", "Repair Tool",
                                 "Skin Retouching Tool"})
            QTest::newRow(tool) << QString::fromLatin1(tool);
    }

    // Each of these tools' option bars holds a Mode box, whole like the rest of the bar.
    void modeBoxes()
    {
        QFETCH(QString, tool);
        QAction *action = KelvActionManager::getInstance()->getActionByName(tool);
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QToolBar *bar = window()->optionToolBar();
        const auto shownMode = [bar]() -> QComboBox * {
            for (QComboBox *box : bar->findChildren<QComboBox *>(QStringLiteral("modeSelect"))) {
                if (box->isVisible())
                    return box;
            }
            return nullptr;
        };
        QTRY_VERIFY(shownMode());
        QVERIFY(shownMode()->count() > 0);
        QTest::qWait(50);
        saveShot(bar->grab().toImage(), shotName(tool));
        const QStringList cut = cutControls(bar);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The Image Size dialog, shown beside the pointer.
    void imageSize()
    {
        KelvActionManager::getInstance()->getActionByName(QStringLiteral("Image Size"))->trigger();
        QWidget *dialog = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->findChild<QComboBox *>(QStringLiteral("sResolutionUnit")))
                dialog = top;
        }
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        saveShot(dialog->grab().toImage(), shotName(QStringLiteral("imagesize")));
        const QStringList cut = cutControls(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The develop dialog of a camera-raw picture: its six tabs fit its side panel.
    void developDialog()
    {
        KelvTestDngWriter writer;
        writer.width = 96;
        writer.height = 64;
        const QString raw = m_pictures.filePath(QStringLiteral("shot.dng"));
        QVERIFY(writer.write(raw));
        QStringList cut;
        int tabs = 0;
        onNextDialog([&](QDialog *dialog) {
            saveShot(dialog->grab().toImage(), shotName(QStringLiteral("develop")));
            cut = cutControls(dialog);
            if (auto *bar = dialog->findChild<QTabBar *>())
                tabs = bar->count();
        });
        window()->loadFile(raw);
        QCOMPARE(tabs, 6);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The start-up check found a newer version and announced it.
    void updateWindow()
    {
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        QTRY_VERIFY(checker->container() && checker->container()->isVisible());
        KelvFilterContainer *frame = checker->container();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        saveShot(frame->grab().toImage(), shotName(QStringLiteral("update")));
        const QStringList cut = cutControls(frame);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        frame->hide();
    }

    // The warnings of a picture cut short where pictures enter besides Open (as a layer
    // from the File menu and from the picture wall, into the HDR merge), the batch's list
    // of such inputs, and the warning of a raw picture cut to the size limit: in the
    // user's language, each box as it shows.
    void damagedPictureWarnings()
    {
        const QString cut = m_pictures.filePath(QStringLiteral("damaged/cut.jpg"));
        const QString whole = m_pictures.filePath(QStringLiteral("damaged/whole.jpg"));
        QVERIFY(writeQuadrantJpeg(whole));
        QFile file(whole);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(writeFile(cut, bytes.left(bytes.size() / 2)));
        QStringList titles;
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([&](const KelvMessageSink::Message &message) {
            titles << message.title;
            static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                                      QMessageBox::Critical, QMessageBox::Question};
            QMessageBox box(icons[message.kind], message.title, message.text, message.buttons,
                            message.parent ? message.parent : window());
            box.show();
            if (QTest::qWaitForWindowExposed(&box))
                saveShot(box.grab().toImage(), shotName(QStringLiteral("message-%1").arg(titles.size())));
            // A changed document is given up; a run without actions goes on.
            return message.buttons.testFlag(QMessageBox::Discard) ? QMessageBox::Discard : QMessageBox::Ok;
        });
        sink->setQueryHandler([&](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = query.kind == KelvMessageSink::OpenFile || query.kind == KelvMessageSink::OpenFiles;
            answer.files = query.kind == KelvMessageSink::OpenFiles ? QStringList{cut, whole} : QStringList{cut};
            return answer;
        });
        const QString damaged = QCoreApplication::translate("KelvPictureReader", "Damaged Picture");
        const QString tooLarge = QCoreApplication::translate("KelvRaw", "Picture Too Large");
        const QString listedDamaged = QCoreApplication::translate(
            "KelvBatchDialog", "Damaged and incomplete, processed as far as they could be read: ");
        if (m_language != QLatin1String("en")) {
            QVERIFY(damaged != QStringLiteral("Damaged Picture"));
            QVERIFY(tooLarge != QStringLiteral("Picture Too Large"));
            QVERIFY(!listedDamaged.startsWith(QStringLiteral("Damaged")));
        }

        KelvActionManager *actions = KelvActionManager::getInstance();
        actions->getActionByName(QStringLiteral("Open as a Layer"))->trigger();
        QCOMPARE(titles, QStringList{damaged});

        KelvPictureWall *wall = window()->pictureWall();
        wall->setPath(QFileInfo(cut).absolutePath());
        const auto cellOf = [wall, &cut]() -> KelvPictureItem * {
            for (KelvPictureItem *cell : wall->wallScene()->cells()) {
                if (cell->path() == cut)
                    return cell;
            }
            return nullptr;
        };
        QTRY_VERIFY(cellOf());
        const QPoint at = wall->mapFromScene(cellOf()->sceneBoundingRect().center());
        QTest::mouseDClick(wall->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles.last(), damaged);

        // Into the merge from the wall's selection, the changed document given up first.
        QTest::mouseClick(wall->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        actions->getActionByName(QStringLiteral("Merge to HDR"))->trigger();
        QCOMPARE(titles.size(), 4);
        QCOMPARE(titles.last(), damaged);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *cancel = top->isVisible() ? top->findChild<QPushButton *>(QStringLiteral("cancelBtn")) : nullptr;
                cancel && top->findChild<QWidget *>(QStringLiteral("KelvToolHDRWidgetClass"))) {
                saveShot(top->grab().toImage(), shotName(QStringLiteral("hdr")));
                cancel->click();
            }
        }

        // A raw picture over the size limit, told over its develop dialog.
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        const QSize limit = settings->getImageLimitSize();
        settings->setImageLimitSize(QSize(48, 32));
        KelvTestDngWriter writer;
        writer.width = 96;
        writer.height = 64;
        const QString raw = m_pictures.filePath(QStringLiteral("damaged/wide.dng"));
        QVERIFY(writer.write(raw));
        onNextDialog([&](QDialog *) { QVERIFY(QTest::qWaitFor([&] { return titles.size() == 5; })); });
        window()->loadFile(raw);
        settings->setImageLimitSize(limit);
        QCOMPARE(titles.size(), 5);
        QCOMPARE(titles.last(), tooLarge);

        // The batch over the picture cut short and a whole one, without actions.
        window()->batch();
        KelvBatchDialog *batch = window()->batchPanel()->getBatchDialog();
        QTest::mouseClick(batch->getInputWidget()->findChild<QPushButton *>(QStringLiteral("addFileBtn")),
                          Qt::LeftButton);
        QTest::mouseClick(batch->findChild<QPushButton *>(QStringLiteral("applyBtn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(batch->isFinished(), 30000);
        KelvBatchInfoWidget *info = batch->getInfoWidget();
        saveShot(info->grab().toImage(), shotName(QStringLiteral("batch")));
        const QStringList cutTexts = cutControls(info);
        QVERIFY2(cutTexts.isEmpty(), qPrintable(cutTexts.join(QLatin1Char('\n'))));
        const QString listed = info->findChild<QTextEdit *>(QStringLiteral("infoEdit"))->toPlainText();
        QVERIFY2(listed.contains(listedDamaged + cut), qPrintable(listed));
        QTest::mouseClick(info->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        sink->setQueryHandler({});
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvTextsFit)
#include "tst_kelvtextsfit.moc"
