#ifndef KELVFRAMETEXTURES_H
#define KELVFRAMETEXTURES_H

#include <QImage>
#include <QString>
#include <QVector>

// The frame textures the textured picture frame offers, drawn when first asked for.
// A stretched texture is a whole frame: its outer quarter on each side is the frame's
// side, stretched along the picture's sides, its corners stay corners. A tiled texture
// is a square seamless piece of a side, repeated along each side in squares as thick as
// that side, its top row outermost.
class KelvFrameTextures
{
public:
    struct Texture {
        QString name;
        QImage image;
    };

    static const QVector<Texture> &stretched();
    static const QVector<Texture> &tiled();
};

#endif // KELVFRAMETEXTURES_H
