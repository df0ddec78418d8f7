#include "KelvUpdateManifest.h"

#include "KelvSignatureCheck.h"
#include "KelvVersion.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

bool manifestEntry(const QDomElement &element, KelvUpdateManifest::File *file)
{
    static const QRegularExpression size(QStringLiteral("^[0-9]{1,18}$"));
    static const QRegularExpression digest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    file->name = element.attribute(QStringLiteral("name"));
    file->version = element.attribute(QStringLiteral("version"));
    file->installer = element.attribute(QStringLiteral("kind")) == QLatin1String("installer");
    const QString sizeText = element.attribute(QStringLiteral("size"));
    const QString digestText = element.attribute(QStringLiteral("sha256"));
    if (element.tagName() != QLatin1String("file") || !KelvUpdateManifest::isPlainName(file->name)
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
    QDomDocument document;
    if (!document.setContent(bytes) || document.documentElement().tagName() != QLatin1String("manifest"))
        return false;
    QList<File> files;
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment())
            continue;
        File file;
        // One entry a name and one installer: a second would leave open which one counts.
        if (!manifestEntry(node.toElement(), &file) || std::any_of(files.cbegin(), files.cend(), [&](const File &f) {
                return f.name == file.name || (f.installer && file.installer);
            }))
            return false;
        files << file;
    }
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
