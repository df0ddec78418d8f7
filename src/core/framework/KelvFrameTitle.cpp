#include "KelvFrameTitle.h"

#include "KelvFileHandle.h"
#include "KelvServerFocus.h"
#include "KelvXcb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtEndian>

#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Every length read from the window manager's files or the X server's resources is held
// within this many pixels, far more than any screen shows, and a title face's size within
// this many points: the sums and products of the sizing below stay well inside an int.
constexpr int kMostPixels = 1 << 14;
constexpr double kMostPoints = 1000;
constexpr double kMostDpi = 1000;

// A length in whole pixels from Openbox's files: negative ones as none, and digits past
// what the type holds as the most.
int boundedPixels(const QString &text)
{
    bool read = false;
    const qlonglong value = text.trimmed().toLongLong(&read);
    if (read)
        return int(qBound<qlonglong>(0, value, qlonglong(kMostPixels)));
    static const QRegularExpression digits(QStringLiteral("^\\+?\\d+$"));
    return digits.match(text.trimmed()).hasMatch() ? kMostPixels : 0;
}

// A positive finite number from a file, held at `most`; 0 for anything else.
double boundedPositive(const QString &text, double most)
{
    bool read = false;
    const double value = text.trimmed().toDouble(&read);
    return read && std::isfinite(value) && value > 0 ? std::min(value, most) : 0;
}

// What the frame takes: its title face, and the room beside the title.
struct FrameStyle {
    QFont font;
    // The face's size in the frame against the size the toolkit lays it out at.
    double scale = 1;
    // The frame's width beside the title: icon, buttons and paddings at both sides.
    int room = 0;
    // The frame's borders at the left and right, outside the window.
    int borders = 0;
};

// What Openbox draws a title bar with; its own defaults where its files say nothing.
struct OpenboxLook {
    QString fontName = QStringLiteral("sans");
    double fontPoints = 8;
    bool bold = true;
    bool italic = false;
    QString layout = QStringLiteral("NLIMC");
    int padding = 3;
    int border = 1;
    int clientPadding = 0;
    int shadow = 0;
};

// A property of the window as bytes; empty when it has none.
QByteArray frameProperty(xcb_connection_t *x, xcb_window_t window, const char *name)
{
    const xcb_atom_t atom = KelvXcb::atom(x, name);
    if (atom == XCB_ATOM_NONE)
        return {};
    const auto reply = KelvXcb::own(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

xcb_window_t windowIn(const QByteArray &value)
{
    return value.size() == 4 ? qFromUnaligned<quint32>(value.constData()) : xcb_window_t(0);
}

// What the running window manager tells of itself on the root window.
struct WindowManager {
    xcb_window_t check = 0; // its window that says it runs; 0 for none
    QString name;
    QString openboxTheme;
    QString openboxConfig;
    // The resolution its text engine sizes faces at: Xft.dpi of the server's resources
    // when set, else the screen's height in pixels against its height in millimetres as
    // the server tells them (not the toolkit's physical size, which comes from elsewhere).
    double dpi = 96;
};

WindowManager runningWindowManager()
{
    WindowManager manager;
    xcb_connection_t *x = KelvServerFocus::connection();
    if (!x)
        return manager;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t root = screen->root;
    const QRegularExpression dpi(QStringLiteral("^Xft\\.dpi:\\s*([0-9.]+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch set = dpi.match(QString::fromUtf8(frameProperty(x, root, "RESOURCE_MANAGER")));
    const double resource = set.hasMatch() ? boundedPositive(set.captured(1), kMostDpi) : 0;
    if (resource > 0)
        manager.dpi = resource;
    else if (screen->height_in_millimeters > 0)
        manager.dpi = std::min(screen->height_in_pixels * 25.4 / screen->height_in_millimeters, kMostDpi);
    // A manager that has gone leaves its window named on the root window: the window
    // names itself only while it is there.
    const xcb_window_t check = windowIn(frameProperty(x, root, "_NET_SUPPORTING_WM_CHECK"));
    if (!check || windowIn(frameProperty(x, check, "_NET_SUPPORTING_WM_CHECK")) != check)
        return manager;
    manager.check = check;
    manager.name = QString::fromUtf8(frameProperty(x, check, "_NET_WM_NAME"));
    if (manager.name == QLatin1String("Openbox")) {
        manager.openboxTheme = QString::fromUtf8(frameProperty(x, root, "_OB_THEME"));
        manager.openboxConfig = QString::fromUtf8(frameProperty(x, root, "_OB_CONFIG_FILE"));
    }
    return manager;
}

// The first of the folders' files that exists; empty when none does.
QString firstExisting(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (!folder.isEmpty() && QFile::exists(path))
            return path;
    }
    return {};
}

QStringList xdgFolders(const char *homeVariable, const QString &home, const char *listVariable,
                       const QString &list)
{
    return QStringList{qEnvironmentVariable(homeVariable, home)}
           + qEnvironmentVariable(listVariable, list).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// Openbox reads its configuration from the file it was started with, else from the first
// openbox/rc.xml of the XDG configuration folders.
QString openboxConfigFile(const WindowManager &manager)
{
    if (!manager.openboxConfig.isEmpty())
        return manager.openboxConfig;
    return firstExisting(xdgFolders("XDG_CONFIG_HOME", QDir::home().filePath(QStringLiteral(".config")),
                                    "XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")),
                         QStringLiteral("openbox/rc.xml"));
}

// A theme's file in ~/.themes, else in the XDG data folders.
QString openboxThemeFile(const QString &theme)
{
    if (theme.isEmpty() || theme.startsWith(QLatin1Char('.')) || theme.contains(QLatin1Char('/')))
        return {};
    const QStringList folders = QStringList{QDir::home().filePath(QStringLiteral(".themes"))}
                                + xdgFolders("XDG_DATA_HOME", QDir::home().filePath(QStringLiteral(".local/share")),
                                             "XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                                      .replaceInStrings(QRegularExpression(QStringLiteral("$")), QStringLiteral("/themes"));
    return firstExisting(folders, theme + QStringLiteral("/openbox-3/themerc"));
}

// The whole of a small plain file; empty for anything else (the names come from the
// root window, which any program on the display may write). The file is judged on the
// handle it is read through, opened without waiting, so that nothing put in its place
// meanwhile (a pipe, a device) holds the program up.
QByteArray smallFile(const QString &path)
{
    constexpr qint64 kMost = 1 << 20;
    KelvFileHandle handle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!handle.isOpen() || ::fstat(handle.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMost)
        return {};
    QFile file;
    if (!file.open(handle.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    handle.release();
    return file.read(kMost);
}

// The active window's title font and the title bar's layout from the configuration.
void readOpenboxConfig(const QString &path, OpenboxLook *look)
{
    QXmlStreamReader xml(smallFile(path));
    bool inTheme = false;
    bool inTitleFont = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isEndElement()) {
            inTheme = inTheme && name != QLatin1String("theme");
            inTitleFont = inTitleFont && name != QLatin1String("font");
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1String("theme")) {
            inTheme = true;
        } else if (inTheme && name == QLatin1String("titleLayout")) {
            look->layout = xml.readElementText().trimmed();
        } else if (inTheme && name == QLatin1String("font")) {
            inTitleFont = xml.attributes().value(QLatin1String("place")) == QLatin1String("ActiveWindow");
        } else if (inTitleFont) {
            const QString text = xml.readElementText().trimmed();
            if (name == QLatin1String("name") && !text.isEmpty())
                look->fontName = text;
            else if (name == QLatin1String("size") && boundedPositive(text, kMostPoints) > 0)
                look->fontPoints = boundedPositive(text, kMostPoints);
            else if (name == QLatin1String("weight"))
                look->bold = text.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0;
            else if (name == QLatin1String("slant"))
                look->italic = text.compare(QLatin1String("normal"), Qt::CaseInsensitive) != 0;
        }
    }
}

// The paddings, border and the title's shadow from the theme's file ("key: value" lines).
void readOpenboxTheme(const QString &path, OpenboxLook *look)
{
    const QRegularExpression offset(QStringLiteral("shadowoffset=-?(\\d+)"), QRegularExpression::CaseInsensitiveOption);
    for (const QByteArray &bytes : smallFile(path).split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0 || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('!')))
            continue;
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("padding.width"))
            look->padding = boundedPixels(value);
        else if (key == QLatin1String("border.width"))
            look->border = boundedPixels(value);
        else if (key == QLatin1String("window.client.padding.width"))
            look->clientPadding = boundedPixels(value);
        else if (key.endsWith(QLatin1String("label.text.font")) && value.contains(QLatin1String("shadow=y"))) {
            // The offset's size, either way.
            const QRegularExpressionMatch match = offset.match(value);
            look->shadow = qMax(look->shadow, match.hasMatch() ? boundedPixels(match.captured(1)) : 1);
        }
    }
}

// Openbox lays its title bar out so: buttons of the label's height less two pixels, each
// with the padding and a pixel beside it, the icon two pixels wider, and the label
// centred over the whole bar, so that it takes the wider side's room at both sides; the
// text keeps two pixels from the label's edges and its shadow's offset.
FrameStyle openboxStyle(const OpenboxLook &look, double dpi)
{
    FrameStyle style;
    style.font = QFont(look.fontName);
    style.font.setBold(look.bold);
    style.font.setItalic(look.italic);
    const double pixels = qBound(1.0, look.fontPoints * dpi / 72, double(kMostPixels));
    style.font.setPixelSize(qMax(1, qRound(pixels)));
    style.scale = pixels / qMax(1, QFontInfo(style.font).pixelSize());
    const QFontMetricsF metrics(style.font);
    const double faceHeight = std::ceil((metrics.ascent() + metrics.descent()) * style.scale);
    const int labelHeight = int(qBound(0.0, faceHeight, double(kMostPixels))) + look.shadow;
    const int button = qMax(1, labelHeight - 2) + look.padding + 1;
    int sides[2] = {0, 0};
    int side = 0;
    QString seen;
    for (const QChar letter : look.layout.toUpper()) {
        if (seen.contains(letter) || !QStringLiteral("NDSLIMC").contains(letter))
            continue;
        seen += letter;
        if (letter == QLatin1Char('L'))
            side = 1;
        else
            sides[side] += letter == QLatin1Char('N') ? button + 2 : button;
    }
    style.room = 2 * (look.padding + 1 + qMax(sides[0], sides[1])) + 4 + look.shadow - 2 * look.clientPadding;
    style.borders = 2 * look.border;
    return style;
}

// Any other frame: the program's bold face, and beside it at either side room for three
// buttons as tall as the tallest title bar of the program's framed windows (the face's
// height and a little when none is framed yet), which holds an icon and buttons a
// little smaller than the bar.
FrameStyle otherStyle(const QWidget *window)
{
    FrameStyle style;
    style.font = window->font();
    style.font.setBold(true);
    int bar = QFontMetrics(style.font).height() + 8;
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        if (!shown->isVisible())
            continue;
        bar = qMax(bar, shown->geometry().top() - shown->frameGeometry().top());
        style.borders = qMax(style.borders, shown->frameGeometry().width() - shown->geometry().width());
    }
    style.room = 2 * 3 * bar;
    return style;
}

FrameStyle currentStyle(const QWidget *window)
{
    const WindowManager manager = runningWindowManager();
    if (manager.openboxTheme.isEmpty())
        return otherStyle(window);
    // Openbox reads its files when it starts or takes another theme: they are read again
    // then.
    static xcb_window_t readFor = 0;
    static QString themeRead;
    static OpenboxLook look;
    if (readFor != manager.check || themeRead != manager.openboxTheme) {
        look = OpenboxLook();
        readOpenboxConfig(openboxConfigFile(manager), &look);
        readOpenboxTheme(openboxThemeFile(manager.openboxTheme), &look);
        readFor = manager.check;
        themeRead = manager.openboxTheme;
    }
    return openboxStyle(look, manager.dpi);
}

} // namespace

int KelvFrameTitle::windowWidth(const QWidget *window, const QString &title)
{
    if (!window || title.isEmpty())
        return 0;
    const FrameStyle style = currentStyle(window);
    // The frame's text engine rounds each letter's advance at its own size: a little more.
    const double text = QFontMetricsF(style.font).horizontalAdvance(title) * style.scale;
    const double needed = std::ceil(text * 1.04) + 4 + style.room;
    const QScreen *screen = window->screen();
    const int most = screen ? qMax(0, screen->availableGeometry().width() - style.borders) : kMostPixels;
    return int(qBound(0.0, needed, double(most)));
}
