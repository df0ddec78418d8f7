#include "KelvUpdateManifest.h"

#include "KelvSignatureCheck.h"
#include "KelvVersion.h"

#include "KelvBoundedXml.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// Two levels (manifest, file); a few hundred files of a few short attributes each.
KelvBoundedXml::Bounds manifestBounds()
{
    KelvBoundedXml::Bounds bounds;
    bounds.depth = 8;
    bounds.elements = 1000;
    return bounds;
}

bool manifestEntry(const QXmlStreamReader &element, KelvUpdateManifest::File *file)
{
    static const QRegularExpression size(QStringLiteral("^[0-9]{1,18}$"));
    static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    const QXmlStreamAttributes attributes = element.attributes();
    file->name = attributes.value(QLatin1String("name")).toString();
    file->version = attributes.value(QLatin1String("version")).toString();
    file->installer = attributes.value(QLatin1String("kind")) == QLatin1String("installer");
    const QString sizeText = attributes.value(QLatin1String("size")).toString();
    const QString digestText = attributes.value(QLatin1String("sha256")).toString();
    if (element.name() != QLatin1String("file") || !KelvUpdateManifest::isPlainName(file->name)
        || !KelvVersion::isVersion(file->version) || !size.match(sizeText).hasMatch()
        || !digest.match(digestText).hasMatch())
        return false;
    file->size = sizeText.toLongLong();
    file->sha256 = QByteArray::fromHex(digestText.toLatin1());
    return true;
}

} // namespace

bool KelvUpdateManifest::read(const QByteArray &bytes, const QByteArray &signature)
{
    m_files.clear();
    return KelvSignatureCheck::verify(bytes, signature) && parse(bytes);
}

bool KelvUpdateManifest::parse(const QByteArray &bytes)
{
    m_files.clear();
    KelvBoundedXml xml(bytes, manifestBounds());
    QList<File> files;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        const QXmlStreamReader &reader = xml.reader();
        if (xml.depth() == 1 && reader.isStartElement()) {
            if (reader.name() != QLatin1String("manifest"))
                return false;
            continue;
        }
        // Only "file" entries (and comments) below the document element: no text, no
        // processing instruction.
        if (xml.depth() == 1 && ((reader.isCharacters() && !reader.isWhitespace()) || reader.isProcessingInstruction()))
            return false;
        if (xml.depth() != 2 || !reader.isStartElement())
            continue;
        File file;
        // One entry a name and one installer: a second would leave open which one counts.
        if (!manifestEntry(reader, &file) || std::any_of(files.cbegin(), files.cend(), [&](const File &f) {
                return f.name == file.name || (f.installer && file.installer);
            }))
            return false;
        files << file;
    }
    if (xml.hasError() || !xml.atEnd())
        return false;
    m_files = files;
    return true;
}

const KelvUpdateManifest::File *KelvUpdateManifest::find(const QString &name) const
{
    for (const File &file : m_files) {
        if (file.name == name)
            return &file;
    }
    return nullptr;
}

bool KelvUpdateManifest::isPlainName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return !name.startsWith(QLatin1Char('.')) && plain.match(name).hasMatch();
}

QString KelvUpdateManifest::plainName(const QString &address)
{
    // The address's path without its query, percent escapes decoded: "%00" is a NUL here.
    QString name = QUrl(address).path();
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    name = name.split(separators).last().trimmed();
    // No hidden file and no way out of the chosen folder: "." and ".." leave nothing.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return isPlainName(name) ? name : QString();
}
