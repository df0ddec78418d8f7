#ifndef KELVGLTEXTURE_H
#define KELVGLTEXTURE_H

#include "KelvCoreGlobal.h"

#include <QImage>
#include <QtGui/qopengl.h>

// A GL texture name with its size and format; the base of the colour and luminance
// textures. The object owns its name: it is created and deleted with the process's GL
// context current, and never copied.
class KELVCORE_EXPORT KelvGLTexture
{
public:
    KelvGLTexture();
    virtual ~KelvGLTexture();

    virtual void bind() {}
    virtual void unbind() {}
    // True when the texture has no storage it should have: a null source image, a size
    // beyond the GL limits, or video memory that could not be had.
    virtual bool failed() const { return m_failed; }

    unsigned getHandle() const { return m_handle; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    unsigned getFormat() const { return m_format; }
    unsigned getType() const { return m_type; }
    int getSize() const { return m_size; }
    double getActualWidth() const { return m_actualWidth; }
    double getActualHeight() const { return m_actualHeight; }
    void setActualWidth(double width) { m_actualWidth = width; }
    void setActualHeight(double height) { m_actualHeight = height; }
    // A number no other storage of the process ever had: unlike the GL name, which the
    // driver hands out again once deleted, it tells textures apart over time.
    quint64 getSerial() const { return m_serial; }

    // Equal type, byte size, size and format; the GL names are not compared.
    bool operator==(const KelvGLTexture &other) const;
    // When `other` equals this texture, this one deletes its name and takes over the
    // other's; `other` is left without a name (it reports failed), so the name is
    // deleted once.
    void ChangeHandle(KelvGLTexture *other);

    KelvGLTexture(const KelvGLTexture &) = delete;
    KelvGLTexture &operator=(const KelvGLTexture &) = delete;

protected:
    // How one texture kind keeps its texels.
    struct Layout {
        GLint internalFormat;
        GLenum pixelFormat;
        GLenum pixelType;
        int bytesPerTexel;
    };

    // Specifies the storage at a new size and fills it from `data` (may be null), with
    // the answers to short host and video memory; sets the wrap and filter modes and
    // leaves texture 0 bound. Without data, storage that a deleted texture left is
    // cleared unless `clear` is off. Returns false (and sets the failed flag) without
    // storage.
    bool specifyStorage(const Layout &layout, int width, int height, const void *data, bool linear,
                        bool clear = true);
    // Records the size of new storage; false when its byte size is beyond an int.
    bool recordSize(int width, int height, int bytesPerTexel);
    bool hasTexels() const { return !m_failed && m_width > 0 && m_height > 0; }
    // Reads level 0 into `out` from texture unit 0, leaving texture 0 bound.
    void readTexels(GLenum pixelFormat, GLenum pixelType, void *out) const;
    // A new image of the texture's size read as bytes of `pixelFormat`, after the
    // low host memory check; null without storage or without memory for the image.
    QImage readImage(QImage::Format format, GLenum pixelFormat, GLenum pixelType = GL_UNSIGNED_BYTE) const;

    unsigned m_handle = 0;
    bool m_failed = false;
    int m_width = 0;
    int m_height = 0;
    unsigned m_format = GL_BGRA;
    unsigned m_type = GL_UNSIGNED_BYTE;
    int m_size = 0;
    double m_actualWidth = 0;
    double m_actualHeight = 0;
    quint64 m_serial = 0;
};

#endif // KELVGLTEXTURE_H
