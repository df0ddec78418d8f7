/*
 * Draws the picture frame textures in code instead of loading image files. The helpers each paint
 * one ARGB image from a few colours, and stretched() and tiled() collect them into named lists
 * that are built once. Whole frames come from bevelledFrame, repeating pieces from the three tile
 * helpers.
 */
#include "KelvFrameTextures.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kFrameSide = 128;
// The width of a frame side, 32 of 128 pixels; it must stay a quarter, as users of stretched
// textures expect.
constexpr int kBand = kFrameSide / 4;
constexpr int kTileSide = 64;

// A frame of one material: each side a bevel from `light` outside over `base` to
// `shade` inside, mitred at the corners, with a thin dark line at both edges.
QImage bevelledFrame(const QColor &light, const QColor &base, const QColor &shade)
{
    QImage image(kFrameSide, kFrameSide, QImage::Format_ARGB32);
    // The sides leave the middle 64 by 64 pixels unpainted, so it stays transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const QPointF c(kFrameSide / 2.0, kFrameSide / 2.0);
    const double s = kFrameSide, b = kBand;
    // Each side as a trapezoid, with its gradient running from the outer edge inwards.
    const struct {
        QPolygonF shape;
        QPointF from;
        QPointF to;
        double tone;
    } sides[] = {
        {QPolygonF({{0, 0}, {s, 0}, {s - b, b}, {b, b}}), {c.x(), 0}, {c.x(), b}, 1.0},
        {QPolygonF({{0, s}, {s, s}, {s - b, s - b}, {b, s - b}}), {c.x(), s}, {c.x(), s - b}, 0.8},
        {QPolygonF({{0, 0}, {0, s}, {b, s - b}, {b, b}}), {0, c.y()}, {b, c.y()}, 0.95},
        {QPolygonF({{s, 0}, {s, s}, {s - b, s - b}, {s - b, b}}), {s, c.y()}, {s - b, c.y()}, 0.85},
    };
    for (const auto &side : sides) {
        QLinearGradient gradient(side.from, side.to);
        // The tone shades each side differently, as if lit from above: 1.0 gives darker(100),
        // which changes nothing, and 0.8 gives darker(125), which divides the brightness by 1.25.
        gradient.setColorAt(0.0, light.darker(int(100 / side.tone)));
        gradient.setColorAt(0.45, base.darker(int(100 / side.tone)));
        gradient.setColorAt(1.0, shade.darker(int(100 / side.tone)));
        painter.setBrush(gradient);
        painter.drawPolygon(side.shape);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(shade.darker(180), 1.5));
    // Insetting by half the pen width keeps the line inside the image, covering 0 to 1.5.
    painter.drawRect(QRectF(0.75, 0.75, s - 1.5, s - 1.5));
    // This line lies just outside the opening, from 30.5 to 32 on the left, so it does not run
    // into the transparent middle.
    painter.drawRect(QRectF(b - 0.75, b - 0.75, s - 2 * b + 1.5, s - 2 * b + 1.5));
    return image;
}

// A tile of diagonal stripes in two colours, seamless in both directions.
QImage stripedTile(const QColor &first, const QColor &second)
{
    QImage image(kTileSide, kTileSide, QImage::Format_ARGB32);
    for (int y = 0; y < kTileSide; ++y) {
        for (int x = 0; x < kTileSide; ++x)
            image.setPixel(x, y, ((x + y) / (kTileSide / 4)) % 2 ? first.rgb() : second.rgb());
    }
    return image;
}

// A tile of `across` by `across` checks.
QImage checkedTile(const QColor &first, const QColor &second, int across)
{
    QImage image(kTileSide, kTileSide, QImage::Format_ARGB32);
    // For a seamless tile `across` must be even and divide 64; 4 gives checks of 16 pixels.
    const int check = kTileSide / across;
    for (int y = 0; y < kTileSide; ++y) {
        for (int x = 0; x < kTileSide; ++x)
            image.setPixel(x, y, (x / check + y / check) % 2 ? first.rgb() : second.rgb());
    }
    return image;
}

// Round beads on a ground, one to a tile.
QImage beadTile(const QColor &ground, const QColor &bead)
{
    QImage image(kTileSide, kTileSide, QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre lies up and left of the bead's own, at 25.6 instead of 32, which places the
    // highlight off centre.
    QRadialGradient gradient(QPointF(kTileSide * 0.4, kTileSide * 0.4), kTileSide * 0.4);
    gradient.setColorAt(0.0, bead.lighter(160));
    gradient.setColorAt(1.0, bead.darker(150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(kTileSide * 0.12, kTileSide * 0.12, kTileSide * 0.76, kTileSide * 0.76));
    return image;
}

} // namespace

const QVector<KelvFrameTextures::Texture> &KelvFrameTextures::stretched()
{
    // A local static is built on the first call only, so the returned reference stays valid for
    // later calls.
    static const QVector<Texture> textures{
        {QStringLiteral("Gold"), bevelledFrame(QColor(255, 236, 150), QColor(212, 165, 40), QColor(120, 82, 10))},
        {QStringLiteral("Walnut"), bevelledFrame(QColor(150, 100, 60), QColor(100, 62, 32), QColor(52, 30, 14))},
        {QStringLiteral("Silver"), bevelledFrame(QColor(245, 245, 250), QColor(180, 182, 190), QColor(95, 98, 105))},
        {QStringLiteral("Ebony"), bevelledFrame(QColor(90, 90, 90), QColor(40, 40, 40), QColor(10, 10, 10))},
    };
    return textures;
}

const QVector<KelvFrameTextures::Texture> &KelvFrameTextures::tiled()
{
    static const QVector<Texture> textures{
        {QStringLiteral("Stripes"), stripedTile(QColor(180, 30, 40), QColor(245, 235, 220))},
        {QStringLiteral("Checks"), checkedTile(QColor(20, 20, 20), QColor(235, 235, 235), 4)},
        {QStringLiteral("Beads"), beadTile(QColor(60, 40, 25), QColor(220, 190, 120))},
    };
    return textures;
}
