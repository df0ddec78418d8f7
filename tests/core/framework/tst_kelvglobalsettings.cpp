/*
 * Runs the program's settings singleton through loading, saving and editing. The file-based cases
 * write settings/config.ini or data/lastrun.ini into a temporary folder, call load() and compare
 * the getters, or call save() and read the files back. The folder is new for each case, but the
 * settings object is one and the same throughout, so values left by one case are still there when
 * the next begins. Cases that depend on a starting value therefore load, clear the list or call
 * setDefault() first, and the check of the freshly constructed object has to come before the
 * others.
 */
#include "KelvGlobalSettings.h"
#include "KelvTestDir.h"

#include <QSettings>
#include <QTest>

// Each case loads from its own temporary application folder.
class TestKelvGlobalSettings : public QObject
{
    Q_OBJECT

private:
    // Passes no parent, so the first call in the run leaves the singleton parentless, which
    // constructionAndSingleton() relies on.
    KelvGlobalSettings *settings() { return KelvGlobalSettings::getInstance(); }

private slots:
    // Qt Test calls this before every data row too, not just once per test function, so a file
    // written for one row cannot be read by the next.
    void init() { m_dir = std::make_unique<KelvTestDir>(); }
    // Runs after failed cases as well, and drops the old folder before init() makes another, so
    // two never exist at once.
    void cleanup() { m_dir.reset(); }

    void constructionAndSingleton()
    {
        // A parent offered once the instance exists must be ignored. Were the singleton adopted
        // here, this local object would delete it on leaving the function and later cases would
        // use a dangling pointer.
        QObject other;
        KelvGlobalSettings *first = settings();
        QCOMPARE(KelvGlobalSettings::getInstance(&other), first);
        QCOMPARE(first->parent(), nullptr);
        QCOMPARE(first->getKbaVersion(), 20111231);
        QCOMPARE(first->getKbaDocVersion(), 20111231);
        QCOMPARE(first->getKvdVersion(), 0);
        QCOMPARE(first->isHistogramVisible(), false);
    }

    void noFilesGiveDefaults()
    {
        // Just a non-null marker: an application without a GUI cannot create a real widget. It
        // must never be dereferenced; the check after load() expects the pointer to be null again.
        settings()->setUI(reinterpret_cast<QWidget *>(this));
        QVERIFY(settings()->load());
        QCOMPARE(settings()->getUI(), nullptr);
        QCOMPARE(settings()->isShowTips(), false);
        QCOMPARE(settings()->isShowPictureWall(), false);
        QCOMPARE(settings()->isHistogramRealtimeUpdate(), false);
        QCOMPARE(settings()->isJpgEstimateSize(), false);
        QCOMPARE(settings()->isRawDirectOpen(), false);
        QCOMPARE(settings()->moveAnimationEnabled(), false);
        QCOMPARE(settings()->zoomAnimationEnabled(), false);
        // The fallback for a missing key, which is also the lower limit in clamps(). It differs
        // from the 10240 that setDefault() gives.
        QCOMPARE(settings()->getHistogramSampleCount(), 50000);
        QCOMPARE(settings()->getAnimationDamping(), 0);
        QCOMPARE(settings()->getImageLimitSize(), QSize(7200, 7200));
        QCOMPARE(settings()->getImageLimitPixel(), 40);
        QCOMPARE(settings()->getRecentFiles(), QStringList());
        // These two colours are the fallback for a missing lastrun.ini only. When the file exists
        // without the key, the colour is invalid instead, as lastRunFile() checks.
        QCOMPARE(settings()->getFgColor(), QColor("#FF6600"));
        QCOMPARE(settings()->getBgColor(), QColor("#55FFFF"));
    }

    // Together the rows pin the ranges: sample count 50000 to 1000000, damping 0 to 100, image
    // width 4096 to 20000, pixel limit 20 to 400.
    void clamps_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("sampleCount");
        QTest::addColumn<int>("damping");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<int>("pixel");
        // Every value but the height is below its range and is raised to the lower limit: 10 to
        // 50000, -5 to 0, 100 to 4096 and 5 to 20. The height of 5000 is in range and stays.
        QTest::newRow("low") << QByteArray("[Histogram]\nSample_Count=10\n[Interaction]\nDamping=-5\n"
                                           "[Performance]\nImage_Size_Limit_X=100\nImage_Size_Limit_Y=5000\n"
                                           "Image_Size_Limit_Pixel=5\n")
                             << 50000 << 0 << QSize(4096, 5000) << 20;
        // Values above the range come down to the upper limit. The height is not given, so it
        // keeps its default of 7200 rather than a limit.
        QTest::newRow("high") << QByteArray("[Histogram]\nSample_Count=2000000\n[Interaction]\nDamping=250\n"
                                            "[Performance]\nImage_Size_Limit_X=30000\nImage_Size_Limit_Pixel=1000\n")
                              << 1000000 << 100 << QSize(20000, 7200) << 400;
        // Unreadable text acts like 0 and then meets the lower limit, so the width becomes 4096
        // and not the default 7200. The pixel key is absent, which is a different case, and gives
        // the default 40.
        QTest::newRow("not numbers") << QByteArray("[Histogram]\nSample_Count=many\n[Interaction]\nDamping=x\n"
                                                   "[Performance]\nImage_Size_Limit_X=wide\n")
                                     << 50000 << 0 << QSize(4096, 7200) << 40;
        QTest::newRow("in range") << QByteArray("[Histogram]\nSample_Count=123456\n[Interaction]\nDamping=42\n"
                                                "[Performance]\nImage_Size_Limit_Y=8000\nImage_Size_Limit_Pixel=64\n")
                                  << 123456 << 42 << QSize(7200, 8000) << 64;
    }
    void clamps()
    {
        QFETCH(QByteArray, ini);
        QVERIFY(m_dir->write("settings/config.ini", ini));
        QVERIFY(settings()->load());
        // QTEST fetches the expected value from the named column as the getter's own type, so a
        // column's type has to change along with its getter.
        QTEST(settings()->getHistogramSampleCount(), "sampleCount");
        QTEST(settings()->getAnimationDamping(), "damping");
        QTEST(settings()->getImageLimitSize(), "limit");
        QTEST(settings()->getImageLimitPixel(), "pixel");
    }

    // Only the exact lower-case word counts as true. Other spellings that a usual boolean
    // conversion would accept, such as "1" or "TRUE", must read as false.
    void booleanRule_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("result");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("True") << QByteArray("True") << false;
        QTest::newRow("1") << QByteArray("1") << false;
        QTest::newRow("TRUE") << QByteArray("TRUE") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void booleanRule()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, result);
        // The same text goes into seven keys, one for each getter in the loop below. A new flag
        // needs adding in both places, or its default is what gets tested.
        QVERIFY(m_dir->write("settings/config.ini",
                             "[UI]\nShow_Tips_When_Start=" + value + "\nShow_PictureWall_When_Start=" + value
                                 + "\n[Histogram]\nRealtime_update=" + value + "\n[IO]\nJPG_Estimate_Size="
                                 + value + "\n[Raw]\nDirectly_Open=" + value + "\n[Interaction]\nMove_Animation="
                                 + value + "\nZoom_Animation=" + value + "\n"));
        QVERIFY(settings()->load());
        for (bool flag : {settings()->isShowTips(), settings()->isShowPictureWall(),
                          settings()->isHistogramRealtimeUpdate(), settings()->isJpgEstimateSize(),
                          settings()->isRawDirectOpen(), settings()->moveAnimationEnabled(),
                          settings()->zoomAnimationEnabled()})
            QCOMPARE(flag, result);
    }

    void lastRunFile()
    {
        // The doubled ";" makes an empty entry, which must be dropped. The comma belongs to the
        // second path, although QSettings by itself splits an unquoted value at commas.
        QVERIFY(m_dir->write("data/lastrun.ini", "Recent_Files=/a/one.jpg;;/b/two, three.png\n"
                                                 "Background=#102030\n"));
        QVERIFY(settings()->load());
        QCOMPARE(settings()->getRecentFiles(), (QStringList{"/a/one.jpg", "/b/two, three.png"}));
        QVERIFY(!settings()->getFgColor().isValid()); // file present, key missing
        QCOMPARE(settings()->getBgColor(), QColor("#102030"));
    }

    // Hand-edited recent files: the toolkit's reader takes every form it can read; only
    // an unquoted list (which it would cut at the first ";") is taken as written.
    void handEditedRecentFiles_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("expected");
        // Stands directly before the first key. If the reader did not skip it, it would become
        // part of the key's name and the list would come back empty.
        const QByteArray bom("\xEF\xBB\xBF");
        QTest::newRow("spaces around =") << QByteArray("Recent_Files = /a/one.jpg;/b/two.jpg\n")
                                         << QStringList{"/a/one.jpg", "/b/two.jpg"};
        QTest::newRow("one path, spaces around =") << QByteArray("Recent_Files = /a/one.jpg\n")
                                                   << QStringList{"/a/one.jpg"};
        QTest::newRow("byte-order mark, one path") << bom + "Recent_Files=/a/one.jpg\n" << QStringList{"/a/one.jpg"};
        QTest::newRow("byte-order mark, list")
            << bom + "Recent_Files=/a/one.jpg;/b/two.jpg\nForeground=#010203\n"
            << QStringList{"/a/one.jpg", "/b/two.jpg"};
        // After C++ unescaping the file holds doubled backslashes, and the INI escape rules turn
        // each pair into one.
        QTest::newRow("escaped backslash") << QByteArray("Recent_Files=C:\\\\photos\\\\a.jpg\n")
                                           << QStringList{"C:\\photos\\a.jpg"};
        // Inside quotes the ";" does not start a comment and \" stands for a plain quote, so the
        // toolkit's own reading is right and only the split into paths remains.
        QTest::newRow("quoted list") << QByteArray("Recent_Files=\"/a/x\\\"y.jpg;/b/two.jpg\"\n")
                                     << QStringList{"/a/x\"y.jpg", "/b/two.jpg"};
        // Under a group header the key is Other/Recent_Files, not the top-level one. The empty
        // result also shows that load() replaces the list left by the previous row instead of
        // keeping it.
        QTest::newRow("in another group") << QByteArray("[Other]\nRecent_Files=/a/one.jpg;/b/two.jpg\n")
                                          << QStringList();
    }
    void handEditedRecentFiles()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, expected);
        QVERIFY(m_dir->write("data/lastrun.ini", ini));
        QVERIFY(settings()->load());
        QCOMPARE(settings()->getRecentFiles(), expected);
    }

    // Saving and loading again and again keeps every path as it was.
    void recentFilesSurviveSaving_data()
    {
        // Each path has characters with a meaning in INI files: escapes, quotes, separators, or
        // spaces at the ends, which a reader trims from unquoted values.
        QTest::addColumn<QStringList>("files");
        QTest::newRow("a backslash") << QStringList{"/p/back\\slash.jpg"};
        QTest::newRow("a double quote") << QStringList{"/p/say \"cheese\".jpg"};
        QTest::newRow("both, two paths") << QStringList{"/p/a\\b.jpg", "/p/q\"uote.jpg"};
        QTest::newRow("spaces, commas and an equals sign") << QStringList{" /p/a, b=c.jpg ", "/q/d.jpg"};
    }
    void recentFilesSurviveSaving()
    {
        QFETCH(QStringList, files);
        settings()->setRecentFiles(files);
        // Several rounds, because an escaping mistake can add or lose a character on each save.
        // The list is emptied between save() and load() so that the compared paths can only come
        // from the file.
        for (int round = 0; round < 3; ++round) {
            QVERIFY(settings()->save());
            settings()->setRecentFiles({});
            QVERIFY(settings()->load());
            QCOMPARE(settings()->getRecentFiles(), files);
        }
    }

    void recentFilesOrderAndLimit()
    {
        // The singleton still holds the previous case's paths, which would upset the counts below.
        settings()->setRecentFiles({});
        for (int i = 0; i < 10; ++i)
            settings()->pushNewFileName(QString("/f%1").arg(i));
        QCOMPARE(settings()->getRecentFiles().size(), 10);
        QCOMPARE(settings()->getRecentFiles().first(), QString("/f9"));

        settings()->pushNewFileName("/f3"); // moves to the front, no duplicate
        QStringList files = settings()->getRecentFiles();
        QCOMPARE(files.size(), 10);
        QCOMPARE(files.first(), QString("/f3"));
        QCOMPARE(files.count("/f3"), 1);

        settings()->pushNewFileName("/F3"); // case-sensitive: a new entry; the oldest goes
        files = settings()->getRecentFiles();
        QCOMPARE(files.size(), 10);
        QCOMPARE(files.first(), QString("/F3"));
        // Before this push the list was /f3, /f9 to /f4, /f2, /f1, /f0. With /F3 in front that
        // makes eleven, so /f0 falls off the end and /f1 is last.
        QVERIFY(!files.contains("/f0"));
        QCOMPARE(files.last(), QString("/f1"));
    }

    void saveAfterLoadKeepsUnknownKeys()
    {
        // Mixes keys the settings object must carry through untouched with two numbers outside
        // their ranges, which load() corrects and save() then writes back.
        QVERIFY(m_dir->write("settings/config.ini",
                             "language=de\nStyle=Dark\n[Histogram]\nSample_Count=10\n"
                             "[Startup]\nShow_Wizard_When_Start=TRUE\n[Interaction]\nDamping=250\n"));
        QVERIFY(settings()->load());
        // With no lastrun.ini in the folder, load() has left the list empty, so these two pushes
        // make up all of it, newest first.
        settings()->pushNewFileName("/p/a.jpg");
        settings()->pushNewFileName("/p/b.jpg");
        QVERIFY(settings()->save());

        const QSettings config(m_dir->filePath("settings/config.ini"), QSettings::IniFormat);
        QCOMPARE(config.value("language").toString(), QString("de"));
        QCOMPARE(config.value("Style").toString(), QString("Dark"));
        // Kept as the text "TRUE": converting it to a boolean on the way would have changed the
        // spelling.
        QCOMPARE(config.value("Startup/Show_Wizard_When_Start").toString(), QString("TRUE"));
        // The clamped values reach the file: 10 has become 50000, and the damping of 250 has
        // become 100.
        QCOMPARE(config.value("Histogram/Sample_Count").toString(), QString("50000"));
        QCOMPARE(config.value("Interaction/Damping").toString(), QString("100"));
        // Keys that were absent from the loaded file are written with their defaults.
        QCOMPARE(config.value("UI/Show_Tips_When_Start").toString(), QString("false"));
        QCOMPARE(config.value("Performance/Image_Size_Limit_X").toString(), QString("7200"));
        QCOMPARE(config.value("Performance/Image_Size_Limit_Pixel").toString(), QString("40"));

        const QSettings lastRun(m_dir->filePath("data/lastrun.ini"), QSettings::IniFormat);
        // The whole list comes back through a plain QSettings as one string, so it has to be
        // stored in a form where ";" does not begin a comment.
        QCOMPARE(lastRun.value("Recent_Files").toString(), QString("/p/b.jpg;/p/a.jpg"));
        QCOMPARE(lastRun.value("Foreground").toString(), QString("#ff6600"));
        QCOMPARE(lastRun.value("Background").toString(), QString("#55ffff"));

        // And it loads back the same.
        settings()->setRecentFiles({});
        QVERIFY(settings()->load());
        QCOMPARE(settings()->getRecentFiles(), (QStringList{"/p/b.jpg", "/p/a.jpg"}));
        QCOMPARE(settings()->getAnimationDamping(), 100);
    }

    void saveFailureIsReported()
    {
        // A folder where the settings file should be makes the write fail.
        QVERIFY(QDir(m_dir->path()).mkpath("settings/config.ini"));
        QVERIFY(!settings()->save());
    }

    // Defaults set by hand are not those of loading without files: the sample count is 10240
    // instead of 50000, realtime update is on, and the foreground colour is invalid.
    void setDefaultValues()
    {
        settings()->setDefault();
        QCOMPARE(settings()->getHistogramSampleCount(), 10240);
        QCOMPARE(settings()->isHistogramRealtimeUpdate(), true);
        QCOMPARE(settings()->getImageLimitSize(), QSize(7200, 7200));
        QCOMPARE(settings()->getImageLimitPixel(), 40);
        QCOMPARE(settings()->getKbaVersion(), 20111231);
        // The constructed object reports 20111231 here, so this case must stay after
        // constructionAndSingleton(). Qt Test runs the slots in the order they are declared.
        QCOMPARE(settings()->getKbaDocVersion(), 0);
        QVERIFY(!settings()->getFgColor().isValid());
        QVERIFY(settings()->getRecentFiles().isEmpty());
    }

private:
    // Set from init() to cleanup() and null in between, so only test functions may use it.
    std::unique_ptr<KelvTestDir> m_dir;
};

// Starts a QCoreApplication only, so the test needs no display. QColor is a plain value and works
// without a GUI application.
QTEST_GUILESS_MAIN(TestKelvGlobalSettings)
#include "tst_kelvglobalsettings.moc"
