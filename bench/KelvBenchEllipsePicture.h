#ifndef KELVBENCHELLIPSEPICTURE_H
#define KELVBENCHELLIPSEPICTURE_H

#include <QImage>

// A photo-like picture: a shaded backdrop with a large ellipse of another hue, both with
// sensor-like noise of a few levels, so that region tools find many small regions and
// a colour tolerance of a few dozen levels grows the ellipse.
inline QImage kelvBenchEllipsePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            const int noise = int((state >> 16) % 13) - 6;
            const double ex = (x - width / 2.0) / (width * 0.3);
            const double ey = (y - height / 2.0) / (height * 0.35);
            const bool inside = ex * ex + ey * ey < 1.0;
            const int shade = 60 + (x + y) * 80 / (width + height);
            const int r = inside ? 200 + noise : shade + noise;
            const int g = inside ? 120 + noise : shade + 20 + noise;
            const int b = inside ? 60 + noise : shade + 40 + noise;
            row[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    return image;
}

#endif // KELVBENCHELLIPSEPICTURE_H
