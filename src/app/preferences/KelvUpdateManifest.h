#ifndef KELVUPDATEMANIFEST_H
#define KELVUPDATEMANIFEST_H

#include <QByteArray>
#include <QList>
#include <QString>

// The publisher's signed list of the files an update offers, which the update check's
// answer carries: each file's plain name, version, size and SHA-256. A file's own
// signature covers only its bytes; this list binds those bytes to one name and one
// version, so that neither an older installer nor another signed file passes for the
// one announced; the one entry with kind="installer" is the installer, the only file the
// update window offers. The format (UTF-8 XML, signed whole with the update key):
//   <manifest>
//     <file name="KelvariSetup.run" version="5236" size="123456" sha256="64 hex digits" kind="installer"/>
//     <file name="KelvariTools.zip" version="5236" size="789" sha256="64 hex digits"/>
//   </manifest>
class KelvUpdateManifest
{
public:
    struct File {
        QString name;
        QString version;
        qint64 size = -1;
        // 32 raw bytes.
        QByteArray sha256;
        // Marked as the installer (kind="installer").
        bool installer = false;
    };

    // Reads a manifest from its bytes; false, with no files, unless every child of the
    // document element is a complete "file" entry with a plain name of its own and a
    // version (KelvVersion), and at most one is marked as the installer.
    bool parse(const QByteArray &bytes);
    // The same, only when signature (64 raw bytes) signs bytes under the built-in key.
    bool read(const QByteArray &bytes, const QByteArray &signature);
    const QList<File> &files() const { return m_files; }
    // The entry of that name; null when there is none.
    const File *find(const QString &name) const;

    // The file name an address gives: its last part (after "/" or "\"), trimmed, with
    // leading dots stripped; empty unless what is left is a plain name.
    static QString plainName(const QString &address);
    // Letters, digits, ".", "_" and "-" only, not starting with a dot.
    static bool isPlainName(const QString &name);

private:
    QList<File> m_files;
};

#endif // KELVUPDATEMANIFEST_H
