/*
 * Holds one picture as a byte array and as a texture, both owned by the object, so the raw
 * pointers it hands out must not outlive it. Derived classes supply sync and updateTexture. The
 * getters and setIsDataIdentical only read or write fields and move no pixels.
 */
#ifndef IKELVPICTURE_H
#define IKELVPICTURE_H

#include "KelvCoreGlobal.h"

#include <QImage>

#include <memory>

class KelvGLTexture2D;

// The older picture interface: a byte buffer with a texture of its own. Kept with its
// stream form for compatibility; new code uses KelvPictureHost.
class KELVCORE_EXPORT IKelvPicture
{
public:
    enum PictureDepth { Depth8 = 4 };
    enum DataSpace { Bytes = 0, Texture = 1 };

    // Declared explicitly because the unique_ptr members rule out a default copy.
    IKelvPicture(const IKelvPicture &other);
    IKelvPicture(unsigned width, unsigned height, PictureDepth depth);
    IKelvPicture(const unsigned char *bytes, unsigned width, unsigned height, PictureDepth depth);
    IKelvPicture &operator=(const IKelvPicture &) = delete;

    // Defined out of line: KelvGLTexture2D is only forward-declared here, and unique_ptr needs the
    // complete type to delete m_texture.
    virtual ~IKelvPicture();
    virtual QImage toQImage() = 0;
    virtual void sync(unsigned, unsigned char, unsigned char *) = 0;
    virtual void sync() = 0;
    virtual void updateTexture() = 0;

    // Width and height are unsigned, so a difference that would be negative wraps to a huge value.
    unsigned getWidth() const { return m_width; }
    unsigned getHeight() const { return m_height; }
    KelvGLTexture2D *getTexture() const { return m_texture.get(); }
    DataSpace getLastestModified() const { return m_dataSpace; }
    bool getIsDataIdentical() const { return m_dataIdentical; }
    void setIsDataIdentical(bool identical) { m_dataIdentical = identical; }
    PictureDepth getDepth() const { return m_depth; }
    qint64 getLength() const { return m_length; }
    unsigned char *getBytes() const { return m_bytes.get(); }

protected:
    virtual unsigned *getRgb24() = 0;

    unsigned m_width = 0;
    unsigned m_height = 0;
    std::unique_ptr<unsigned char[]> m_bytes;
    qint64 m_length = 0;
    PictureDepth m_depth = Depth8;
    std::unique_ptr<KelvGLTexture2D> m_texture;
    DataSpace m_dataSpace = Bytes;
    bool m_dataIdentical = false;
};

#endif // IKELVPICTURE_H
