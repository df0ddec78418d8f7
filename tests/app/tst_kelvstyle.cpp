/*
 * Compares the application style with a freshly created Fusion style, then checks which file names
 * count as camera raw and how the lists of openable types build on those suffixes. The raw
 * suffixes feed the full suffix list, which feeds the name filters and the open dialog's first
 * entry, so adding or moving a suffix shows up in several of these tests. Expected values are
 * partly fixed and partly taken from Qt at run time. The last test installs a translator for the
 * whole application and takes it out again.
 */
#include "KelvFileFilter.h"
#include "KelvRawType.h"
#include "KelvStyle.h"

#include <QApplication>
#include <QImageReader>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTranslator>

#include <memory>

// The application style's changes, the lists of openable file types and the camera-raw
// suffixes they take in.
class TestKelvStyle : public QObject
{
    Q_OBJECT

private slots:
    void toolButtonMenusOpenAfter200Ms()
    {
        KelvStyle style;
        QCOMPARE(style.styleHint(QStyle::SH_ToolButton_PopupDelay), 200);
        // Everything else is Fusion's.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        // A sample of three hints, compared with a live Fusion style so that no Fusion value is
        // written down here.
        for (QStyle::StyleHint hint : {QStyle::SH_Menu_SubMenuPopupDelay, QStyle::SH_DialogButtonLayout,
                                       QStyle::SH_ScrollBar_LeftClickAbsolutePosition})
            QCOMPARE(style.styleHint(hint), fusion->styleHint(hint));
    }

    // A disabled icon is its picture faded, whatever its colour: a light glyph, which
    // Fusion's grey form would leave bright on a dark ground, too. Other modes are Fusion's.
    void disabledIconsFade()
    {
        KelvStyle style;
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPixmap glyph(8, 8);
        glyph.fill(QColor(0xef, 0xf0, 0xf1));
        QStyleOption option;
        const QImage faded = style.generatedIconPixmap(QIcon::Disabled, glyph, &option).toImage();
        QCOMPARE(faded.size(), glyph.size());
        const QColor pixel = faded.pixelColor(4, 4);
        // Alpha has 255 steps, so a tolerance of 0.02 allows about five of them.
        QVERIFY2(qAbs(pixel.alphaF() - KelvStyle::kDisabledIconOpacity) < 0.02, qPrintable(QString::number(pixel.alphaF())));
        // Where a faded pixel is held premultiplied, dividing the alpha back out can shift a
        // channel slightly, hence the margin of 3.
        QVERIFY2(qAbs(pixel.red() - 0xef) <= 3 && qAbs(pixel.blue() - 0xf1) <= 3, qPrintable(pixel.name()));
        QCOMPARE(style.generatedIconPixmap(QIcon::Active, glyph, &option).toImage(),
                 fusion->generatedIconPixmap(QIcon::Active, glyph, &option).toImage());
    }

    // Qt Test runs rawFiles() once for each row added here.
    void rawFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("raw");
        QTest::newRow("upper case") << "IMG_0001.CR2" << true;
        QTest::newRow("mixed case") << "a.Cr2" << true;
        QTest::newRow("lower case") << "/photos/a.cr2" << true;
        QTest::newRow("only the last suffix") << "archive.tar.nef" << true;
        QTest::newRow("shorter") << "a.cr" << false;
        // With the row before it, this demands a whole match: a prefix test would take "cr2x" for
        // "cr2".
        QTest::newRow("longer") << "a.cr2x" << false;
        QTest::newRow("no dot") << "nef" << false;
        QTest::newRow("dot in folder") << "/photos.nef/picture" << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("jpeg") << "a.jpg" << false;
    }

    void rawFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, raw);
        QCOMPARE(KelvRawType::isRaw(path), raw);
    }

    void rawSuffixList()
    {
        // The size and both ends are pinned, so a change to the list has to be made here as well;
        // openDialogFilter() pins its ends too.
        QStringList suffixes = KelvRawType::rawFormatSuffixs();
        QCOMPARE(suffixes.size(), 21);
        QCOMPARE(suffixes.first(), QStringLiteral("raw"));
        QCOMPARE(suffixes.last(), QStringLiteral("ptx"));
        QVERIFY(!KelvRawType::isRawSuffix(QString()));
        suffixes.clear(); // a copy: later calls are unchanged
        QCOMPARE(KelvRawType::rawFormatSuffixs().size(), 21);
    }

    void openableSuffixes()
    {
        const QStringList suffixes = supportedSuffixes();
        QStringList expected;
        // Read at run time because the formats depend on the image plugins Qt finds.
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            expected << QString::fromLatin1(format);
        QCOMPARE(suffixes.mid(0, expected.size()), expected);
        QCOMPARE(suffixes.last(), QStringLiteral("kvd"));
        // Each suffix once, whatever its letter case.
        QStringList lower;
        for (const QString &suffix : suffixes)
            lower << suffix.toLower();
        // removeDuplicates() compares case-sensitively, so the suffixes are lowered first;
        // otherwise "NEF" and "nef" would pass as two.
        lower.removeDuplicates();
        QCOMPARE(lower.size(), suffixes.size());
        for (const QString &raw : KelvRawType::rawFormatSuffixs())
            QVERIFY(lower.contains(raw));

        const QStringList filters = supportedNameFilters();
        QCOMPARE(filters.size(), suffixes.size());
        QCOMPARE(filters.last(), QStringLiteral("*.kvd"));
    }

    void openDialogFilter()
    {
        // Qt's file dialogs separate name filters with two semicolons.
        const QStringList entries = openFileDialogFilter().split(QStringLiteral(";;"));
        QCOMPARE(entries.size(), 16);
        QVERIFY(entries[0].startsWith(QStringLiteral("Image files (*.")));
        QVERIFY(entries[0].endsWith(QStringLiteral(" *.kvd)")));
        // Each pattern holds one "*.", so counting them counts the suffixes.
        QCOMPARE(entries[0].count(QStringLiteral("*.")), supportedSuffixes().size());
        QCOMPARE(entries[1], QStringLiteral("Kelvari (*.kvd)"));
        QVERIFY(entries[2].startsWith(QStringLiteral("Camera Raw (*.raw *.nef ")));
        QVERIFY(entries[2].endsWith(QStringLiteral(" *.ptx)")));
        QCOMPARE(entries[5], QStringLiteral("JPEG (*.jpeg *jpg)"));
        QCOMPARE(entries.last(), QStringLiteral("All Files (*.*)"));
        QCOMPARE(logoImageFilter(), QStringLiteral("Image files (*.jpeg *.jpg *.png *.gif)"));
    }

    // The filters' name is the main window's to translate, as the HDR dialog's is.
    void filterNameTranslated()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/KelvUI/Resources/kelvui_de_DE.qm")));
        QCoreApplication::installTranslator(&german);
        // Both texts are fetched while German is installed. An English text kept from an earlier
        // call, such as the one in openDialogFilter(), would fail the checks below.
        const QString open = openFileDialogFilter();
        const QString logo = logoImageFilter();
        QCoreApplication::removeTranslator(&german);
        QVERIFY2(open.startsWith(QStringLiteral("Bilddateien (*.")), qPrintable(open.left(40)));
        QCOMPARE(logo, QStringLiteral("Bilddateien (*.jpeg *.jpg *.png *.gif)"));
    }
};

// Supplies the main() with the application object that pixmaps and styles need.
QTEST_MAIN(TestKelvStyle)
#include "tst_kelvstyle.moc"
