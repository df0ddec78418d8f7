/*
 * Works the settings dialog, the update checker and the installer download through their own
 * widgets, then compares what reached the global settings, settings/config.ini and the folder
 * chosen for the installer. The objects behind these are process-wide instances, so values,
 * texture override and message handlers set by one test would carry into the next unless they are
 * put back. Tests therefore write the configuration and the stored values first, create the dialog
 * or start the check second, and look at results last. The network tests answer from a loopback
 * server that counts and records the requests.
 */
#include "KelvAppTestSupport.h"
#include "KelvConfig.h"
#include "KelvDialog.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvMessageRecorder.h"
#include "KelvSettingsDialog.h"
#include "KelvTestDir.h"
#include "KelvTestSigning.h"
#include "KelvFilterContainer.h"
#include "KelvUpdateChecker.h"
#include "KelvUpdateDownloader.h"
#include "KelvUpdateManifest.h"
#include "KelvUpdateTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTest>

#include <memory>

// The preferences dialog driven as the user would: its pages, the ranges that follow
// the GPU, the settings it writes at once and those it leaves to the global settings.
// Beside it the update check and the installer download against a loopback server.
class TestKelvSettingsDialog : public QObject
{
    Q_OBJECT

private:
    // Finds a descendant by object name and widget type. A wrong name or type ends the whole run
    // through qFatal, so callers can use the pointer without testing it for null.
    template <typename T>
    static T *control(QWidget *dialog, const char *name)
    {
        T *found = dialog->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Opens the file afresh for each call and reads one key. The path is relative, so it means the
    // file of the KelvTestDir that the calling test holds. A missing key gives an empty string,
    // which is how the tests check that nothing was written.
    static QString configValue(const QString &key)
    {
        return QSettings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat).value(key).toString();
    }

    // The global settings as a fresh start with the shipped defaults would have them.
    static void resetSettings()
    {
        // This one instance lasts for the whole run. Several tests count on the values set here
        // without setting them again, for instance the height of 7200 that must survive a change
        // of the width.
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        settings->setImageLimitSize(QSize(7200, 7200));
        settings->setImageLimitPixel(40);
        settings->setHistogramSampleCount(102400);
        settings->setAnimationDamping(50);
        settings->setHistogramRealtimeUpdate(false);
        settings->setMoveAnimationEnabled(false);
        settings->setRawDirectOpen(false);
        settings->setShowTips(false);
    }

    // Every chooser picks this folder until the handler is reset.
    static void chooseFolder(const QString &folder)
    {
        // The folder is captured by value because the callers pass a temporary string, which is
        // gone long before the chooser is asked. The handler stays installed after the test's own
        // objects are destroyed, so the tests that use it set an empty one afterwards.
        KelvMessageSink::getInstance()->setQueryHandler([folder](const KelvMessageSink::Query &) {
            KelvMessageSink::Answer answer;
            answer.accepted = true;
            answer.files << folder;
            return answer;
        });
    }

    // The dialog in its frame, shown, as the main window keeps it.
    struct Shown {
        // Declared before the frame because members are initialised in the order of their
        // declaration and the frame's initialiser takes this pointer. Swapped, the frame would be
        // given an uninitialised one.
        KelvSettingsDialog *dialog = new KelvSettingsDialog(nullptr);
        std::unique_ptr<QWidget> frame =
            std::make_unique<KelvDialog>(dialog, KelvTitleWidget::TitleButtonFlag(0), false, nullptr);
        // Shown from the constructor body, when both members exist. Showing is what loads the
        // pages, so whatever a test wants to see in the controls must be set before it creates a
        // Shown.
        Shown() { frame->show(); }
    };

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    // Qt Test runs this before each test function and each data row, so a row starts from the same
    // values whatever the row before it stored.
    void init() { resetSettings(); }

    // Runs after a failed test too, since a failing QCOMPARE only returns from the test function.
    // The override therefore cannot decide the slider ranges of the next test.
    void cleanup() { KelvGpuManager::getInstance()->setMaxTextureSizeOverride(QSize()); }

    void performanceRangesFollowTheLargestTexture_data()
    {
        // The expected pixel maximum follows from the texture: width times height divided by
        // 1048576, held between 20 and 256. For 8192 by 8192 that is 64, for 16384 by 16384 it is
        // 256, and for 4096 by 4096 the quotient 16 is raised to 20.
        QTest::addColumn<QSize>("maxTexture");
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<int>("storedPixels");
        QTest::addColumn<int>("widthMax");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixelMax");
        QTest::addColumn<int>("pixels");
        // The lower ends, 4096 and 20, do not give way to a smaller texture. The range shrinks to
        // that single value, and the stored 7200 and 40 come down to it.
        QTest::newRow("below 4096 collapses") << QSize(2048, 2048) << 7200 << 40 << 4096 << 4096 << 20 << 20;
        QTest::newRow("4096 square") << QSize(4096, 4096) << 7200 << 40 << 4096 << 4096 << 20 << 20;
        QTest::newRow("16384 square") << QSize(16384, 16384) << 7200 << 40 << 16384 << 7200 << 256 << 40;
        // The width and the pixel limit are bounded separately: 10000 is cut to 8192, while 40
        // lies between 20 and 64 and stays.
        QTest::newRow("stored above the largest") << QSize(8192, 8192) << 10000 << 40 << 8192 << 8192 << 64 << 40;
        // 65536 squared overflows 32 bits; the ceiling still caps at 256.
        QTest::newRow("65536 square") << QSize(65536, 65536) << 20000 << 400 << 65536 << 20000 << 256 << 256;
    }

    void performanceRangesFollowTheLargestTexture()
    {
        QFETCH(QSize, maxTexture);
        QFETCH(int, storedWidth);
        QFETCH(int, storedPixels);
        QFETCH(int, widthMax);
        QFETCH(int, width);
        QFETCH(int, pixelMax);
        QFETCH(int, pixels);
        KelvTestDir dir;
        // The override and the stored limits have to be in place before the dialog exists, because
        // the ranges and the corrected values are checked straight after the first showing.
        KelvGpuManager::getInstance()->setMaxTextureSizeOverride(maxTexture);
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        settings->setImageLimitSize(QSize(storedWidth, 7200));
        settings->setImageLimitPixel(storedPixels);

        Shown shown;
        auto *widthSlider = control<QSlider>(shown.dialog, "widthSlider");
        auto *widthSpin = control<QSpinBox>(shown.dialog, "widthSpin");
        auto *pixelSpin = control<QSpinBox>(shown.dialog, "pixelSpin");
        QCOMPARE(widthSlider->minimum(), 4096);
        QCOMPARE(widthSlider->maximum(), widthMax);
        QCOMPARE(widthSpin->maximum(), widthMax);
        QCOMPARE(control<QSlider>(shown.dialog, "heightSlider")->maximum(), widthMax);
        QCOMPARE(control<QSlider>(shown.dialog, "pixelSlider")->minimum(), 20);
        QCOMPARE(pixelSpin->maximum(), pixelMax);
        // The global setting is compared as well as the spin box: a stored value outside the range
        // is corrected in the settings themselves, not just displayed differently.
        QCOMPARE(settings->getImageLimitSize().width(), width);
        QCOMPARE(widthSpin->value(), width);
        // The height is stored as 7200 in all rows, and the textures are square, so the width's
        // maximum bounds it too: 4096 turns it into 4096, 8192 leaves it at 7200.
        QCOMPARE(settings->getImageLimitSize().height(), qBound(4096, 7200, widthMax));
        QCOMPARE(settings->getImageLimitPixel(), pixels);
        QCOMPARE(pixelSpin->value(), pixels);
    }

    void typedWidthIsStoredWithoutMovingTheSlider()
    {
        KelvTestDir dir;
        KelvGpuManager::getInstance()->setMaxTextureSizeOverride(QSize(16384, 16384));
        Shown shown;
        auto *widthSpin = control<QSpinBox>(shown.dialog, "widthSpin");
        auto *widthSlider = control<QSlider>(shown.dialog, "widthSlider");
        widthSpin->setFocus();
        // Selecting the old number first makes the typed digits replace it instead of being
        // inserted beside it.
        widthSpin->selectAll();
        QTest::keyClicks(widthSpin, QStringLiteral("9000"));
        // No Return is pressed and the focus does not move, so the number is stored as soon as the
        // typing makes it complete. The height keeps its 7200, which shows that the two halves of
        // the size are stored independently.
        QCOMPARE(KelvGlobalSettings::getInstance()->getImageLimitSize(), QSize(9000, 7200));
        // The link runs one way: the slider moves the spin box, but a typed number leaves the
        // slider where it was. The sampling and damping pairs differ, as there each control moves
        // the other.
        QCOMPARE(widthSlider->value(), 7200);
        // Moving the slider drives the spin box, which stores.
        widthSlider->setValue(5000);
        QCOMPARE(widthSpin->value(), 5000);
        QCOMPARE(KelvGlobalSettings::getInstance()->getImageLimitSize(), QSize(5000, 7200));
    }

    void showingTwiceChangesNothing()
    {
        KelvTestDir dir;
        // Width and height differ here, and the stored height of 7200 is above 4096, so the first
        // showing has something to correct.
        KelvGpuManager::getInstance()->setMaxTextureSizeOverride(QSize(8192, 4096));
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        settings->setHistogramSampleCount(300000);
        settings->setAnimationDamping(70);
        Shown shown;
        // Taken after the first showing, when the limits already fit the texture. The test is
        // about the second showing, which must find nothing left to correct.
        const QSize size = settings->getImageLimitSize();
        const int pixels = settings->getImageLimitPixel();
        shown.frame->hide();
        shown.frame->show();
        QCOMPARE(settings->getImageLimitSize(), size);
        QCOMPARE(settings->getImageLimitPixel(), pixels);
        QCOMPARE(settings->getHistogramSampleCount(), 300000);
        QCOMPARE(settings->getAnimationDamping(), 70);
        // Correcting the limits changes the global settings in memory and leaves the file alone;
        // the key appears there when the global settings are saved. Either no file at all or a
        // file without the key is right.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("settings/config.ini")))
                || configValue(QStringLiteral("Performance/Image_Size_Limit_X")).isEmpty());
    }

    // Every showing reloads the pages from settings changed elsewhere.
    void showingReloadsThePages()
    {
        KelvTestDir dir;
        Shown shown;
        // Hidden before the settings change, because show() on a window that is already visible
        // brings no new show event and the pages would not be loaded again.
        shown.frame->hide();
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        settings->setHistogramRealtimeUpdate(true);
        settings->setMoveAnimationEnabled(true);
        settings->setHistogramSampleCount(500000);
        settings->setAnimationDamping(12);
        settings->setRawDirectOpen(true);
        settings->setShowTips(true);
        shown.frame->show();
        QVERIFY(control<QCheckBox>(shown.dialog, "histogramRealtimeUpdateCheck")->isChecked());
        QVERIFY(control<QCheckBox>(shown.dialog, "dragDampingEffectCheck")->isChecked());
        QCOMPARE(control<QSlider>(shown.dialog, "histogramSamplingSlider")->value(), 500000);
        QCOMPARE(control<QSlider>(shown.dialog, "dampingSlider")->value(), 12);
        QVERIFY(control<QCheckBox>(shown.dialog, "rawDirectOpenCheck")->isChecked());
        QVERIFY(control<QCheckBox>(shown.dialog, "showTipsCheck")->isChecked());

        // And the user's changes reach the global settings at once.
        control<QCheckBox>(shown.dialog, "rawDirectOpenCheck")->click();
        // The box was loaded as checked from the value set above, so one click turns it off. The
        // same holds for the two boxes after it.
        QVERIFY(!settings->isRawDirectOpen());
        control<QCheckBox>(shown.dialog, "histogramRealtimeUpdateCheck")->click();
        QVERIFY(!settings->isHistogramRealtimeUpdate());
        control<QCheckBox>(shown.dialog, "showTipsCheck")->click();
        QVERIFY(!settings->isShowTips());
    }

    void interactionSlidersAndSpinBoxesFollowEachOther()
    {
        KelvTestDir dir;
        Shown shown;
        auto *samplingSpin = control<QSpinBox>(shown.dialog, "histogramSamplingSpin");
        auto *samplingSlider = control<QSlider>(shown.dialog, "histogramSamplingSlider");
        auto *dampingSpin = control<QSpinBox>(shown.dialog, "dampingSpin");
        auto *dampingSlider = control<QSlider>(shown.dialog, "dampingSlider");
        // Both directions are tried on the same pair. The two controls can drive each other
        // without an endless loop because Qt's sliders and spin boxes emit valueChanged only when
        // the value really changes.
        samplingSpin->setValue(600000);
        QCOMPARE(samplingSlider->value(), 600000);
        samplingSlider->setValue(250000);
        QCOMPARE(samplingSpin->value(), 250000);
        QCOMPARE(KelvGlobalSettings::getInstance()->getHistogramSampleCount(), 250000);
        dampingSlider->setValue(80);
        QCOMPARE(dampingSpin->value(), 80);
        QCOMPARE(KelvGlobalSettings::getInstance()->getAnimationDamping(), 80);
        // Nothing below 50000 can be entered, and the label above says so.
        samplingSpin->setValue(5000);
        // QSpinBox moves a value outside its range to the nearest end instead of refusing it, so
        // 5000 becomes 50000.
        QCOMPARE(samplingSpin->value(), 50000);
        // A fixed English locale writes the numbers with comma grouping, as in 50,000, whatever
        // the locale of the machine running the test. The limits come from the spin box itself, so
        // the text is checked against the real range.
        const QLocale english(QLocale::English);
        const QString range = english.toString(samplingSpin->minimum()) + QStringLiteral(" to ")
                              + english.toString(samplingSpin->maximum());
        // Searched under the spin box's own parent, which narrows so general an object name to the
        // label that belongs to this box.
        const QString label = control<QLabel>(samplingSpin->parentWidget(), "label")->text();
        QVERIFY2(label.contains(range), qPrintable(label));
    }

    void languageIsWrittenAtOnceWithOneNotice_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << QByteArray() << "English";
        // A code the dialog does not know is shown as English, but the file keeps xx_XX until the
        // user picks a language.
        QTest::newRow("unknown") << QByteArray("[General]\nlanguage=xx_XX\n") << "English";
        QTest::newRow("french") << QByteArray("[General]\nlanguage=fr_FR\n") << QString::fromUtf8("Française");
    }

    void languageIsWrittenAtOnceWithOneNotice()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, shown);
        KelvTestDir dir;
        // Written before the dialog is constructed, since the current language is read during
        // construction. The absent row writes no file, so that case starts without one.
        if (!config.isEmpty())
            QVERIFY(dir.write(QStringLiteral("settings/config.ini"), config));
        // Installed before the dialog so that a notice sent while the list is being filled would
        // be caught too; the count is still zero after construction.
        KelvMessageRecorder recorder;
        KelvSettingsDialog dialog(nullptr);
        auto *languages = control<QComboBox>(&dialog, "languageSelect");
        QCOMPARE(languages->count(), 8);
        QCOMPARE(languages->currentText(), shown);
        QVERIFY(recorder.messages.isEmpty());
        // Construction writes nothing back.
        QCOMPARE(configValue(QStringLiteral("language")),
                 config.isEmpty() ? QString() : QString::fromLatin1(config.mid(config.indexOf('=') + 1)).trimmed());

        // Selects the entry as a user's choice would. The file gets the language code de_DE, not
        // the name shown in the list.
        languages->setCurrentText(QStringLiteral("Deutsch"));
        QCOMPARE(configValue(QStringLiteral("language")), QStringLiteral("de_DE"));
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].text, QStringLiteral("Please restart Kelvari to apply language setting."));
        QVERIFY(recorder.messages[0].title.isEmpty());
    }

    void welcomeBoxReadsAndWritesItsKey_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("checked");
        // The value is read without regard to case, so TRUE checks the box. Writing uses lower
        // case, as the comparison after the click shows.
        QTest::newRow("upper case") << QByteArray("[Startup]\nShow_Wizard_When_Start=TRUE\n") << true;
        QTest::newRow("false") << QByteArray("[Startup]\nShow_Wizard_When_Start=false\n") << false;
        QTest::newRow("absent") << QByteArray() << false;
    }

    void welcomeBoxReadsAndWritesItsKey()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, checked);
        KelvTestDir dir;
        if (!config.isEmpty())
            QVERIFY(dir.write(QStringLiteral("settings/config.ini"), config));
        Shown shown;
        auto *box = control<QCheckBox>(shown.dialog, "startShowCheck");
        QCOMPARE(box->isChecked(), checked);
        // Loading the box wrote nothing.
        QCOMPARE(dir.read(QStringLiteral("settings/config.ini")), config);
        // One click reverses the loaded state, so the file must hold the opposite of the row's
        // value. In the absent row this click also creates the file, with the value true.
        box->click();
        QCOMPARE(configValue(QStringLiteral("Startup/Show_Wizard_When_Start")),
                 checked ? QStringLiteral("false") : QStringLiteral("true"));
    }

    // Only complete themes are offered: four entries named like the style sheet, never Default.
    void themesAreTheCompleteOnes()
    {
        KelvTestDir dir;
        // The name of the style in use depends on the program's configuration, so the test asks
        // for it rather than fixing one, and sorts the lists before comparing them.
        const QString style = KelvConfig::getInstance()->getStyle();
        QImage preview(800, 500, QImage::Format_RGB32);
        preview.fill(Qt::darkCyan);
        // Makes the four entries that a complete theme has: style sheet, ini file, preview picture
        // and image folder, all beginning with the theme's name.
        auto theme = [&](const QString &name) {
            QVERIFY(dir.write(QStringLiteral("data/skin/%1.qss").arg(name), "QWidget {}\n"));
            QVERIFY(dir.write(QStringLiteral("data/skin/%1.ini").arg(name), "[a]\n"));
            QVERIFY(preview.save(dir.filePath(QStringLiteral("data/skin/%1.png").arg(name))));
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data/skin/%1_Image").arg(name))));
        };
        theme(QStringLiteral("Dark"));
        theme(style);
        theme(QStringLiteral("Default"));
        theme(QStringLiteral("Blue"));
        // This name begins with Blue as well, so Blue now has five matching entries instead of
        // four and drops out of the list. Half drops out for the opposite reason, having one entry
        // of the four.
        QVERIFY(dir.write(QStringLiteral("data/skin/Blue2.txt"), "a fifth entry\n"));
        QVERIFY(dir.write(QStringLiteral("data/skin/Half.qss"), "QWidget {}\n"));

        KelvSettingsDialog dialog(nullptr);
        auto *themes = control<QComboBox>(&dialog, "skinComboBox");
        QStringList offered;
        for (int i = 0; i < themes->count(); ++i)
            offered << themes->itemText(i);
        offered.sort();
        QStringList expected = {QStringLiteral("Dark"), style};
        expected.sort();
        QCOMPARE(offered, expected);
        QCOMPARE(themes->currentText(), style);
        // No configuration was written before, so construction itself stored the style in use. The
        // language page behaves differently and writes nothing until the user chooses.
        QCOMPARE(configValue(QStringLiteral("Style")), style);
        auto *label = control<QLabel>(&dialog, "skinLabel");
        // The 800 by 500 preview is shown at half its size.
        QCOMPARE(label->pixmap().size(), QSize(400, 250));

        themes->setCurrentText(QStringLiteral("Dark"));
        QCOMPARE(configValue(QStringLiteral("Style")), QStringLiteral("Dark"));
        // The colour near the corner shows that the label holds the saved preview and not an empty
        // picture of the right size.
        QCOMPARE(label->pixmap().toImage().pixelColor(10, 10), QColor(Qt::darkCyan));
        dialog.pageList()->setCurrentRow(5);
        saveShot(dialog.grab().toImage(), QStringLiteral("settings_themes.png"));
    }

    void noThemeFolderLeavesStyleAlone()
    {
        KelvTestDir dir;
        KelvSettingsDialog dialog(nullptr);
        // With nothing to offer, the style must not be stored at all; an empty entry written here
        // would replace the style the program uses.
        QCOMPARE(control<QComboBox>(&dialog, "skinComboBox")->count(), 0);
        QVERIFY(configValue(QStringLiteral("Style")).isEmpty());
    }

    // The global settings' save at close must not wipe the keys the pages wrote themselves.
    void directlyWrittenKeysSurviveTheGlobalSave()
    {
        KelvTestDir dir;
        KelvMessageRecorder recorder;
        Shown shown;
        control<QComboBox>(shown.dialog, "languageSelect")->setCurrentText(QStringLiteral("Deutsch"));
        control<QCheckBox>(shown.dialog, "startShowCheck")->click();
        // Saves into the same file that the two pages have just written to, which is where keys
        // unknown to the global settings could be lost.
        QVERIFY(KelvGlobalSettings::getInstance()->save());
        QCOMPARE(configValue(QStringLiteral("language")), QStringLiteral("de_DE"));
        QCOMPARE(configValue(QStringLiteral("Startup/Show_Wizard_When_Start")), QStringLiteral("true"));
        // Shows that save() did write the file. Without this the two checks above would also pass
        // if it had done nothing.
        QCOMPARE(configValue(QStringLiteral("Performance/Image_Size_Limit_X")),
                 QString::number(KelvGlobalSettings::getInstance()->getImageLimitSize().width()));
    }

    void listRowsShowTheirPagesAndCloseHidesTheFrame()
    {
        KelvTestDir dir;
        Shown shown;
        QListWidget *list = shown.dialog->pageList();
        QCOMPARE(list->objectName(), QStringLiteral("KelvSetting"));
        const QStringList rows = {"General Settings", "Interaction Settings", "Performance Settings",
                                  "Raw Settings",     "UI Settings",          "Theme Settings"};
        QCOMPARE(list->count(), rows.size());
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(list->item(row)->text(), rows[row]);
        QCOMPARE(shown.dialog->pageStack()->currentIndex(), 0);
        QCOMPARE(shown.dialog->windowTitle(), QStringLiteral("Kelvari Settings"));

        for (int row = 0; row < rows.size(); ++row) {
            // An item view takes mouse events on its viewport, and visualItemRect gives viewport
            // coordinates, so the click goes there and not to the list widget.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            QCOMPARE(shown.dialog->pageStack()->currentIndex(), row);
            saveShot(shown.frame->grab().toImage(), QStringLiteral("settings_page%1.png").arg(row));
        }
        list->setCurrentRow(4);
        // The stack's index alone does not prove that a row leads to its own page. Looking for
        // this box inside the current page ties UI Settings to the page that holds it.
        QVERIFY(shown.dialog->pageStack()->currentWidget()->findChild<QCheckBox *>(QStringLiteral("startShowCheck")));

        QPushButton *close = nullptr;
        // The button is found by its label. Clicking it must hide the surrounding frame, since
        // hiding the dialog alone would leave an empty window on the screen.
        for (QPushButton *button : shown.dialog->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Close"))
                close = button;
        QVERIFY(close);
        close->click();
        QVERIFY(!shown.frame->isVisible());
    }

    // The update check: what each reply makes of the verdict, the text and the window.
    void updateReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("newest");
        QTest::addColumn<QString>("text");
        const QString network = QStringLiteral("please check your network connection and press refresh button");
        const QString latest = QStringLiteral("Your Version is The Lastest Version");
        const QString log = QStringLiteral("Version:2.0\t Released at:2026-12-01\nChange log:\nfixes\n\n");
        // Signed: the manifest names the installer s.run with the revision's version.
        auto reply = [](const char *id, bool signedManifest = true) {
            // The signed list gives s.run the same number as the revision, and the name is the
            // last part of the download address. Without the list the answer is otherwise
            // identical, so the unsigned row differs in that one respect.
            const QByteArray manifest =
                signedManifest ? kelvTestManifestElement(kelvTestManifest({{"s.run", QString::fromLatin1(id), "x"}}))
                               : QByteArray();
            return QByteArray("<revisions><revision name=\"2.0\" id=\"") + id
                   + "\" date=\"2026-12-01\" download=\"http://h/s.run\">fixes</revision>" + manifest + "</revisions>";
        };
        // The program asks as revision 5235, so this row is the point of equality: 5234 counts as
        // older and 5236 as newer.
        QTest::newRow("same revision") << 200 << reply("5235") << true << latest;
        // Versions compare part by part as numbers (the full table is the update check's test).
        QTest::newRow("same with a zero part") << 200 << reply("5235.0") << true << latest;
        QTest::newRow("older") << 200 << reply("5234") << true << latest;
        // Compared part by part, 5 is less than 5235 and the version is older. Reading the digits
        // without their dots would give 5236 and announce it.
        QTest::newRow("dotted, first part smaller") << 200 << reply("5.2.3.6") << true << latest;
        QTest::newRow("id not a number") << 200 << reply("abc") << false
                                         << "The update information failed verification: The newest version's number "
                                            "is not a version number.";
        QTest::newRow("newer") << 200 << reply("5236") << false << log;
        // The first parts are equal, so the extra part 1 decides and the version is newer. The
        // part 0 in the row 5235.0 adds nothing and leaves the two equal.
        QTest::newRow("newer with dots") << 200 << reply("5235.1") << false << log;
        // Announced only with the publisher's signed manifest; an automatic check shows nothing.
        QTest::newRow("newer, unsigned") << 200 << reply("5236", false) << false
                                         << "The update information failed verification: The answer carries no signed "
                                            "list of files.";
        // A well-formed answer without revisions means that there is nothing newer. It needs no
        // signed list, because nothing is offered for download.
        QTest::newRow("no revisions") << 200 << QByteArray("<revisions/>") << true << latest;
        QTest::newRow("only other children") << 200 << QByteArray("<revisions><note/></revisions>") << true << latest;
        QTest::newRow("refusal") << 200 << QByteArray("0") << false << network;
        // The leading 0 makes the whole answer a refusal, even though a valid and signed document
        // follows it.
        QTest::newRow("refusal then xml") << 200 << QByteArray("0") + reply("5236") << false << network;
        QTest::newRow("not xml") << 200 << QByteArray("<revisions>") << false << network;
        QTest::newRow("other root") << 200 << QByteArray("<versions/>") << false << network;
        // The status counts before the content: this body would announce 5236 with status 200, but
        // with 500 it is reported as a network problem.
        QTest::newRow("server error") << 500 << reply("5236") << false << network;
        QTest::newRow("not found") << 404 << reply("5236") << false << network;
    }

    void updateReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, newest);
        QFETCH(QString, text);
        KelvTestDir dir;
        KelvLoopbackServer server;
        // The server's port is known only once it runs, so its address is written into the
        // configuration before the check. The language stands before the first section, which is
        // where QSettings looks for keys without a group, and must turn up in the request's lang
        // parameter.
        QVERIFY(dir.write(QStringLiteral("settings/config.ini"),
                          "language=de_DE\n[Server]\nUpdate_Server=" + server.url().toUtf8() + "\n"));
        server.routes["/updateChecker.php?revision=5235&lang=de_DE&branch=WIN32&os=WIN64&cnfree=true"] = {status, body,
                                                                                                          false};
        // Announced versions are remembered in this store, outside the test folder. Left filled,
        // an earlier row or run that announced 5236 would keep the window of the newer row hidden.
        QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).clear();
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        auto *info = control<QTextEdit>(checker, "textEditVersionInfo");
        checker->check(0);
        QCOMPARE(control<QLabel>(checker, "labelNewVersion")->text(), QStringLiteral("getting the newest version...."));
        // The checker is one object for all rows and still holds the previous row's text. check()
        // empties it at once, so the wait on the next line ends with this row's answer and not
        // with an old one.
        QVERIFY(info->toPlainText().isEmpty());
        QTRY_VERIFY(!info->toPlainText().isEmpty());
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(KelvUpdateChecker::isNewest(), newest);
        QCOMPARE(info->toPlainText(), text);
        // Derived from the expected text: a change log begins with Version:, the other texts do
        // not. The window may open for a change log alone; failures and the up-to-date answer stay
        // in the hidden window.
        const bool announced = text.startsWith(QLatin1String("Version:"));
        QCOMPARE(checker->isVisible(), announced);
        QCOMPARE(control<QPushButton>(checker, "pushButtonUpdate")->isVisible(), announced);
        if (announced) {
            QCOMPARE(control<QLabel>(checker, "labelNewVersion")->text(), QStringLiteral("The newest version:2.0"));
            QCOMPARE(checker->downloadAddress(), QStringLiteral("http://h/s.run"));
            // The window appears by itself while the user may be typing elsewhere, so it must not
            // become the active one.
            QVERIFY(!checker->container()->isActiveWindow());
            // Hidden again because the next row uses the same window and expects it to be
            // invisible unless that row announces something.
            checker->container()->hide();
        }
    }

    // An automatic check announces a version once; Refresh shows it again. The change log
    // lists every version newest first, and the key takes the newest one's name.
    void updateAnnouncedOncePerVersion()
    {
        KelvTestDir dir;
        KelvLoopbackServer server;
        QVERIFY(dir.write(QStringLiteral("settings/config.ini"),
                          "[Server]\nUpdate_Server=" + server.url().toUtf8() + "\nWeb_Site=http://127.0.0.1:9/site\n"));
        // Three revisions, but a download address and a signed entry for 5300 alone: the newest is
        // the one offered, and the older two contribute just their change logs.
        server.replyBody = "<revisions><revision name='3.0' id='5300' date='c' download='setup.run'>third</revision>"
                           "<revision name='2.1' id='5250' date='b'>second</revision>"
                           "<revision name='2.0' id='5240' date='a'>first</revision>"
                           + kelvTestManifestElement(kelvTestManifest({{"setup.run", "5300", "x"}})) + "</revisions>";
        QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).clear();
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        auto *label = control<QLabel>(checker, "labelNewVersion");
        checker->check(0);
        QTRY_COMPARE(label->text(), QStringLiteral("The newest version:3.0"));
        QVERIFY(checker->container()->isVisible());
        QCOMPARE(control<QTextEdit>(checker, "textEditVersionInfo")->toPlainText(),
                 QStringLiteral("Version:3.0\t Released at:c\nChange log:\nthird\n\n"
                                "Version:2.1\t Released at:b\nChange log:\nsecond\n\n"
                                "Version:2.0\t Released at:a\nChange log:\nfirst\n\n"));
        // Remembered by the newest version's verified number, under one key.
        QCOMPARE(QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).value("Announced Version").toString(),
                 QStringLiteral("5300"));
        saveShot(checker->container()->grab().toImage(), QStringLiteral("update-checker.png"));
        // Closed as the user would close it, so that the visibility checked after the second
        // automatic check tells whether that check opened it again.
        checker->container()->hide();

        checker->check(0);
        QTRY_COMPARE(server.requests.size(), 2);
        // check() first sets the label to its looking text, so finding the version again means
        // that the second answer has been handled. Testing the window before that would pass
        // simply by being early.
        QTRY_COMPARE(label->text(), QStringLiteral("The newest version:3.0"));
        QVERIFY(!checker->container()->isVisible());

        // Refresh shows the window at once, looking, and then the version again.
        QTest::mouseClick(control<QPushButton>(checker, "pushButtonRefresh"), Qt::LeftButton);
        QVERIFY(checker->container()->isVisible());
        QTRY_COMPARE(server.requests.size(), 3);
        // The Update button shows again after the third answer: a version already announced is
        // hidden from automatic checks but not from Refresh.
        QTRY_VERIFY(control<QPushButton>(checker, "pushButtonUpdate")->isVisible());

        // The download page, and Update: the window goes and the folder is asked for. No
        // browser takes the page here, which the user is told with its address.
        QList<KelvMessageSink::Query> queries;
        QList<KelvMessageSink::Message> told;
        // Both handlers note what they get. The empty answer opens no page and names no folder, so
        // Update goes as far as asking and no download begins.
        KelvMessageSink::getInstance()->setQueryHandler([&](const KelvMessageSink::Query &query) {
            queries << query;
            return KelvMessageSink::Answer();
        });
        KelvMessageSink::getInstance()->setMessageHandler([&](const KelvMessageSink::Message &message) {
            told << message;
            return QMessageBox::Ok;
        });
        QTest::mouseClick(control<QPushButton>(checker, "downloadPageBtn"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(checker, "pushButtonUpdate"), Qt::LeftButton);
        // The handlers refer to the local lists, so they are removed before those lists go out of
        // scope. Both clicks have been handled by then.
        KelvMessageSink::getInstance()->setQueryHandler({});
        KelvMessageSink::getInstance()->setMessageHandler({});
        QCOMPARE(queries.size(), 2);
        // The lang parameter is empty because this test's configuration sets no language. The
        // address is built from Web_Site, not from the update server.
        const QString page = QStringLiteral("http://127.0.0.1:9/site/download.php?lang=&branch=WIN32");
        QCOMPARE(queries[0].url, QUrl(page));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].title, QStringLiteral("Cannot Open Page"));
        QVERIFY2(told[0].text.endsWith(QLatin1Char('\n') + page), qPrintable(told[0].text));
        QCOMPARE(queries[1].kind, KelvMessageSink::Directory);
        QCOMPARE(queries[1].title, QStringLiteral("Add a Folder"));
        QVERIFY(!checker->container()->isVisible());
        QVERIFY(!checker->isVisible());
    }

    // A name kept from an address is a plain one, trimmed before its leading dots go.
    void installerNames_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("address") << "http://h/a/setup.run" << "setup.run";
        // The query is cut off before the last slash is looked for. In the other order the slash
        // inside x=/y would give the name y.
        QTest::newRow("query") << "http://h/a/setup.run?x=/y" << "setup.run";
        QTest::newRow("on the server with a query") << "files/setup.run?x=1" << "setup.run";
        QTest::newRow("climbing") << "../../x" << "x";
        // Backslashes separate folders as slashes do, so a path in Windows style cannot keep its
        // climbing parts in the name.
        QTest::newRow("backslashes") << "..\\..\\x.run" << "x.run";
        QTest::newRow("dot file") << ".profile" << "profile";
        QTest::newRow("space, then a dot file") << "http://h/%20.profile" << "profile";
        QTest::newRow("trailing space") << "http://h/setup.run%20" << "setup.run";
        QTest::newRow("dots only") << "http://h/.." << "";
        QTest::newRow("one dot") << "http://h/." << "";
        QTest::newRow("folder") << "http://h/dir/" << "";
        QTest::newRow("host only") << "http://h" << "";
        // A name with a NUL is refused as a whole. Cutting it there would give KelvariSetup.exe, a
        // name different from the one in the address.
        QTest::newRow("NUL") << "http://h/KelvariSetup.exe%00x" << "";
        // Escapes are decoded before the address is split, so %2F acts as a slash and the last
        // part is setup.run.
        QTest::newRow("escaped slash") << "http://h/a%2F..%2Fsetup.run" << "setup.run";
        // Spaces at the ends are trimmed, but one in the middle is not repaired: the name is
        // refused, as it is for a colon or a letter outside ASCII.
        QTest::newRow("space inside") << "http://h/a%20b.run" << "";
        QTest::newRow("not ASCII") << QString::fromUtf8("http://h/s\u00e9tup.run") << "";
        QTest::newRow("colon") << "http://h/c:setup.run" << "";
    }

    void installerNames()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QCOMPARE(KelvUpdateManifest::plainName(address), name);
    }

    // A download ends kept only when it is the manifest's file and signed; every other
    // end says why and keeps nothing.
    void installerDownload_data()
    {
        QTest::addColumn<QString>("address");
        // The request may reach the server with its dot segments or without them.
        QTest::addColumn<QStringList>("served");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<int>("status");
        // The manifest's bytes for the file, when not the body.
        QTest::addColumn<QByteArray>("listed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        const QByteArray body = "installer bytes";
        const QString failed = QStringLiteral(
            "Critical Error|Failed to download the new Kelvari installer, please check your network connection.");
        const QString unverified = QStringLiteral("Critical Error|The downloaded installer failed verification and was deleted: ");
        QTest::newRow("signed") << "/files/setup.run" << QStringList{"/files/setup.run"} << kelvTestSign(body) << 200
                                << body << "setup.run" << "Downloader|Download Finished:\n";
        // An address without a leading slash is handed over as it stands, and the download has to
        // resolve it against Update_Server from the configuration.
        QTest::newRow("on the update server") << "files/setup.run" << QStringList{"/files/setup.run"} << kelvTestSign(body)
                                              << 200 << body << "setup.run" << "Downloader|Download Finished:\n";
        // The address is followed where it leads, but the file is kept under its last part, x,
        // inside the chosen folder and not two levels above it.
        QTest::newRow("climbing name") << "/files/../../x" << QStringList{"/x", "/files/../../x"} << kelvTestSign(body) << 200
                                       << body << "x" << "Downloader|Download Finished:\n";
        QTest::newRow("dot name") << "/.profile" << QStringList{"/.profile"} << kelvTestSign(body) << 200 << body << "profile"
                                  << "Downloader|Download Finished:\n";
        // An empty signature makes the server answer 404 for the .sig address, which is reported
        // as a missing signature and not as a failed download.
        QTest::newRow("unsigned") << "/setup.run" << QStringList{"/setup.run"} << QByteArray() << 200 << body << ""
                                  << unverified + "The file has no signature.";
        QTest::newRow("badly signed") << "/setup.run" << QStringList{"/setup.run"} << kelvTestSign("other") << 200 << body
                                      << "" << unverified + "The signature is not valid.";
        // Signs the right bytes with a different key, while the row before signs different bytes
        // with the usual key. Both must be reported as an invalid signature.
        QTest::newRow("wrong key") << "/setup.run" << QStringList{"/setup.run"} << kelvTestSign(body, QByteArray(32, '\x07'))
                                   << 200 << body << "" << unverified + "The signature is not valid.";
        // Both texts are 15 bytes long and the signature is valid, so neither the size check nor
        // the signature can stop this file. The SHA-256 comparison alone does.
        QTest::newRow("signed, another file listed")
            << "/setup.run" << QStringList{"/setup.run"} << kelvTestSign(body) << 200 << QByteArray("installer byteZ") << ""
            << unverified + "The file is not the one the publisher's signed list names (SHA-256).";
        // The list describes 9 bytes and the server sends 15, so the surplus is what gets
        // reported, although the signature fits the bytes sent.
        QTest::newRow("longer than listed") << "/setup.run" << QStringList{"/setup.run"} << kelvTestSign(body) << 200
                                            << QByteArray("installer") << ""
                                            << unverified + "The file is longer than the publisher's signed list says.";
        // The server sends nothing and the signature for nothing is valid, so it is the listed
        // size of 15 bytes that rejects the file.
        QTest::newRow("empty") << "/setup.run" << QStringList{"/setup.run"} << kelvTestSign(QByteArray()) << 200 << body << ""
                               << unverified + "The file's size is not the one the publisher's signed list gives.";
        QTest::newRow("not found") << "/setup.run" << QStringList{"/setup.run"} << kelvTestSign(body) << 404 << body << ""
                                   << failed;
        // The address ends in a slash and yields an empty name. The download is refused for that,
        // although the server would have answered with a correctly signed body.
        QTest::newRow("folder address") << "/files/" << QStringList{"/files/"} << kelvTestSign(body) << 200 << body << ""
                                        << "Critical Error|The installer's name in the update information is not a plain "
                                           "file name.\nNothing was downloaded.";
    }

    void installerDownload()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, served);
        QFETCH(QByteArray, signature);
        QFETCH(int, status);
        QFETCH(QByteArray, listed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        // The served body is not a column of the table; the row named empty is recognised by its
        // tag. Renaming that row would make it serve 15 bytes and change what it tests.
        const QByteArray body = QByteArray(QTest::currentDataTag()) == "empty" ? QByteArray() : QByteArray("installer bytes");
        KelvTestDir dir;
        KelvLoopbackServer server;
        QVERIFY(dir.write(QStringLiteral("settings/config.ini"), "[Server]\nUpdate_Server=" + server.url().toUtf8() + "\n"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("chosen"))));
        for (const QString &path : served) {
            server.routes[path.toUtf8()] = {status, body, false};
            server.routes[path.toUtf8() + ".sig"] = {signature.isEmpty() ? 404 : 200, signature, false};
        }
        KelvMessageRecorder recorder;
        chooseFolder(dir.filePath(QStringLiteral("chosen")));
        const QString fullAddress = address.startsWith(QLatin1Char('/')) ? server.url() + address : address;
        // The downloader deletes itself when it has finished, so the test does not own it and
        // holds a QPointer, which turns null at that moment. The entry's size and hash come from
        // the listed bytes, not from the served ones.
        QPointer<KelvUpdateDownloader> downloader = new KelvUpdateDownloader(
            fullAddress, kelvManifestEntry(KelvUpdateManifest::plainName(fullAddress), "5236", listed));
        downloader->start();
        // The folder is asked for inside start(), so the chooser can be removed as soon as start()
        // returns.
        KelvMessageSink::getInstance()->setQueryHandler({});
        QTRY_VERIFY(!recorder.messages.isEmpty());
        // The message can come before the object is gone. Waiting for its end as well makes sure
        // that nothing is still being written or removed when the folder is listed.
        QTRY_VERIFY(downloader.isNull());
        const QString text = recorder.messages.last().title + QLatin1Char('|') + recorder.messages.last().text;
        QVERIFY2(text.startsWith(message), qPrintable(text));
        // Hidden files are listed too, so a partial file left under a dotted name would be
        // noticed. A failed row must leave the folder empty.
        const QStringList files = QDir(dir.filePath(QStringLiteral("chosen"))).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files, kept.isEmpty() ? QStringList() : QStringList({kept}));
        if (!kept.isEmpty()) {
            QVERIFY(text.contains(QDir(dir.filePath(QStringLiteral("chosen"))).filePath(kept)));
            QCOMPARE(dir.read(QStringLiteral("chosen/") + kept), body);
        }
    }

    // An installer of the same name is replaced only when the user says so.
    void installerReplacesOnlyAfterAsking()
    {
        KelvTestDir dir;
        KelvLoopbackServer server;
        server.routes["/setup.run"] = {200, "new", false};
        server.routes["/setup.run.sig"] = {200, kelvTestSign("new"), false};
        QVERIFY(dir.write(QStringLiteral("chosen/setup.run"), "old"));
        chooseFolder(dir.filePath(QStringLiteral("chosen")));
        // No comes first because Yes replaces the file: in the other order the second round would
        // no longer start from the old installer.
        for (const QMessageBox::StandardButton reply : {QMessageBox::No, QMessageBox::Yes}) {
            QList<KelvMessageSink::Message> messages;
            KelvMessageSink::getInstance()->setMessageHandler([&](const KelvMessageSink::Message &message) {
                messages << message;
                return reply;
            });
            QPointer<KelvUpdateDownloader> downloader =
                new KelvUpdateDownloader(server.url() + "/setup.run", kelvManifestEntry("setup.run", "5236", "new"));
            // start() returns false when the user declines, and the downloader still deletes
            // itself, so a caller need not clean up after a refusal.
            QCOMPARE(downloader->start(), reply == QMessageBox::Yes);
            QTRY_VERIFY(downloader.isNull());
            QCOMPARE(messages.first().kind, KelvMessageSink::Question);
            QVERIFY(messages.first().text.endsWith(QLatin1String("already exists. Do you want to replace it?")));
            // No leaves it at the question. Yes brings one message more, the one that ends the
            // download.
            QCOMPARE(messages.size(), reply == QMessageBox::Yes ? 2 : 1);
        }
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setQueryHandler({});
        // The list covers both rounds, yet holds one request for the file and one for its
        // signature, in that order. The round answered with No therefore sent nothing.
        QCOMPARE(server.requestPaths(), QList<QByteArray>({"/setup.run", "/setup.run.sig"}));
        QCOMPARE(dir.read(QStringLiteral("chosen/setup.run")), QByteArray("new"));
    }

    // Cancel asks; Yes stops the transfer, says where else to get the installer and keeps
    // no partial file.
    void installerCancel()
    {
        KelvTestDir dir;
        KelvLoopbackServer server;
        QVERIFY(dir.write(QStringLiteral("settings/config.ini"), "[Server]\nWeb_Site=http://127.0.0.1:9/site\n"));
        server.routes["/setup.run"] = {200, {}, true};
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("chosen"))));
        chooseFolder(dir.filePath(QStringLiteral("chosen")));
        QPointer<KelvUpdateDownloader> downloader =
            new KelvUpdateDownloader(server.url() + "/setup.run", kelvManifestEntry("setup.run", "5236", "new"));
        QVERIFY(downloader->start());
        KelvMessageSink::getInstance()->setQueryHandler({});
        // Waits until the request has arrived, so that Cancel meets a transfer already under way
        // and not one still waiting to begin.
        QTRY_COMPARE(server.requests.size(), 1);
        QVERIFY(downloader->dialog()->isVisible());
        QCOMPARE(control<QLabel>(downloader, "labelInfo")->text(), QStringLiteral("Downloading....."));
        saveShot(downloader->dialog()->grab().toImage(), QStringLiteral("update-downloader.png"));
        // An unknown total makes the bar busy.
        auto *bar = control<QProgressBar>(downloader, "progressBar");
        // The slot is called directly with made-up byte counts, since the server cannot be made to
        // report such steps on demand. QProgressBar shows its busy state when minimum and maximum
        // are both 0.
        downloader->on_dataReadProgress(5, -1);
        QCOMPARE(bar->maximum(), 0);
        // One byte of four gives 25 of 100. The maximum must also return from 0, otherwise the bar
        // would stay busy once the total is known.
        downloader->on_dataReadProgress(1, 4);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 25);

        QList<KelvMessageSink::Message> messages;
        // The handler captures this variable by reference, so changing it later turns the same
        // handler's answer from No to Yes.
        QMessageBox::StandardButton reply = QMessageBox::No;
        KelvMessageSink::getInstance()->setMessageHandler([&](const KelvMessageSink::Message &message) {
            messages << message;
            return reply;
        });
        auto *cancel = control<QPushButton>(downloader, "pushButtonCancle");
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QStringLiteral("Downloader"));
        QCOMPARE(messages[0].text, QStringLiteral("Do you want to cancle download new version?"));
        QCOMPARE(messages[0].parent, static_cast<QWidget *>(downloader.data()));
        // After No the dialog stays open and the download goes on, which lets the second click ask
        // the same question again.
        QVERIFY(downloader->dialog()->isVisible());
        reply = QMessageBox::Yes;
        QTest::mouseClick(cancel, Qt::LeftButton);
        KelvMessageSink::getInstance()->setMessageHandler({});
        // Three messages in all: the question answered with No, the question answered with Yes,
        // and the notice that the download was aborted, which names the web site from the
        // configuration.
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages[2].title, QStringLiteral("Aborted"));
        QVERIFY(messages[2].text.contains(QLatin1String("http://127.0.0.1:9/site")));
        QTRY_VERIFY(downloader.isNull());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("chosen"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The moc
// file is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestKelvSettingsDialog)
#include "tst_kelvsettingsdialog.moc"
