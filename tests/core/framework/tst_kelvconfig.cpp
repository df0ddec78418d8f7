/*
 * Checks the paths, defaults, style lookup and cache names that KelvConfig hands out, each time
 * against a fresh disk state. A case first puts the folders or files it needs in place and only
 * then constructs a KelvConfig, because the expected results depend on what is on disk by then.
 * Slots ending in _data supply rows to the slot of the same name, and Qt Test runs init and
 * cleanup around every row, so no row sees the leftovers of another.
 */
#include "KelvConfig.h"
#include "KelvTestDir.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

// Every case points the user's data folder at a temporary one and runs in a
// temporary current directory, so nothing real is touched.
class TestKelvConfig : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_cwd = std::make_unique<KelvTestDir>();
        m_data = std::make_unique<QTemporaryDir>();
        // The expected home paths start with this folder, so the variable has to be set before a
        // case builds its KelvConfig. It stays set after cleanup, and the next init overwrites it.
        qputenv("XDG_DATA_HOME", m_data->path().toUtf8());
    }
    void cleanup()
    {
        m_cwd.reset();
        m_data.reset();
    }

    void homeFolderSteps_data()
    {
        // Both columns are relative to the temporary data folder: "existing" is created below it,
        // and "home" is the suffix expected after its path.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("home");
        QTest::newRow("nothing") << QStringList() << "/Kelvari/Kelvari";
        QTest::newRow("AppData") << QStringList{"Kelvari/AppData"} << "/Kelvari/AppData/Kelvari";
        QTest::newRow("Application Data") << QStringList{"Kelvari/Application Data"}
                                          << "/Kelvari/Application Data/Kelvari";
        // With both folders present only AppData is followed, so the order in which the names are
        // tried matters.
        QTest::newRow("AppData wins") << QStringList{"Kelvari/AppData", "Kelvari/Application Data"}
                                      << "/Kelvari/AppData/Kelvari";
        QTest::newRow("Roaming") << QStringList{"Kelvari/Roaming"} << "/Kelvari/Roaming/Kelvari";
        // Creating this path also creates AppData, so the row shows the steps adding up: Kelvari,
        // then AppData, then Roaming, then the closing Kelvari.
        QTest::newRow("AppData/Roaming") << QStringList{"Kelvari/AppData/Roaming"}
                                         << "/Kelvari/AppData/Roaming/Kelvari";
    }
    void homeFolderSteps()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, home);
        for (const QString &folder : existing)
            QVERIFY(QDir(m_data->path()).mkpath(folder));

        KelvConfig config;
        QCOMPARE(config.getKelvariHomePath(), m_data->path() + home);
    }

    void foldersAreCreated()
    {
        // Construction alone has to create the folders; the case makes none itself, and the
        // getters are compared before the existence check.
        KelvConfig config;
        const QString home = config.getKelvariHomePath();
        QCOMPARE(config.getRawPath(), home + "/KelvRaw/");
        QCOMPARE(config.getRawCachePath(), home + "/KelvRaw/cache/");
        QCOMPARE(config.getRawPresetPath(), home + "/KelvRaw/preset/");
        QCOMPARE(config.getThumbCachePath(), home + "/cache/thumbnails/");
        QCOMPARE(config.getBatchActionsPath(), home + "/presets/batch actions/");
        QCOMPARE(config.getCurvesPath(), home + "/presets/curves/");
        QCOMPARE(config.getLevelsCachePath(), home + "/presets/levels/");
        QCOMPARE(config.getDititalColorFilterPath(), home + "/presets/digital color filter/");
        QCOMPARE(config.getSettingsPath(), home + "/settings/");
        for (const QString &folder : {config.getRawCachePath(), config.getRawPresetPath(),
                                      config.getThumbCachePath(), config.getBatchActionsPath(),
                                      config.getCurvesPath(), config.getLevelsCachePath(),
                                      config.getDititalColorFilterPath(), config.getSettingsPath()})
            QVERIFY2(QDir(folder).exists(), qPrintable(folder));
        // The picture-wall save path names a file, which is not created.
        QCOMPARE(config.getPictureWallSavePath(), home + "/presets/picture wall path.txt");
        QVERIFY(!QFile::exists(config.getPictureWallSavePath()));

        // These two are relative to the current directory, unlike the paths above, which hang off
        // the home folder.
        QCOMPARE(config.getBrushPath(), QString("./data/brushes/"));
        QCOMPARE(config.getCursorPath(), QString("./data/cursors/"));
        QCOMPARE(config.getTempPath(), QDir::tempPath());
        QCOMPARE(config.getMemoryLimit(), 1258291200);
        QCOMPARE(config.getUndoSequenceSize(), 10);
        QCOMPARE(config.getMaxUndoSequence(), 4);
        QVERIFY(IsWow64());
    }

    void dcrawIniCreatedOrKept()
    {
        // This spells out the home of the "nothing" row, which holds because the fresh data folder
        // has no AppData or Roaming in it.
        const QString settings = m_data->path() + "/Kelvari/Kelvari/settings/";
        {
            KelvConfig config;
            QFile created(settings + "dcraw.ini");
            QVERIFY(created.exists());
            QCOMPARE(created.size(), 0);
        }
        // Content is written over the empty file so that a second construction that recreated or
        // truncated it would be noticed. Closing flushes the bytes before that construction.
        QFile existing(settings + "dcraw.ini");
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();
        KelvConfig config;
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep me"));
    }

    void style_data()
    {
        // A null array means that no config file is written, while a non-null one is the file's
        // whole content.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("style");
        QTest::newRow("no file") << QByteArray() << "Metro";
        QTest::newRow("missing key") << QByteArray("language=en\n") << "Metro";
        QTest::newRow("empty") << QByteArray("Style=\n") << "Metro";
        QTest::newRow("Default") << QByteArray("Style=Default\n") << "Metro";
        QTest::newRow("other") << QByteArray("Style=Dark\n") << "Dark";
    }
    void style()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, style);
        // This goes below the current directory, not into the home's settings folder that holds
        // dcraw.ini, and must exist before the lookup.
        if (!config.isNull())
            QVERIFY(m_cwd->write("settings/config.ini", config));
        KelvConfig kelvConfig;
        QCOMPARE(kelvConfig.getStyle(), style);
    }

    void styleImageName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        // The marker becomes the style name plus "_Image", so "Dark" gives "Dark_Image" and the
        // rest of the path stays as it was.
        QTest::newRow("marker") << "./data/skin/kelvari_replace_style/icon/layer/eye.png"
                                << "./data/skin/Dark_Image/icon/layer/eye.png";
        QTest::newRow("twice") << "kelvari_replace_style/kelvari_replace_style.png"
                               << "Dark_Image/Dark_Image.png";
        QTest::newRow("no marker") << "./data/skin/icon.png" << "./data/skin/icon.png";
        QTest::newRow("case matters") << "KELVARI_REPLACE_STYLE.png" << "KELVARI_REPLACE_STYLE.png";
    }
    void styleImageName()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        QCOMPARE(KelvConfig::styleImageName(name, "Dark"), result);
    }

    void cacheFileName()
    {
        KelvConfig config;
        const QString cache = config.getThumbCachePath();
        // The digest of this path is 6ebc18ac39298d39bcc9e9998eab2d81ff862fe0.
        const QString name = config.getCacheFileName("C:/pictures/cat.jpg");
        // The folders are digest characters 1-2 (6e), 3-4 (bc) and the last two (e0). In the file
        // name the colon, slash and dot each become an underscore, hence the double one after C,
        // and ".bmp" is appended.
        QCOMPARE(name, cache + "6e/bc/e0/C__pictures_cat_jpg.bmp");
        // The call itself creates the folders, so a caller can write the image straight away.
        QVERIFY(QDir(cache + "6e/bc/e0").exists());

        // Same file part, different digest folders.
        const QString a = config.getCacheFileName("a/b.jpg");
        // This input already looks like the flattened form of "a/b.jpg", so only the digest of the
        // unflattened path keeps the two cache files apart.
        const QString b = config.getCacheFileName("a_b_jpg");
        QCOMPARE(QFileInfo(a).fileName(), QString("a_b_jpg.bmp"));
        QCOMPARE(QFileInfo(b).fileName(), QString("a_b_jpg.bmp"));
        QVERIFY(QFileInfo(a).path() != QFileInfo(b).path());

        // Non-ASCII paths hash their UTF-8 bytes: echo -n 'ü.jpg' | sha1sum.
        const QString umlaut = config.getCacheFileName(QString::fromUtf8("\xc3\xbc.jpg"));
        const QByteArray digest = QCryptographicHash::hash(QByteArray("\xc3\xbc.jpg"),
                                                           QCryptographicHash::Sha1).toHex();
        // The umlaut survives in the file name; only the dot is replaced.
        QCOMPARE(umlaut, cache + digest.left(2) + "/" + digest.mid(2, 2) + "/" + digest.right(2)
                             + "/" + QString::fromUtf8("\xc3\xbc_jpg.bmp"));
    }

    void singletonIsStable()
    {
        QCOMPARE(KelvConfig::getInstance(), KelvConfig::getInstance());
    }

private:
    // Held by pointer because one test object serves all cases, and init has to give each of them
    // new folders.
    std::unique_ptr<KelvTestDir> m_cwd;
    std::unique_ptr<QTemporaryDir> m_data;
};

// The guiless main creates a QCoreApplication, so these cases run without a display.
QTEST_GUILESS_MAIN(TestKelvConfig)
#include "tst_kelvconfig.moc"
