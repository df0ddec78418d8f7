// Build-time tool: renders the skin's icons from the icon table.
// Usage: kelvrendericons <icon table> <icon theme folder> <skin image folder>
//
// Each row of the table names a file under the skin's image folder, its size, its source
// and its look (see the table's head). A source is an SVG of the icon theme, optionally
// followed by "&" and a second SVG drawn small at the bottom right as a badge, or
// "draw:<name>" for the few pictures no theme icon fits, drawn here in the same flat style.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QColor kGlyphColour(0xef, 0xf0, 0xf1);
const QColor kHighlight(0x3f, 0x94, 0xd9);
// The rosy cheeks of the ruddy skin effect's face.
const QColor kBlush(0xff, 0x8f, 0xa3);
// The glyph box of a square tile: the 31-pixel band a list row shows of it, less a margin.
constexpr double kRowBandGlyph = 30.0;
// A badge's side, a share of its icon's box: on a glyph alone, and on a tile.
constexpr double kBadgeShare = 0.55;
constexpr double kTileBadgeShare = 0.45;

struct IconRow {
    QString file;
    QSize size;
    QString source;
    QString look;
    int line = 0;
};

void complain(const IconRow &row, const QString &text)
{
    std::fprintf(stderr, "icon table line %d (%s): %s\n", row.line, qPrintable(row.file), qPrintable(text));
}

// The look's arguments after its name: "tile:#123456:#abcdef" gives the two colours.
QStringList lookArguments(const QString &look)
{
    QStringList parts = look.split(QLatin1Char(':'));
    parts.removeFirst();
    return parts;
}

QColor lookColour(const QString &look, int index, const QColor &fallback)
{
    const QStringList arguments = lookArguments(look);
    return index < arguments.size() && QColor::isValidColorName(arguments.at(index))
               ? QColor::fromString(arguments.at(index))
               : fallback;
}

// Theme icons draw their strokes in the colour scheme's text colour and their accents in its
// highlight colour; a look with a colour of its own gives both that colour.
QByteArray recoloured(QByteArray svg, const QColor &colour)
{
    static const QRegularExpression text(
        QStringLiteral("(\\.ColorScheme-(?:Text|Highlight)\\s*\\{\\s*color:\\s*)#[0-9a-fA-F]{3,6}"));
    QString source = QString::fromUtf8(svg);
    source.replace(text, QStringLiteral("\\1") + colour.name());
    return source.toUtf8();
}

// Draws an SVG centred in the box: by a whole factor of its design size when that nearly
// fills the box, so that the theme's pixel grid stays sharp, else scaled to fit.
bool drawSvg(QPainter &painter, const QString &path, const QColor &colour, const QRectF &box, bool wholeFactor)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QSvgRenderer renderer(recoloured(file.readAll(), colour));
    if (!renderer.isValid())
        return false;
    const QSizeF design = renderer.viewBoxF().size();
    if (design.isEmpty())
        return false;
    double scale = std::min(box.width() / design.width(), box.height() / design.height());
    // A whole factor that would leave the icon much smaller than the box is not worth it.
    if (wholeFactor && scale >= 1.0 && std::floor(scale) / scale >= 0.75)
        scale = std::floor(scale);
    const QSizeF drawn = design * scale;
    const QPointF corner(std::round(box.center().x() - drawn.width() / 2.0),
                         std::round(box.center().y() - drawn.height() / 2.0));
    renderer.render(&painter, QRectF(corner, drawn));
    return true;
}

// The main SVG with an optional badge ("main&badge") at the lower right, on a disc of the
// ground colour, or cut clear where the icon has no ground. A tile's badge is smaller: its
// glyph fills the box, and the badge must leave most of it to be seen.
bool drawSource(QPainter &painter, const QString &theme, const QString &source, const QColor &colour,
                const QRectF &box, bool wholeFactor, const QColor &ground = QColor(),
                double badgeShare = kBadgeShare)
{
    const QStringList parts = source.split(QLatin1Char('&'));
    const auto svgPath = [&theme](const QString &name) { return theme + QLatin1Char('/') + name + QStringLiteral(".svg"); };
    if (!drawSvg(painter, svgPath(parts.first()), colour, box, wholeFactor))
        return false;
    if (parts.size() < 2)
        return true;
    const double side = std::round(box.width() * badgeShare);
    const QRectF badge(box.right() - side, box.bottom() - side, side, side);
    // The disc behind the badge keeps it apart from the main glyph.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!ground.isValid())
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground.isValid() ? ground : QColor(Qt::black));
    painter.drawEllipse(badge.adjusted(-1, -1, 1, 1));
    painter.restore();
    return drawSvg(painter, svgPath(parts.at(1)), colour, badge, false);
}

// A gradient style's swatch: black to white along the style's shape, framed.
void drawGradientStyle(QImage &image, const QString &style)
{
    const QRect area = image.rect().adjusted(2, 2, -2, -2);
    const QPointF centre = QRectF(area).center();
    const double half = area.width() / 2.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
            double t = 0.0;
            if (style == QLatin1String("linear"))
                t = (x - area.left()) / double(area.width() - 1);
            else if (style == QLatin1String("radial"))
                t = std::hypot(dx, dy) / (half * std::sqrt(2.0));
            else if (style == QLatin1String("angular"))
                t = (std::atan2(dy, dx) + M_PI) / (2.0 * M_PI);
            else if (style == QLatin1String("reflected"))
                t = std::abs(dx) / half;
            else // diamond
                t = (std::abs(dx) + std::abs(dy)) / (2.0 * half);
            const int grey = int(std::round(255.0 * std::clamp(t, 0.0, 1.0)));
            image.setPixelColor(x, y, QColor(grey, grey, grey));
        }
    }
    QPainter painter(&image);
    painter.setPen(QColor(0x8c, 0x8c, 0x90));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
}

// A round brush tip: an even disc, or one whose edge fades out.
void drawBrushTip(QImage &image, bool hard)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF disc = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    if (hard) {
        painter.setBrush(kGlyphColour);
    } else {
        QRadialGradient fade(disc.center(), disc.width() / 2.0);
        fade.setColorAt(0.0, kGlyphColour);
        fade.setColorAt(0.35, kGlyphColour);
        fade.setColorAt(1.0, QColor(kGlyphColour.red(), kGlyphColour.green(), kGlyphColour.blue(), 0));
        painter.setBrush(fade);
    }
    painter.drawEllipse(disc);
}

// The small arrow of a tool button with a menu, pointing down.
void drawIndicator(QImage &image, const QColor &colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRectF r = image.rect();
    painter.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), QPointF(r.center().x(), r.bottom())}));
}

// A check box's mark, drawn to the pixel size of its box: bolder than the theme's, whose
// thin stroke blurs away when scaled down that far.
void drawCheck(QImage &image, const QColor &colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = image.rect();
    painter.setPen(QPen(colour, std::max(1.5, r.width() / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(r.width() * 0.18, r.height() * 0.52),
                                    QPointF(r.width() * 0.42, r.height() * 0.76),
                                    QPointF(r.width() * 0.84, r.height() * 0.26)}));
}

// Line figures of the distortions no theme icon shows, in the glyph colour.
void drawFigure(QImage &image, const QString &name, const QColor &colour, const QRectF &box)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, std::max(1.0, box.width() / 14.0), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF b = box.adjusted(box.width() * 0.1, box.height() * 0.1, -box.width() * 0.1, -box.height() * 0.1);
    if (name == QLatin1String("wave")) {
        for (int line = 0; line < 3; ++line) {
            QPainterPath path;
            const double y0 = b.top() + b.height() * (0.2 + 0.3 * line);
            for (int step = 0; step <= 32; ++step) {
                const double x = b.left() + b.width() * step / 32.0;
                const double y = y0 + std::sin(step / 32.0 * 2.0 * M_PI) * b.height() * 0.1;
                step == 0 ? path.moveTo(x, y) : path.lineTo(x, y);
            }
            painter.drawPath(path);
        }
    } else if (name == QLatin1String("ripple")) {
        for (int ring = 1; ring <= 3; ++ring) {
            const double r = b.width() / 2.0 * ring / 3.0;
            painter.drawEllipse(b.center(), r, r * 0.55);
        }
    } else if (name == QLatin1String("spherize")) {
        painter.drawEllipse(b);
        painter.drawEllipse(b.center(), b.width() / 4.0, b.height() / 2.0);
        painter.drawLine(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()));
    } else if (name == QLatin1String("glass")) {
        for (int i = 0; i < 3; ++i) {
            const double y = b.top() + b.height() * (i + 0.5) / 3.0;
            const double x = b.left() + b.width() * (i + 0.5) / 3.0;
            painter.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
            painter.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
        }
        painter.drawRect(b);
    } else if (name == QLatin1String("offset")) {
        painter.drawRect(QRectF(b.topLeft(), b.size() * 0.6));
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(QRectF(b.topLeft() + QPointF(b.width() * 0.4, b.height() * 0.4), b.size() * 0.6));
    } else if (name == QLatin1String("noise") || name == QLatin1String("denoise")) {
        // Scattered dots; the denoised figure keeps them only left of a divide.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const bool clean = name == QLatin1String("denoise");
        quint32 seed = 7;
        for (int dot = 0; dot < 40; ++dot) {
            seed = seed * 1103515245u + 12345u;
            const double u = ((seed >> 8) & 0xff) / 255.0;
            seed = seed * 1103515245u + 12345u;
            const double v = ((seed >> 8) & 0xff) / 255.0;
            if (clean && u > 0.5)
                continue;
            painter.drawEllipse(QPointF(b.left() + u * b.width(), b.top() + v * b.height()), pen.widthF() * 0.6,
                                pen.widthF() * 0.6);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(b);
        if (clean)
            painter.drawLine(QPointF(b.center().x(), b.top()), QPointF(b.center().x(), b.bottom()));
    } else if (name == QLatin1String("motion")) {
        painter.drawEllipse(QPointF(b.right() - b.width() * 0.2, b.center().y()), b.width() * 0.2, b.width() * 0.2);
        for (int line = -1; line <= 1; ++line) {
            const double y = b.center().y() + line * b.height() * 0.2;
            painter.drawLine(QPointF(b.left() + std::abs(line) * b.width() * 0.15, y),
                             QPointF(b.left() + b.width() * 0.5, y));
        }
    } else if (name == QLatin1String("radial")) {
        for (int ray = 0; ray < 12; ++ray) {
            const double angle = ray * M_PI / 6.0;
            const QPointF direction(std::cos(angle), std::sin(angle));
            painter.drawLine(b.center() + direction * b.width() * 0.18, b.center() + direction * b.width() * 0.5);
        }
    } else if (name == QLatin1String("tiltshift")) {
        // A sharp band across a softened picture.
        painter.drawRect(b);
        QColor soft = colour;
        soft.setAlphaF(0.35);
        painter.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.35), soft);
        painter.fillRect(QRectF(b.left(), b.top() + b.height() * 0.65, b.width(), b.height() * 0.35), soft);
        painter.drawLine(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()));
    } else if (name == QLatin1String("highpass")) {
        // The filter's response: low frequencies held back, high ones passed.
        painter.drawPolyline(QPolygonF({QPointF(b.left(), b.bottom()), QPointF(b.center().x() - b.width() * 0.1, b.bottom()),
                                        QPointF(b.center().x() + b.width() * 0.1, b.top()), QPointF(b.right(), b.top())}));
        painter.drawLine(QPointF(b.left(), b.bottom() + pen.widthF() * 1.5), QPointF(b.right(), b.bottom() + pen.widthF() * 1.5));
    } else if (name == QLatin1String("sun") || name == QLatin1String("moon")) {
        // Lightening and darkening, for the dodge and burn brushes: a full sun with long
        // rays, and a crescent moon without any.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const QPointF centre = b.center();
        const double radius = b.width() * (name == QLatin1String("sun") ? 0.22 : 0.42);
        if (name == QLatin1String("sun")) {
            painter.drawEllipse(centre, radius, radius);
            painter.setPen(pen);
            for (int ray = 0; ray < 8; ++ray) {
                const double angle = ray * M_PI / 4.0;
                const QPointF direction(std::cos(angle), std::sin(angle));
                painter.drawLine(centre + direction * radius * 1.5, centre + direction * b.width() * 0.5);
            }
        } else {
            QPainterPath moon;
            moon.addEllipse(centre, radius, radius);
            QPainterPath bite;
            bite.addEllipse(centre + QPointF(radius * 0.55, -radius * 0.4), radius * 0.85, radius * 0.85);
            painter.drawPath(moon.subtracted(bite));
        }
    } else if (name == QLatin1String("sparkles")) {
        // Four-pointed glints of three sizes: skin made smooth and clear.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const auto glint = [&painter](const QPointF &centre, double reach) {
            const double waist = reach * 0.22;
            painter.drawPolygon(QPolygonF({centre + QPointF(0, -reach), centre + QPointF(waist, -waist),
                                           centre + QPointF(reach, 0), centre + QPointF(waist, waist),
                                           centre + QPointF(0, reach), centre + QPointF(-waist, waist),
                                           centre + QPointF(-reach, 0), centre + QPointF(-waist, -waist)}));
        };
        glint(b.center() + QPointF(-b.width() * 0.12, b.height() * 0.1), b.width() * 0.4);
        glint(b.topLeft() + QPointF(b.width() * 0.82, b.height() * 0.18), b.width() * 0.2);
        glint(b.topLeft() + QPointF(b.width() * 0.8, b.height() * 0.8), b.width() * 0.14);
    } else if (name == QLatin1String("blush")) {
        // A round face with rosy cheeks, for the ruddy skin effect.
        const double radius = b.width() / 2.0;
        const QPointF centre = b.center();
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (int side = -1; side <= 1; side += 2)
            painter.drawEllipse(centre + QPointF(side * radius * 0.38, -radius * 0.2), radius * 0.1, radius * 0.1);
        painter.setBrush(kBlush);
        for (int side = -1; side <= 1; side += 2)
            painter.drawEllipse(centre + QPointF(side * radius * 0.5, radius * 0.2), radius * 0.22, radius * 0.16);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(centre.x() - radius * 0.35, centre.y() + radius * 0.05, radius * 0.7, radius * 0.5),
                        200 * 16, 140 * 16);
    } else if (name == QLatin1String("patch")) {
        // A sticking plaster, for the repair tool.
        painter.translate(b.center());
        painter.rotate(-45.0);
        const QRectF strip(-b.width() * 0.55, -b.height() * 0.2, b.width() * 1.1, b.height() * 0.4);
        painter.drawRoundedRect(strip, strip.height() / 2.0, strip.height() / 2.0);
        painter.drawRect(QRectF(-strip.height() / 2.0, strip.top(), strip.height(), strip.height()));
    } else { // edges: an outlined shape
        painter.drawEllipse(QRectF(b.left(), b.top() + b.height() * 0.2, b.width() * 0.6, b.height() * 0.6));
        painter.drawRect(QRectF(b.left() + b.width() * 0.45, b.top() + b.height() * 0.35, b.width() * 0.55, b.height() * 0.55));
    }
}

bool drawPicture(QImage &image, const IconRow &row)
{
    const QString name = row.source.mid(5);
    const QColor colour = lookColour(row.look, 0, kGlyphColour);
    if (name.startsWith(QLatin1String("gradient-")))
        drawGradientStyle(image, name.mid(9));
    else if (name == QLatin1String("brush-hard") || name == QLatin1String("brush-soft"))
        drawBrushTip(image, name == QLatin1String("brush-hard"));
    else if (name == QLatin1String("indicator"))
        drawIndicator(image, colour);
    else if (name == QLatin1String("check"))
        drawCheck(image, colour);
    else if (name.startsWith(QLatin1String("figure-")))
        drawFigure(image, name.mid(7), colour, QRectF(image.rect()));
    else
        return false;
    return true;
}

// A rounded tile in the look's two colours (top to bottom) with the white glyph on it.
bool drawTile(QImage &image, const IconRow &row, const QString &theme)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF tile = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    const QColor top = lookColour(row.look, 0, kHighlight);
    const QColor bottom = lookColour(row.look, 1, top.darker(140));
    QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
    ground.setColorAt(0.0, top);
    ground.setColorAt(1.0, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    const double radius = std::min(tile.width(), tile.height()) / 8.0;
    painter.drawRoundedRect(tile, radius, radius);
    // A list in row mode shows only the middle band of its icons, 31 pixels high: a square
    // tile's glyph fills that band, to be read at the row's height. A tall tile is a
    // captioned one: its glyph sits in the square above the caption at its foot.
    const bool square = tile.width() == tile.height();
    const double side = square ? kRowBandGlyph : std::round(tile.width() * 0.6);
    const QRectF box(tile.center().x() - side / 2.0, tile.top() + (tile.width() - side) / 2.0, side, side);
    if (row.source.startsWith(QLatin1String("draw:"))) {
        painter.end();
        QImage figure(box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        figure.fill(Qt::transparent);
        IconRow inner = row;
        inner.look = QStringLiteral("glyph:#ffffff");
        if (!drawPicture(figure, inner))
            return false;
        QPainter(&image).drawImage(box.topLeft(), figure);
        return true;
    }
    return drawSource(painter, theme, row.source, Qt::white, box, square, bottom, kTileBadgeShare);
}

bool render(const IconRow &row, const QString &theme, QImage &image)
{
    image = QImage(row.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (row.look.startsWith(QLatin1String("tile")))
        return drawTile(image, row, theme);
    if (row.source.startsWith(QLatin1String("draw:")))
        return drawPicture(image, row);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = lookColour(row.look, 0, kGlyphColour);
    if (row.look.startsWith(QLatin1String("frame"))) {
        // The current layer's part: the glyph inside a highlight frame.
        painter.setPen(QPen(kHighlight, 2));
        painter.drawRect(QRectF(image.rect()).adjusted(1, 1, -1, -1));
        return drawSource(painter, theme, row.source, colour, QRectF(image.rect()).adjusted(3, 3, -3, -3), false);
    }
    return drawSource(painter, theme, row.source, colour, QRectF(image.rect()), true);
}

bool parseRow(const QString &text, int line, IconRow &row)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (fields.size() != 4)
        return false;
    row.line = line;
    row.file = fields.at(0).trimmed();
    const QStringList size = fields.at(1).trimmed().split(QLatin1Char('x'));
    row.source = fields.at(2).trimmed();
    row.look = fields.at(3).trimmed();
    if (size.size() != 2)
        return false;
    row.size = QSize(size.at(0).toInt(), size.at(1).toInt());
    return !row.file.isEmpty() && !row.size.isEmpty() && !row.source.isEmpty() && !row.file.contains(QLatin1String(".."));
}

} // namespace

int main(int argc, char **argv)
{
    // No application object and no display: everything is drawn into images.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <icon table> <icon theme folder> <skin image folder>\n", argv[0]);
        return 2;
    }
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString theme = QString::fromLocal8Bit(argv[2]);
    const QDir output(QString::fromLocal8Bit(argv[3]));
    QTextStream in(&table);
    int line = 0, failures = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        IconRow row;
        QImage image;
        if (!parseRow(text, line, row)) {
            std::fprintf(stderr, "icon table line %d: expected file,WxH,source,look\n", line);
            ++failures;
        } else if (!render(row, theme, image)) {
            complain(row, QStringLiteral("cannot draw ") + row.source);
            ++failures;
        } else {
            const QString target = output.filePath(row.file);
            if (!QDir().mkpath(QFileInfo(target).path()) || !image.save(target, "PNG")) {
                complain(row, QStringLiteral("cannot write ") + target);
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
