#ifndef KELVCHANNEL_H
#define KELVCHANNEL_H

#include "KelvCoreGlobal.h"

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <memory>

class KelvGLTextureLuminance;

// An 8-bit single-channel image held twice: host bytes (rows padded to a multiple of
// 4, GL's default alignment) and a luminance texture. 255 is opaque or selected. Code
// that edits the bytes pushes the changed rectangle to the texture with update(QRect).
class KELVCORE_EXPORT KelvChannel : public QObject
{
    Q_OBJECT

public:
    KelvChannel(int width, int height, QObject *parent = nullptr);
    // A parentless copy of another channel's bytes.
    explicit KelvChannel(KelvChannel *other);
    ~KelvChannel() override;

    virtual KelvGLTextureLuminance *getEntireTexture();
    virtual unsigned char *getData();
    virtual void update();
    virtual void update(QRect rect);
    virtual QRectF getTexCoord(QRectF rect);
    virtual int getWidth();
    virtual int getHeight();
    virtual int getPaddedWidth();
    // Discards the content: the channel is all 255 at the new size.
    virtual void resize(int width, int height, bool keep);
    // 255 − value for every byte, padding included.
    virtual void invert();

    // Geometry a channel does not take part in.
    void flip(bool) {}
    void clip(QRect) {}
    void rotate(int) {}
    void applyRotation() {}
    void applyAffine(QPolygonF) {}
    void tesselateAffine(QPolygonF, QList<QPointF>, QList<QPointF>) {}
    void resize(double, double) {}

    static int paddedWidthOf(int width) { return width % 4 == 0 ? width : width / 4 * 4 + 4; }
    qint64 byteSize() const { return qint64(m_paddedWidth) * m_height; }

protected:
    virtual void release();
    virtual void init();
    virtual void initTexture();

    void setSize(int width, int height);

    std::unique_ptr<unsigned char[]> m_data;
    int m_paddedWidth = 0;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<KelvGLTextureLuminance> m_texture;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvChannel *channel);
// Refuses sizes the stream cannot hold before allocating: the stream's status is set
// and channel stays null.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvChannel *&channel);

// Reads the channel stream's size and checks that the bytes are there; false with the
// stream's status set otherwise. Shared by the readers of every channel kind.
KELVCORE_EXPORT bool readChannelSize(QDataStream &stream, int &width, int &height);
// Reads the padded rows into a channel of the read size and rebuilds its texture.
KELVCORE_EXPORT bool readChannelBytes(QDataStream &stream, KelvChannel *channel);

#endif // KELVCHANNEL_H
