/*
 * Checks the code that decides whether the machine's OpenGL is good enough, and that warns when a
 * stronger processor sits unused. Table rows feed version strings to the parser, and vendor,
 * version and device combinations to the verifier. Each verifier row lays out its own settings
 * file and PCI tree in a temporary folder, then compares the verdict with the message boxes a
 * recorder caught. Two further tests cover the language in the help address and a run against the
 * real driver.
 */
#include "KelvAppTestSupport.h"
#include "KelvGLTestContext.h"
#include "KelvGpuVerifier.h"
#include "KelvMessageRecorder.h"
#include "KelvTestDir.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QTest>
#include <QUrlQuery>

// The GPU check: version parsing, the thresholds, and the warnings about an NVIDIA or AMD
// processor that GL does not run on, found in a sysfs tree the test lays out.
class TestKelvGpuVerifier : public QObject
{
    Q_OBJECT

private:
    // A PCI device folder with its vendor and class attributes.
    static void addDevice(const KelvTestDir &dir, const QString &slot, const QByteArray &vendor, const QByteArray &cls)
    {
        // The trailing newline matches how sysfs attributes read, so the verifier has to cope with
        // it. A QVERIFY that fails here returns from this helper only; the row is marked as
        // failed, but verifies() carries on.
        QVERIFY(dir.write(QStringLiteral("pci/") + slot + QStringLiteral("/vendor"), vendor + '\n'));
        QVERIFY(dir.write(QStringLiteral("pci/") + slot + QStringLiteral("/class"), cls + '\n'));
    }

private slots:
    void parsesVersions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("number");
        QTest::newRow("three parts and words") << QStringLiteral("2.1.2 Mesa 22.3.6") << 2.1f;
        // Only the number at the start counts: the later 7.14.10 must not leak into the result,
        // which stays 1.4.
        QTest::newRow("build words") << QStringLiteral("1.4.0 build 7.14.10") << 1.4f;
        // The text is read as a decimal fraction, not as major and minor parts, so 1.10 equals 1.1
        // and compares lower than 1.2.
        QTest::newRow("glsl vendor words") << QStringLiteral("1.10 NVIDIA via Cg") << 1.1f;
        QTest::newRow("two digits") << QStringLiteral("4.10") << 4.1f;
        QTest::newRow("compatibility profile") << QStringLiteral("4.5 (Compatibility Profile) Mesa") << 4.5f;
        QTest::newRow("whole number") << QStringLiteral("3") << 3.0f;
        QTest::newRow("no number") << QStringLiteral("OpenGL ES") << 0.0f;
        QTest::newRow("empty") << QString() << 0.0f;
    }

    void parsesVersions()
    {
        QFETCH(QString, text);
        QFETCH(float, number);
        // QCOMPARE compares floats with a relative tolerance, so rounding in the parser does no
        // harm. That tolerance shrinks to nothing at zero, so the rows without a number need
        // exactly 0.
        QCOMPARE(parseGlVersion(text), number);
    }

    // Vendor, versions and the devices present against the verdict and the boxes shown.
    void verifies_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("glsl");
        // verifies() splits each entry at its colon, so neither half may contain one.
        QTest::addColumn<QStringList>("devices"); // "vendor:class"
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("title");      // of the one box, empty for none
        QTest::addColumn<QString>("text");       // the box's text begins so

        const QString nvidia = QStringLiteral("0x10de:0x030000");
        const QString amd = QStringLiteral("0x1002:0x030000");
        // Same vendor as the entry above but with the class of a sound function, which shows that
        // the vendor alone must not raise the warning.
        const QString amdAudio = QStringLiteral("0x1002:0x040300");
        // Must stay equal to nvidiaTextPrefix(): verifies() compares the two to choose the
        // expected help page, and a difference would make the NVIDIA rows look for the AMD one.
        const QString nvidiaText = QStringLiteral("Your system has an NVIDIA gpu");
        QTest::newRow("nvidia runs gl") << "NVIDIA Corporation" << "4.1.0" << "4.10" << QStringList{nvidia}
                                        << true << QString() << QString();
        QTest::newRow("ati runs gl") << "ATI Technologies Inc." << "4.1.0" << "4.10" << QStringList{amd} << true
                                     << QString() << QString();
        QTest::newRow("intel beside nvidia") << "Intel Open Source Technology Center" << "3.0 Mesa" << "1.30"
                                             << QStringList{nvidia} << true << "Alert" << nvidiaText;
        // The AMD device takes the first slot, yet the NVIDIA text is expected, so the choice goes
        // by vendor and not by slot order. Only one box appears even though both are present.
        QTest::newRow("intel beside both") << "Intel" << "3.0" << "1.30" << QStringList{amd, nvidia} << true
                                           << "Alert" << nvidiaText;
        QTest::newRow("intel beside amd") << "Intel" << "3.0" << "1.30" << QStringList{amd} << true << "Alert"
                                          << "Your system has an AMD/ATI gpu";
        QTest::newRow("amd audio only") << "Intel" << "3.0" << "1.30" << QStringList{amdAudio} << true
                                        << QString() << QString();
        QTest::newRow("gl 1.4 refused") << "Mesa" << "1.4.0 build 7" << "1.20" << QStringList() << false
                                        << "Error" << "Kelvari requires OpenGL 2.0 or higher";
        QTest::newRow("gl 1.41 passes") << "Mesa" << "1.41" << "1.20" << QStringList() << true << QString()
                                        << QString();
        // The text parses to 1.1, which is below 1.2, and the box quotes the parsed number rather
        // than the driver's string.
        QTest::newRow("glsl 1.10 refused") << "Mesa" << "2.1" << "1.10 via Cg" << QStringList() << false
                                           << "Error"
                                           << "Kelvari requires OpenGL shading language 1.2 or higher, yours is 1.1.";
        QTest::newRow("glsl 1.2 passes") << "Mesa" << "2.1" << "1.2" << QStringList() << true << QString()
                                         << QString();
        // Null strings parse to 0, which fails both requirements. The single box is about OpenGL,
        // so that check comes before the one for the shading language.
        QTest::newRow("no gl strings") << QString() << QString() << QString() << QStringList() << false << "Error"
                                       << "Kelvari requires OpenGL 2.0";
    }

    void verifies()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, version);
        QFETCH(QString, glsl);
        QFETCH(QStringList, devices);
        QFETCH(bool, usable);
        QFETCH(QString, title);
        QFETCH(QString, text);

        KelvTestDir dir;
        // The language and help host written here come back in the link checked at the end, so the
        // file has to be in place before the verifier runs.
        QVERIFY(dir.write(QStringLiteral("settings/config.ini"),
                          "language=de_DE\n[Server]\nHelp_Host=http://127.0.0.1:9\n"));
        for (int i = 0; i < devices.size(); ++i) {
            const QStringList ids = devices[i].split(QLatin1Char(':'));
            // Slots count up from one: the first device becomes 0000:01:00.0 and the second
            // 0000:02:00.0. For a row without devices nothing is written under pci, and the
            // verifier must take that as no devices.
            addDevice(dir, QStringLiteral("0000:0%1:00.0").arg(i + 1), ids[0].toLatin1(), ids[1].toLatin1());
        }
        QWidget window;
        // The window has to be visible first, or the later check that it was hidden would pass
        // without proving anything.
        window.show();
        KelvMessageRecorder recorder;
        KelvGpuVerifier verifier;
        verifier.setPciDevicesRoot(dir.filePath(QStringLiteral("pci")));
        QCOMPARE(verifier.verify({vendor, version, glsl}), usable);
        QCOMPARE(recorder.messages.size(), title.isEmpty() ? 0 : 1);
        // Leaves before first() is called, which is not allowed on an empty list.
        if (title.isEmpty())
            return;
        const KelvMessageSink::Message &message = recorder.messages.first();
        QCOMPARE(message.title, title);
        // An alert is of the critical kind too, even though the verdict is still usable; title and
        // verdict tell the two cases apart.
        QCOMPARE(message.kind, KelvMessageSink::Critical);
        QVERIFY2(message.text.startsWith(text), qPrintable(message.text));
        // Every box comes with the application's windows out of its way.
        QVERIFY(!window.isVisible());
        if (title == QLatin1String("Alert")) {
            const QString page = text == nvidiaTextPrefix() ? QStringLiteral("nvidia.php")
                                                            : QStringLiteral("amdati.php");
            // The pattern has %1 in the target and again in the visible text, and one arg() call
            // fills both.
            QVERIFY2(message.text.endsWith(QStringLiteral("<a href='http://127.0.0.1:9/help/driver/%1?lang=de_DE'>"
                                                          "http://127.0.0.1:9/help/driver/%1?lang=de_DE</a>")
                                               .arg(page)),
                     qPrintable(message.text));
        }
    }

    void helpLinkEncodesTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::newRow("plain") << "zh_TW" << "lang=zh_TW";
        // Left as they are, the ampersand would start a second parameter and the hash a fragment,
        // cutting the language down to its first letter.
        QTest::newRow("delimiters") << "a&b=c#d" << "lang=a%26b%3Dc%23d";
        QTest::newRow("blank and percent") << "x y%" << "lang=x%20y%25";
        QTest::newRow("empty") << QString() << "lang=";
    }

    void helpLinkEncodesTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, query);
        KelvTestDir dir;
        KelvGpuVerifier verifier;
        verifier.setLanguage(language);
        const QUrl url = verifier.helpPage(QStringLiteral("/help/driver/nvidia.php"));
        QCOMPARE(url.host(), QStringLiteral("help.kelvari.invalid")); // no address configured
        QCOMPARE(url.query(QUrl::FullyEncoded), query);
        // Decoding must give back the original language, so a value encoded twice would fail here
        // as well.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded), language);
    }

    // Here GL runs on llvmpipe: the real check passes without a box, with no context
    // current beforehand and with the process's one current.
    void realDriverPasses()
    {
        KelvTestDir dir;
        KelvMessageRecorder recorder;
        // The first half needs a thread without a current context, so it has to run before
        // KELV_REQUIRE_GL(). The check must then leave none current behind it.
        QVERIFY(!QOpenGLContext::currentContext());
        QVERIFY(verifyGpu());
        QVERIFY(!QOpenGLContext::currentContext());
        KELV_REQUIRE_GL();
        QVERIFY(verifyGpu());
        // A second processor in the test machine may rightly cause an alert, so that is tolerated,
        // while an error box fails the test.
        QVERIFY(recorder.messages.isEmpty() || recorder.messages.first().title == QLatin1String("Alert"));
        const QString renderer = getGpuRendererName();
        QVERIFY(!renderer.isEmpty());
        // Raw renderer strings often carry slashes, as in a /PCIe/SSE2 ending; the name returned
        // here must not.
        QVERIFY(!renderer.contains(QLatin1Char('/')));
    }

private:
    static QString nvidiaTextPrefix() { return QStringLiteral("Your system has an NVIDIA gpu"); }
};

QTEST_MAIN(TestKelvGpuVerifier)
#include "tst_kelvgpuverifier.moc"
