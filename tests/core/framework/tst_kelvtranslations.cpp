#include "KelvTestDir.h"
#include "KelvToolManager.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QStringList kLanguages = {"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "zh_TW"};

// One message of a translation file.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QList<Message> readTs(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            // A carriage return stands as <byte value="xd"/>: read past it, not stop there.
            message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    // A file read only in part would hide what is missing after the break (the loop
    // itself ends by reading past the document's end).
    return xml.error() == QXmlStreamReader::NoError || xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
               ? messages
               : QList<Message>();
}

QSet<QString> keysOf(const QList<Message> &messages)
{
    QSet<QString> keys;
    for (const Message &message : messages)
        keys << message.context + QLatin1Char('|') + message.source;
    return keys;
}

} // namespace

// Every user-visible text of the core and widget libraries, the HDR merge, the picture wall,
// sharing, the built-in commands, the main window with the batch dialog, the raw develop
// dialog, the Exif labels, the preferences and the updater stands, translated, in each of
// their translation files: the texts are those the translation tool finds in the sources now.
class TestKelvTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("files");
        const auto row = [](const char *name, const QStringList &sources, const QString &files) {
            QStringList paths;
            for (const QString &source : sources)
                paths << QStringLiteral(KELV_SOURCE_DIR "/") + source;
            QTest::newRow(name) << paths << QStringLiteral(KELV_SOURCE_DIR "/") + files;
        };
        row("core", {"src/core"}, "src/core/translations/kelvcore_%1.ts");
        row("widgets", {"src/widgets"}, "src/widgets/translations/kelvuilib_%1.ts");
        row("HDR", {"src/KelvHDR"}, "src/KelvHDR/translations/kelvhdr_%1.ts");
        row("picture wall", {"src/picturewall"}, "src/picturewall/translations/kelvpicturewall_%1.ts");
        row("sharing", {"src/sharing"}, "src/sharing/translations/kelvsns_%1.ts");
        row("commands", {"src/app/commands"}, "src/app/commands/translations/kelvinsidetools_%1.ts");
        // The main window's file carries the batch dialog's texts too: both live in the shell.
        row("main window and batch", {"src/app/shell", "src/app/batch"}, "src/app/translations/kelvui_%1.ts");
        row("raw develop", {"src/raw"}, "src/raw/translations/kelvrawlib_%1.ts");
        row("Exif", {"src/exiv"}, "src/exiv/translations/kelvexiv_%1.ts");
        // The preferences with the update check and the installer download, whose failures
        // the shared download reports.
        row("preferences and update check", {"src/app/preferences", "src/shared/KelvVerifiedDownload.cpp"},
            "src/app/preferences/translations/kelvsettings_%1.ts");
        // The updater reports the shared download's failures in its own language.
        row("updater", {"src/updater", "src/shared/KelvVerifiedDownload.cpp"},
            "src/updater/translations/kelvupdater_%1.ts");
    }
    void everyTextIsTranslated()
    {
        QFETCH(QStringList, sources);
        QFETCH(QString, files);
        KelvTestDir dir;
        const QString found = dir.filePath("found.ts");
        QProcess lupdate;
        lupdate.start(QStringLiteral(KELV_LUPDATE),
                      QStringList{"-silent", "-no-obsolete", "-locations", "none"} + sources + QStringList{"-ts", found});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QSet<QString> texts = keysOf(readTs(found));
        QVERIFY(texts.size() >= 5);

        for (const QString &language : kLanguages) {
            const QList<Message> messages = readTs(files.arg(language));
            const QSet<QString> present = keysOf(messages);
            QVERIFY2(present == texts, qPrintable(language + ": missing "
                                                  + QStringList((texts - present).values()).join(", ") + "; not in the sources "
                                                  + QStringList((present - texts).values()).join(", ")));
            for (const Message &message : messages) {
                QVERIFY2(message.finished && !message.translation.isEmpty(),
                         qPrintable(language + ": " + message.context + " " + message.source));
                // Placeholders and line breaks stay.
                QCOMPARE(message.translation.contains("%1"), message.source.contains("%1"));
                QCOMPARE(message.translation.count('\n'), message.source.count('\n'));
            }
        }
    }

    // The core library carries its compiled translations: the tool manager installs the
    // configured language's.
    void coreTranslationsAreCompiledIn()
    {
        for (const QString &language : kLanguages) {
            KelvTestDir dir;
            QVERIFY(dir.write("settings/config.ini", "language=" + language.toLatin1() + "\n"));
            KelvToolManager manager;
            const QString text = QCoreApplication::translate("KelvToolBase", "Default Name");
            QVERIFY2(text != QLatin1String("Default Name"), qPrintable(language));
            if (language == QLatin1String("de_DE")) {
                QCOMPARE(text, QStringLiteral("Standardname"));
                QCOMPARE(QCoreApplication::translate("KelvReadImageResizeWidgetClass", "Resize Image"),
                         QString::fromUtf8("Bildgröße ändern"));
            }
        }
        QCOMPARE(QCoreApplication::translate("KelvToolBase", "Default Name"), QStringLiteral("Default Name"));
    }
};

QTEST_MAIN(TestKelvTranslations)
#include "tst_kelvtranslations.moc"
