/*
 * Keeps the program-wide settings in one shared object and stores them in two INI files, one for
 * preferences and one for the recent files and colours of the last run. The constructor fills the
 * members from both files, and save() writes the members back. Reading goes through readText(), on
 * which readBool() and readClamped() build, so a hand-edited, missing or out-of-range value still
 * ends up as a usable one. The keys are spelled out separately on the loading and the saving side
 * and must match.
 */
#include "KelvGlobalSettings.h"

#include "KelvLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// Both paths are relative to the working directory, so it must be the same at load() as it was at
// save() for the values to be found again.
const char kConfigFile[] = "./settings/config.ini";
const char kLastRunFile[] = "./data/lastrun.ini";
constexpr int kInitialKbaVersion = 20111231;
constexpr int kMaxRecentFiles = 10;
constexpr int kDefaultImageLimit = 7200;
constexpr int kDefaultPixelLimit = 40;

// A hand-written value with a comma reads back as a list; keep it as the text it was.
QString readText(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QChar(','));
    // An absent key gives an invalid QVariant and so an empty text here, which readBool() turns
    // into false and readClamped() into its low bound.
    return value.toString();
}

// The toolkit's INI reader ends an unquoted value at ";", so a hand-edited recent files
// line such as "a;;b" would keep only its first path. That one form, an unquoted top-level
// value holding a ";", is taken as written; null for every other form, which the toolkit
// reads (and unescapes) itself.
QString unquotedListValue(const QString &fileName, const QString &key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Keys standing before the first section header are top level too, like those under [General],
    // so the scan starts in that state.
    bool topLevel = true;
    for (bool first = true; !file.atEnd(); first = false) {
        QByteArray line = file.readLine();
        // A byte order mark would stick to the first line, and a section header or key there would
        // not be recognised.
        if (first && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        line = line.trimmed();
        if (line.startsWith('[')) {
            topLevel = line == "[General]";
            continue;
        }
        const int equals = line.indexOf('=');
        if (!topLevel || equals < 0 || line.left(equals).trimmed() != key.toUtf8())
            continue;
        const QByteArray value = line.mid(equals + 1).trimmed();
        // The first line with the key decides. Recent_Files=a;;b returns a;;b, while
        // Recent_Files="a;b" and Recent_Files=a end here with null.
        if (value.startsWith('"') || !value.contains(';'))
            return {};
        return QString::fromUtf8(value);
    }
    return {};
}

// Only the exact text "true" is true; "True", "1" and an absent key are false.
bool readBool(const QSettings &settings, const QString &key)
{
    return readText(settings, key) == QLatin1String("true");
}

// toInt() gives 0 for an absent or unreadable number, and the clamp lifts that to low. With the
// bounds 50000 and 1000000 a missing value becomes 50000 and 2000000 becomes 1000000. low must not
// exceed high.
int readClamped(const QSettings &settings, const QString &key, int low, int high)
{
    return qBound(low, readText(settings, key).toInt(), high);
}

// Gives the exact spelling readBool() compares with, so a saved switch reads back unchanged.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Writes the settings out now and says whether the file really took them.
bool flushed(QSettings &settings)
{
    QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
    // Left alone, QSettings could write as late as its destructor, where an error would go
    // unnoticed. sync() forces the write now, so that status() can report it.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    const QByteArray name = QDir::toNativeSeparators(settings.fileName()).toLocal8Bit();
    KelvLog::Instance()->LogEx(3, 0, "Cannot write the settings file %s\n", name.constData());
    return false;
}

} // namespace

// The first call creates the object and thereby reads both files. parent counts only in that call
// and is ignored afterwards.
KelvGlobalSettings *KelvGlobalSettings::getInstance(QObject *parent)
{
    static KelvGlobalSettings *instance = new KelvGlobalSettings(parent);
    return instance;
}

KelvGlobalSettings::KelvGlobalSettings(QObject *parent)
    : QObject(parent)
{
    m_kbaVersion = kInitialKbaVersion;
    m_kbaDocVersion = kInitialKbaVersion;
    if (!load())
        setDefault();
}

KelvGlobalSettings::~KelvGlobalSettings() = default;

bool KelvGlobalSettings::load()
{
    loadConfig();
    loadLastRun();
    m_ui = nullptr;
    return true;
}

void KelvGlobalSettings::loadConfig()
{
    const QSettings settings(QString::fromLatin1(kConfigFile), QSettings::IniFormat);
    m_showTips = readBool(settings, QStringLiteral("UI/Show_Tips_When_Start"));
    m_showPictureWall = readBool(settings, QStringLiteral("UI/Show_PictureWall_When_Start"));
    m_histogramSampleCount = readClamped(settings, QStringLiteral("Histogram/Sample_Count"), 50000, 1000000);
    m_histogramRealtimeUpdate = readBool(settings, QStringLiteral("Histogram/Realtime_update"));
    m_jpgEstimateSize = readBool(settings, QStringLiteral("IO/JPG_Estimate_Size"));
    m_rawDirectOpen = readBool(settings, QStringLiteral("Raw/Directly_Open"));
    m_moveAnimation = readBool(settings, QStringLiteral("Interaction/Move_Animation"));
    m_zoomAnimation = readBool(settings, QStringLiteral("Interaction/Zoom_Animation"));
    m_animationDamping = readClamped(settings, QStringLiteral("Interaction/Damping"), 0, 100);

    // The limits get their defaults first and are read only when the key exists: for a missing key
    // readClamped() would give the low bound, 4096 instead of 7200 for a side and 20 instead of 40
    // for the pixel limit.
    m_imageLimitSize = QSize(kDefaultImageLimit, kDefaultImageLimit);
    m_imageLimitPixel = kDefaultPixelLimit;
    const QString x = QStringLiteral("Performance/Image_Size_Limit_X");
    const QString y = QStringLiteral("Performance/Image_Size_Limit_Y");
    const QString pixel = QStringLiteral("Performance/Image_Size_Limit_Pixel");
    if (settings.contains(x))
        m_imageLimitSize.setWidth(readClamped(settings, x, 4096, 20000));
    if (settings.contains(y))
        m_imageLimitSize.setHeight(readClamped(settings, y, 4096, 20000));
    if (settings.contains(pixel))
        m_imageLimitPixel = readClamped(settings, pixel, 20, 400);
}

void KelvGlobalSettings::loadLastRun()
{
    // These colours apply only when the whole file is absent. In an existing file a missing colour
    // key gives an empty name and so an invalid QColor.
    if (!QFileInfo::exists(QString::fromLatin1(kLastRunFile))) {
        m_recentFiles.clear();
        m_fgColor = QColor(QStringLiteral("#FF6600"));
        m_bgColor = QColor(QStringLiteral("#55FFFF"));
        return;
    }
    const QSettings settings(QString::fromLatin1(kLastRunFile), QSettings::IniFormat);
    // A list saved by QSettings is quoted because of its ";", so this returns null for it and the
    // text comes from readText() instead.
    QString recent = unquotedListValue(QString::fromLatin1(kLastRunFile), QStringLiteral("Recent_Files"));
    if (recent.isNull())
        recent = readText(settings, QStringLiteral("Recent_Files"));
    // Empty parts are dropped: "a;;b" gives the two entries a and b, and an empty value gives an
    // empty list.
    m_recentFiles = recent.split(QChar(';'), Qt::SkipEmptyParts);
    m_fgColor = QColor(readText(settings, QStringLiteral("Foreground")));
    m_bgColor = QColor(readText(settings, QStringLiteral("Background")));
}

bool KelvGlobalSettings::save()
{
    // Both files are written before the results are combined; a direct && would skip the second
    // file when the first one fails.
    const bool configSaved = saveConfig();
    const bool lastRunSaved = saveLastRun();
    return configSaved && lastRunSaved;
}

bool KelvGlobalSettings::saveConfig() const
{
    QSettings settings(QString::fromLatin1(kConfigFile), QSettings::IniFormat);
    settings.setValue(QStringLiteral("IO/JPG_Estimate_Size"), boolText(m_jpgEstimateSize));
    settings.setValue(QStringLiteral("UI/Show_Tips_When_Start"), boolText(m_showTips));
    settings.setValue(QStringLiteral("UI/Show_PictureWall_When_Start"), boolText(m_showPictureWall));
    settings.setValue(QStringLiteral("Raw/Directly_Open"), boolText(m_rawDirectOpen));
    settings.setValue(QStringLiteral("Histogram/Realtime_update"), boolText(m_histogramRealtimeUpdate));
    settings.setValue(QStringLiteral("Histogram/Sample_Count"), m_histogramSampleCount);
    settings.setValue(QStringLiteral("Interaction/Move_Animation"), boolText(m_moveAnimation));
    settings.setValue(QStringLiteral("Interaction/Zoom_Animation"), boolText(m_zoomAnimation));
    settings.setValue(QStringLiteral("Interaction/Damping"), m_animationDamping);
    settings.setValue(QStringLiteral("Performance/Image_Size_Limit_X"), m_imageLimitSize.width());
    settings.setValue(QStringLiteral("Performance/Image_Size_Limit_Y"), m_imageLimitSize.height());
    settings.setValue(QStringLiteral("Performance/Image_Size_Limit_Pixel"), m_imageLimitPixel);
    return flushed(settings);
}

bool KelvGlobalSettings::saveLastRun() const
{
    QSettings settings(QString::fromLatin1(kLastRunFile), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Recent_Files"), m_recentFiles.join(QChar(';')));
    // name() gives the colour as #RRGGBB, a form the QColor constructor in loadLastRun() parses.
    // Alpha is not part of it.
    settings.setValue(QStringLiteral("Foreground"), m_fgColor.name());
    settings.setValue(QStringLiteral("Background"), m_bgColor.name());
    return flushed(settings);
}

// Resets the members in memory only; the files stay as they are until save(). The canvas and UI
// pointers are dropped without deleting what they point to.
void KelvGlobalSettings::setDefault()
{
    m_canvas = nullptr;
    m_ui = nullptr;
    m_showTips = false;
    m_showPictureWall = false;
    m_defaultToolPanel = 0;
    m_rawDirectOpen = false;
    m_jpgEstimateSize = false;
    m_recentFiles.clear();
    m_moveAnimation = false;
    m_zoomAnimation = false;
    m_animationDamping = 0;
    m_fgColor = QColor();
    m_bgColor = QColor();
    m_kvdDocVersion = 0;
    m_kvdVersion = 0;
    m_kbaDocVersion = 0;

    m_histogramSampleCount = 10240;
    m_histogramRealtimeUpdate = true;
    m_histogramVisible = false;
    m_imageLimitSize = QSize(kDefaultImageLimit, kDefaultImageLimit);
    m_imageLimitPixel = kDefaultPixelLimit;
    m_kbaVersion = kInitialKbaVersion;
}

// Moves a known path to the front instead of listing it twice. With ten entries a new path makes
// eleven and the oldest goes; a path already listed makes nine, then ten again, and nothing is
// lost.
void KelvGlobalSettings::pushNewFileName(QString path)
{
    m_recentFiles.removeOne(path);
    m_recentFiles.prepend(path);
    if (m_recentFiles.size() > kMaxRecentFiles)
        m_recentFiles.removeLast();
}
