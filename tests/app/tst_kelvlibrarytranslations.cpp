/*
 * Checks that translations compiled into several libraries can be looked up through Qt's
 * translation system. One test is table driven: each row names a deliverable, a language, a
 * context and a source text, and the test loads that translator, compares the text, then unloads
 * it. The other two set the default locale and let the program's own code install the translators.
 * The installed translators and the default locale are shared by the whole process, so each test
 * ends by deleting its translators, and those that change the locale set it to C.
 */
#include "KelvExivManager.h"
#include "KelvInsideToolTranslator.h"
#include "KelvMessageSink.h"
#include "KelvPictureWall.h"
#include "KelvRaw.h"
#include "KelvToolPlugin.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <memory>

// The HDR merge, the picture wall, the sharing tools, the built-in commands, the raw develop
// dialog and the Exif labels carry their compiled translations, found by the look-ups the
// program uses for them.
class TestKelvLibraryTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with compiledInAndFound by the _data suffix and runs that test once
    // for each row added here.
    void compiledInAndFound_data()
    {
        // The names must match the QFETCH calls below, and each row streams its values in this
        // column order. Plain literals fit because Qt Test stores a const char * as a QString.
        QTest::addColumn<QString>("deliverable");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");

        // The context is part of the look-up key, so a text is found only under the context it was
        // translated in. Each expected text differs from its source, otherwise the check after
        // unloading would prove nothing.
        QTest::newRow("HDR, German") << "KelvHDR" << "de_DE" << "KelvToolHDRWidgetClass" << "Merge to HDR"
                                     << QString::fromUtf8("Zu HDR zusammenfügen");
        QTest::newRow("HDR, Japanese") << "KelvHDR" << "ja_JP" << "KelvOpenCLDeviceSelection" << "Read Only"
                                       << QString::fromUtf8("読み取り専用");
        QTest::newRow("HDR device kind, Spanish") << "KelvHDR" << "es_ES" << "KelvOpenCLDeviceSelection"
                                                  << "Accelerator" << QStringLiteral("Acelerador");
        QTest::newRow("raw develop, German") << "KelvRawLib" << "de_DE" << "KelvRawToolManager" << "White Balance"
                                             << QString::fromUtf8("Weißabgleich");
        QTest::newRow("raw develop, Korean") << "KelvRawLib" << "ko_KR" << "KelvRawToolCurves" << "RGB Curves"
                                             << QString::fromUtf8("RGB 곡선");
        QTest::newRow("Exif, French") << "KelvExiv" << "fr_FR" << "KelvExivManager" << "Focal length"
                                      << QStringLiteral("Focale");
        QTest::newRow("Exif, traditional Chinese") << "KelvExiv" << "zh_TW" << "KelvExivTreeView" << "Key"
                                                   << QString::fromUtf8("鍵");
        QTest::newRow("picture wall, German") << "KelvPictureWall" << "de_DE" << "KelvPictureWallScene"
                                              << "Open as a new layer" << QString::fromUtf8("Als neue Ebene öffnen");
        QTest::newRow("picture wall, Korean") << "KelvPictureWall" << "ko_KR" << "KelvPictureWall"
                                              << "Open Directory" << QString::fromUtf8("폴더 열기");
        QTest::newRow("sharing, French") << "KelvSNS" << "fr_FR" << "KelvSNSWeiboWidget" << "Log Out"
                                         << QString::fromUtf8("Se déconnecter");
        QTest::newRow("sharing, traditional Chinese") << "KelvSNS" << "zh_TW" << "KelvSNSSinaWeiboWidgetClass"
                                                      << "Publish" << QString::fromUtf8("發佈");
        // The test compares this deliverable name exactly to choose the loader; spelled
        // differently, the row would go to kelvInstallTranslator.
        QTest::newRow("commands, Spanish") << "kelvinsidetools" << "es_ES" << "KelvInsideToolImageSizeWidgetClass"
                                           << "Image Size" << QString::fromUtf8("Tamaño de imagen");
        QTest::newRow("commands, simplified Chinese") << "kelvinsidetools" << "zh_CN" << "KelvInsideToolSave"
                                                      << "Save image" << QString::fromUtf8("保存图像");
    }

    void compiledInAndFound()
    {
        QFETCH(QString, deliverable);
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        // translate() takes const char pointers, so these named arrays keep the bytes alive for
        // both calls below.
        const QByteArray contextName = context.toLatin1();
        const QByteArray sourceText = source.toUtf8();
        // The built-in commands have a look-up of their own; the libraries share the plug-ins'.
        std::unique_ptr<QTranslator> translator(deliverable == QLatin1String("kelvinsidetools")
                                                    ? loadInsideToolsTranslator(language)
                                                    : kelvInstallTranslator(deliverable, language));
        QVERIFY(translator);
        QCOMPARE(QCoreApplication::translate(contextName, sourceText), expected);
        // Destroying a QTranslator also removes it from the application. Getting the source text
        // back, such as "Focal length" after "Focale", shows that this translator supplied the
        // translation and leaves nothing for the next row.
        translator.reset(); // out of the application again
        QCOMPARE(QCoreApplication::translate(contextName, sourceText), source);
    }

    // The raw library and the Exif labels install their translations for the application's
    // language, the default locale, before they show a text.
    void rawAndExifSpeakTheDefaultLocale()
    {
        // The locale must be set before the labels are requested, since it decides which language
        // they come in.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        const QList<QPair<QString, QString>> labels = KelvExivManager::commonExifLabel();
        QVERIFY(!labels.isEmpty());
        // Only the first half of the pair is translated; the Exif key stays the same in every
        // language.
        QCOMPARE(labels.first(), qMakePair(QStringLiteral("Kamerahersteller"), QStringLiteral("Exif.Image.Make")));
        KelvRaw::installTranslator();
        QCOMPARE(QCoreApplication::translate("KelvRaw", "Photo Loaded"), QStringLiteral("Foto geladen"));
        // No pointer to these translators is held here, so they are found as children of the
        // application. The loop walks a separate list, so deleting a child does not disturb it.
        for (QTranslator *translator : qApp->findChildren<QTranslator *>())
            delete translator;
        QLocale::setDefault(QLocale::c());
        // Asking again under the C locale must give English, so German labels kept from the first
        // call would fail here.
        QCOMPARE(KelvExivManager::commonExifLabel().first().first, QStringLiteral("Camera maker"));
    }

    // The wall installs its translation for the application's language, the default locale.
    void pictureWallSpeaksTheDefaultLocale()
    {
        // With no action list the action manager complains; the box is answered here.
        KelvMessageSink::getInstance()->setMessageHandler(
            [](const KelvMessageSink::Message &) { return QMessageBox::Ok; });
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        // Constructing the wall is enough to bring in the translation; it is never shown.
        KelvPictureWall wall;
        QCOMPARE(QCoreApplication::translate("KelvPictureWallScene", "Open as a new layer"),
                 QStringLiteral("Abrir como nueva capa"));
        for (QTranslator *translator : qApp->findChildren<QTranslator *>())
            delete translator;
        QLocale::setDefault(QLocale::c());
        // An empty handler replaces the one that answered Ok to every message.
        KelvMessageSink::getInstance()->setMessageHandler({});
    }
};

// Creates the application object that the translators are installed in, then runs the slots. The
// .moc include is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestKelvLibraryTranslations)
#include "tst_kelvlibrarytranslations.moc"
