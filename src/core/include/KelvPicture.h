#ifndef KELVPICTURE_H
#define KELVPICTURE_H

#include "IKelvPicture.h"

#include <QDataStream>

// The byte buffer of IKelvPicture with its texture, made from the bytes at once.
class KELVCORE_EXPORT KelvPicture : public IKelvPicture
{
public:
    KelvPicture(const KelvPicture &other);
    KelvPicture(unsigned width, unsigned height, unsigned depth);
    KelvPicture(const unsigned *bytes, unsigned width, unsigned height, unsigned depth);
    ~KelvPicture() override;

    QImage toQImage() override;
    // Reads the texture back into the bytes, which become the newest side.
    void sync() override;
    void sync(unsigned, unsigned char, unsigned char *) override;
    void updateTexture() override;
    void getHistgram(int *, int) {}

protected:
    unsigned *getRgb24() override;

private:
    void makeTexture();
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvPicture *picture);
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvPicture **picture);

#endif // KELVPICTURE_H
