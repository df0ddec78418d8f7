#ifndef KELVTEXTINK_H
#define KELVTEXTINK_H

// How much of a text a picture shows, for tests that look at what is drawn rather than
// at the string: the text's ink in the picture (each pixel's step from the ground towards
// the text's colour, summed) against the ink of the same text drawn whole, in the same
// font and colours, with no limit to its width. A cut text loses ink; a whole one keeps
// all of it but a few ten-thousandths, wrapped or not, so that even a lost "?" at the end
// of a line of forty letters shows.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

// The least share of its ink that a whole text shows.
constexpr double kKelvWholeTextInk = 0.995;

// The ground of a picture of text: its commonest colour.
inline QRgb kelvTextGround(const QImage &rgb)
{
    QHash<QRgb, int> counts;
    QRgb ground = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (++counts[line[x]] > counts.value(ground))
                ground = line[x];
        }
    }
    return ground;
}

// The text's colour: the pixel of the picture farthest in grey from the ground.
inline QRgb kelvTextColour(const QImage &rgb, QRgb ground)
{
    QRgb colour = ground;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qAbs(qGray(line[x]) - qGray(ground)) > qAbs(qGray(colour) - qGray(ground)))
                colour = line[x];
        }
    }
    return colour;
}

inline double kelvInk(const QImage &rgb, QRgb ground, QRgb colour)
{
    const int from = qGray(ground);
    const int span = qGray(colour) - from;
    if (span == 0)
        return 0;
    double ink = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ink += qBound(0.0, double(qGray(line[x]) - from) / span, 1.0);
    }
    return ink;
}

// The share of the ink of `text` (lines split at "\n"), in `font` as `device` (the widget
// that drew it) sizes it, that `shown` holds: about 1 when the text shows whole, less
// when it is cut, 0 when none of it shows.
inline double kelvShownShareOfText(const QImage &shown, const QString &text, const QFont &font,
                                   const QPaintDevice *device)
{
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = kelvTextGround(rgb);
    const QRgb colour = kelvTextColour(rgb, ground);
    QImage whole(1, 1, QImage::Format_RGB32);
    whole.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    whole.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    const QRect bounds =
        QFontMetrics(font, &whole).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextExpandTabs, text);
    const int margin = 4;
    QImage drawn(bounds.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    drawn.setDotsPerMeterX(whole.dotsPerMeterX());
    drawn.setDotsPerMeterY(whole.dotsPerMeterY());
    drawn.fill(ground);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(QRect(QPoint(margin, margin), bounds.size()), Qt::TextExpandTabs, text);
    painter.end();
    const double all = kelvInk(drawn, ground, colour);
    return all > 0 ? kelvInk(rgb, ground, colour) / all : 0;
}

#endif // KELVTEXTINK_H
