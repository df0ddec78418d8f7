#include "KelvAppTestSupport.h"
#include "KelvConfig.h"
#include "KelvDialog.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvMessageRecorder.h"
#include "KelvSettingsDialog.h"
#include "KelvTestDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// The preferences dialog driven as the user would: its pages, the ranges that follow
// the GPU, the settings it writes at once and those it leaves to the global settings.
class TestKelvSettingsDialog : public QObject
{
    Q_OBJECT

private:
    template <typename T>
    static T *control(QWidget *dialog, const char *name)
    {
        T *found = dialog->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    static QString configValue(const QString &key)
    {
        return QSettings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat).value(key).toString();
    }

    // The global settings as a fresh start with the shipped defaults would have them.
    static void resetSettings()
    {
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

    // The dialog in its frame, shown, as the main window keeps it.
    struct Shown {
        KelvSettingsDialog *dialog = new KelvSettingsDialog(nullptr);
        std::unique_ptr<QWidget> frame =
            std::make_unique<KelvDialog>(dialog, KelvTitleWidget::TitleButtonFlag(0), false, nullptr);
        Shown() { frame->show(); }
    };

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    void init() { resetSettings(); }

    void cleanup() { KelvGpuManager::getInstance()->setMaxTextureSizeOverride(QSize()); }

    void performanceRangesFollowTheLargestTexture_data()
    {
        QTest::addColumn<QSize>("maxTexture");
        QTest::addColumn<int>("storedWidth");
        QTest::addColumn<int>("storedPixels");
        QTest::addColumn<int>("widthMax");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixelMax");
        QTest::addColumn<int>("pixels");
        QTest::newRow("below 4096 collapses") << QSize(2048, 2048) << 7200 << 40 << 4096 << 4096 << 20 << 20;
        QTest::newRow("4096 square") << QSize(4096, 4096) << 7200 << 40 << 4096 << 4096 << 20 << 20;
        QTest::newRow("16384 square") << QSize(16384, 16384) << 7200 << 40 << 16384 << 7200 << 256 << 40;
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
        QCOMPARE(settings->getImageLimitSize().width(), width);
        QCOMPARE(widthSpin->value(), width);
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
        widthSpin->selectAll();
        QTest::keyClicks(widthSpin, QStringLiteral("9000"));
        QCOMPARE(KelvGlobalSettings::getInstance()->getImageLimitSize(), QSize(9000, 7200));
        QCOMPARE(widthSlider->value(), 7200);
        // Moving the slider drives the spin box, which stores.
        widthSlider->setValue(5000);
        QCOMPARE(widthSpin->value(), 5000);
        QCOMPARE(KelvGlobalSettings::getInstance()->getImageLimitSize(), QSize(5000, 7200));
    }

    void showingTwiceChangesNothing()
    {
        KelvTestDir dir;
        KelvGpuManager::getInstance()->setMaxTextureSizeOverride(QSize(8192, 4096));
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        settings->setHistogramSampleCount(300000);
        settings->setAnimationDamping(70);
        Shown shown;
        const QSize size = settings->getImageLimitSize();
        const int pixels = settings->getImageLimitPixel();
        shown.frame->hide();
        shown.frame->show();
        QCOMPARE(settings->getImageLimitSize(), size);
        QCOMPARE(settings->getImageLimitPixel(), pixels);
        QCOMPARE(settings->getHistogramSampleCount(), 300000);
        QCOMPARE(settings->getAnimationDamping(), 70);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("settings/config.ini")))
                || configValue(QStringLiteral("Performance/Image_Size_Limit_X")).isEmpty());
    }

    // Every showing reloads the pages from settings changed elsewhere.
    void showingReloadsThePages()
    {
        KelvTestDir dir;
        Shown shown;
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
        samplingSpin->setValue(600000);
        QCOMPARE(samplingSlider->value(), 600000);
        samplingSlider->setValue(250000);
        QCOMPARE(samplingSpin->value(), 250000);
        QCOMPARE(KelvGlobalSettings::getInstance()->getHistogramSampleCount(), 250000);
        dampingSlider->setValue(80);
        QCOMPARE(dampingSpin->value(), 80);
        QCOMPARE(KelvGlobalSettings::getInstance()->getAnimationDamping(), 80);
        // The label speaks of 5,000, but nothing below 50000 can be entered.
        samplingSpin->setValue(5000);
        QCOMPARE(samplingSpin->value(), 50000);
    }

    void languageIsWrittenAtOnceWithOneNotice_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << QByteArray() << "English";
        QTest::newRow("unknown") << QByteArray("[General]\nlanguage=xx_XX\n") << "English";
        QTest::newRow("french") << QByteArray("[General]\nlanguage=fr_FR\n") << QString::fromUtf8("Française");
    }

    void languageIsWrittenAtOnceWithOneNotice()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, shown);
        KelvTestDir dir;
        if (!config.isEmpty())
            QVERIFY(dir.write(QStringLiteral("settings/config.ini"), config));
        KelvMessageRecorder recorder;
        KelvSettingsDialog dialog(nullptr);
        auto *languages = control<QComboBox>(&dialog, "languageSelect");
        QCOMPARE(languages->count(), 8);
        QCOMPARE(languages->currentText(), shown);
        QVERIFY(recorder.messages.isEmpty());
        // Construction writes nothing back.
        QCOMPARE(configValue(QStringLiteral("language")),
                 config.isEmpty() ? QString() : QString::fromLatin1(config.mid(config.indexOf('=') + 1)).trimmed());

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
        box->click();
        QCOMPARE(configValue(QStringLiteral("Startup/Show_Wizard_When_Start")),
                 checked ? QStringLiteral("false") : QStringLiteral("true"));
    }

    // Only complete themes are offered: four entries named like the style sheet, never Default.
    void themesAreTheCompleteOnes()
    {
        KelvTestDir dir;
        const QString style = KelvConfig::getInstance()->getStyle();
        QImage preview(800, 500, QImage::Format_RGB32);
        preview.fill(Qt::darkCyan);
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
        QCOMPARE(configValue(QStringLiteral("Style")), style);
        auto *label = control<QLabel>(&dialog, "skinLabel");
        QCOMPARE(label->pixmap().size(), QSize(400, 250));

        themes->setCurrentText(QStringLiteral("Dark"));
        QCOMPARE(configValue(QStringLiteral("Style")), QStringLiteral("Dark"));
        QCOMPARE(label->pixmap().toImage().pixelColor(10, 10), QColor(Qt::darkCyan));
        dialog.pageList()->setCurrentRow(5);
        saveShot(dialog.grab().toImage(), QStringLiteral("settings_themes.png"));
    }

    void noThemeFolderLeavesStyleAlone()
    {
        KelvTestDir dir;
        KelvSettingsDialog dialog(nullptr);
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
        QVERIFY(KelvGlobalSettings::getInstance()->save());
        QCOMPARE(configValue(QStringLiteral("language")), QStringLiteral("de_DE"));
        QCOMPARE(configValue(QStringLiteral("Startup/Show_Wizard_When_Start")), QStringLiteral("true"));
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
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            QCOMPARE(shown.dialog->pageStack()->currentIndex(), row);
            saveShot(shown.frame->grab().toImage(), QStringLiteral("settings_page%1.png").arg(row));
        }
        list->setCurrentRow(4);
        QVERIFY(shown.dialog->pageStack()->currentWidget()->findChild<QCheckBox *>(QStringLiteral("startShowCheck")));

        QPushButton *close = nullptr;
        for (QPushButton *button : shown.dialog->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Close"))
                close = button;
        QVERIFY(close);
        close->click();
        QVERIFY(!shown.frame->isVisible());
    }
};

QTEST_MAIN(TestKelvSettingsDialog)
#include "tst_kelvsettingsdialog.moc"
