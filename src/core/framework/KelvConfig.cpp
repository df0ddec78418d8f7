/*
 * Works out the program's folders, style and memory limit once, when the shared instance is first
 * requested. The constructor derives the other user folders from the home path and creates them as
 * it goes, so the order of its assignments matters. Later calls turn picture paths into thumbnail
 * cache files, load cursors with a fallback shape, and put the current style into image names.
 */
#include "KelvConfig.h"

#include "KelvLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char kStyleMarker[] = "kelvari_replace_style";
// Both limits fit a signed 32-bit int; 2048 MiB would no longer fit.
constexpr int kLargeMemoryLimit = 1258291200; // 1200 MiB
constexpr int kSmallMemoryLimit = 419430400;  // 400 MiB

QString madePath(const QString &path)
{
    QDir().mkpath(path); // a folder that cannot be made simply stays missing
    return path;
}

} // namespace

bool IsWow64()
{
    // The process is 64-bit on a 64-bit system, which counts as the large-memory case.
    return true;
}

KelvConfig *KelvConfig::getInstance()
{
    static KelvConfig *instance = new KelvConfig; // lives until the process ends
    return instance;
}

KelvConfig::KelvConfig(QObject *parent)
    : QObject(parent)
{
    m_style = readStyle();
    m_memoryLimit = IsWow64() ? kLargeMemoryLimit : kSmallMemoryLimit;
    m_tempPath = QDir::tempPath();
    m_brushPath = QStringLiteral("./data/brushes/");
    m_cursorPath = QStringLiteral("./data/cursors/");

    // Must come before the folders below, which are built from it; likewise the raw path precedes
    // its cache and preset folders.
    m_homePath = buildHomePath();
    m_rawPath = madePath(m_homePath + QStringLiteral("/KelvRaw/"));
    m_rawCachePath = madePath(m_rawPath + QStringLiteral("cache/"));
    m_rawPresetPath = madePath(m_rawPath + QStringLiteral("preset/"));

    m_thumbCachePath = madePath(m_homePath + QStringLiteral("/cache/thumbnails/"));
    m_batchActionsPath = madePath(m_homePath + QStringLiteral("/presets/batch actions/"));
    m_curvesPath = madePath(m_homePath + QStringLiteral("/presets/curves/"));
    m_levelsCachePath = madePath(m_homePath + QStringLiteral("/presets/levels/"));
    m_digitalColorFilterPath = madePath(m_homePath + QStringLiteral("/presets/digital color filter/"));
    // Names a file, so it does not go through madePath(), which would create a folder of that
    // name.
    m_pictureWallSavePath = m_homePath + QStringLiteral("/presets/picture wall path.txt");
    m_settingsPath = madePath(m_homePath + QStringLiteral("/settings/"));

    QFile dcrawIni(m_settingsPath + QStringLiteral("dcraw.ini"));
    // Creates an empty file on the first start. The exists() test matters because opening with
    // WriteOnly would truncate a file already there.
    if (!dcrawIni.exists() && dcrawIni.open(QIODevice::WriteOnly))
        dcrawIni.close();

    m_undoSequenceSize = 10;
    m_maxUndoSequence = 4;
}

QString KelvConfig::readStyle()
{
    // Looked up relative to the working directory, not in the settings folder under the home path.
    const QSettings settings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
    const QString style = settings.value(QStringLiteral("Style"), QStringLiteral("Metro")).toString();
    // An empty entry and "Default" both count as Metro, the same as a missing entry.
    if (style.isEmpty() || style == QLatin1String("Default"))
        return QStringLiteral("Metro");
    return style;
}

// Starts from the user's data folder and descends only into subfolders that exist. With /d as that
// folder, the result is /d/Kelvari/Kelvari, or /d/Kelvari/AppData/Roaming/Kelvari if those
// subfolders are present.
QString KelvConfig::buildHomePath()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                   + QStringLiteral("/Kelvari");
    const QDir start(path);
    if (start.exists()) {
        if (start.exists(QStringLiteral("AppData")))
            path += QStringLiteral("/AppData");
        else if (start.exists(QStringLiteral("Application Data")))
            path += QStringLiteral("/Application Data");
    }
    if (QDir(path).exists(QStringLiteral("Roaming")))
        path += QStringLiteral("/Roaming");
    return path + QStringLiteral("/Kelvari");
}

QString KelvConfig::getCacheFileName(QString path)
{
    QString filePart = path;
    // Flattens the path into one file name: /a/b.png becomes _a_b_png.bmp. The path /a_b.png gives
    // the same name, so the hashed folder is what tells such files apart.
    for (const QChar c : {QChar('/'), QChar('\\'), QChar(':'), QChar('.')})
        filePart.replace(c, QChar('_'));
    filePart += QStringLiteral(".bmp");

    // UTF-8 bytes, so a path hashes the same whatever the locale.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
    // Spreads the files over nested folders: a digest starting with ab12 and ending in ef gives
    // ab/12/ef/.
    const QString folder = m_thumbCachePath + digest.mid(0, 2) + QChar('/') + digest.mid(2, 2)
                           + QChar('/') + digest.right(2) + QChar('/');
    // Asking for the name also creates its folder, so the caller can write the file at once.
    return madePath(folder) + filePart;
}

QCursor KelvConfig::loadCursor(const QString &fileName, Qt::CursorShape fallback) const
{
    const QString path = m_cursorPath + fileName;
    const QPixmap image(path);
    // A missing or unreadable image is logged and replaced by the fallback shape, so a usable
    // cursor comes back either way.
    if (image.isNull()) {
        KelvLog::Instance()->Log("Cursor image missing: %s\n", qPrintable(path));
        return QCursor(fallback);
    }
    return QCursor(image);
}

QString KelvConfig::getStyleImageName(QString name)
{
    // A name without the marker is returned before the shared instance is touched.
    if (!name.contains(QLatin1String(kStyleMarker)))
        return name;
    return styleImageName(name, getInstance()->getStyle());
}

QString KelvConfig::styleImageName(const QString &name, const QString &style)
{
    QString result = name;
    // With the style Metro, the marker followed by /open.png becomes Metro_Image/open.png.
    result.replace(QLatin1String(kStyleMarker), style + QStringLiteral("_Image"));
    return result;
}
