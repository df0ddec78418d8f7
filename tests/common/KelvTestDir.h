#ifndef KELVTESTDIR_H
#define KELVTESTDIR_H

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A fresh temporary folder made the current directory for the life of the object,
// so relative paths such as ./settings/config.ini never touch a real application folder.
class KelvTestDir
{
public:
    KelvTestDir()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~KelvTestDir() { QDir::setCurrent(m_previous); }

    KelvTestDir(const KelvTestDir &) = delete;
    KelvTestDir &operator=(const KelvTestDir &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Writes a file below the folder, making its parent folders.
    bool write(const QString &name, const QByteArray &contents) const
    {
        const QString full = filePath(name);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }

    QByteArray read(const QString &name) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

#endif // KELVTESTDIR_H
