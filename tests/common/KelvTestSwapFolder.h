#ifndef KELVTESTSWAPFOLDER_H
#define KELVTESTSWAPFOLDER_H

#include "KelvConfig.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A private folder for the undo swap files of a test program. The configuration reads
// the temporary folder once: install() before anything asks for it.
class KelvTestSwapFolder
{
public:
    // True when the configuration now names this folder.
    bool install()
    {
        m_path = m_root.filePath("tmp");
        if (!QDir().mkpath(m_path))
            return false;
        qputenv("TMPDIR", QFile::encodeName(m_path));
        return QDir(KelvConfig::getInstance()->getTempPath()).canonicalPath() == QDir(m_path).canonicalPath();
    }

    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }
    // The swap files in the folder, by name.
    QStringList files() const { return QDir(m_path).entryList({"kelvari-swap-*"}, QDir::Files); }

private:
    QTemporaryDir m_root;
    QString m_path;
};

#endif // KELVTESTSWAPFOLDER_H
