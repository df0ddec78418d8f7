#ifndef KELVRAWDATA_H
#define KELVRAWDATA_H

#include "KelvRawGlobal.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class KelvGLTexture2D;
class KelvRawCanvas;

// One camera-raw picture developed on the CPU, as the raw develop dialog works with it:
// 16-bit pixels in sRGB encoding (blue, green, red, alpha; alpha 65535; rows of width
// pixels without padding, the top row first), its size, the shot's white balance as a
// whole colour temperature and green, the source texture on the raw canvas and four
// reduced, increasingly blurred copies of it, the blur levels.
//
// The file constructor develops on the calling thread and makes no GL call; the GL
// operations run on the GUI thread in the raw canvas's context. Every GL object belongs to
// the canvas that was there when it was made: once that canvas is gone the objects are
// dropped without touching any other context, so a picture can be deleted at any time.
class KELVRAW_EXPORT KelvRawData : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBlurLevelCount = 4;
    // The white balance of a picture that was not developed from a file.
    static constexpr int kUnknownTemperature = 10000;
    static constexpr int kUnknownGreen = 1;

    // Develops the raw file at `path` (the system's 8-bit encoding). The demosaic method
    // and input profile names are accepted and not consulted. A file that cannot be
    // developed leaves no pixels, not loaded, and the white balance unknown.
    KelvRawData(const char *path, QString demosaicMethod, QString inputProfile);
    // Takes ownership of `pixels` (width x height pixels as above, allocated with new[];
    // may be null). Not loaded, white balance unknown. The histogram is not consulted.
    KelvRawData(uint *pixels, int width, int height, int *histogram, QObject *parent);
    ~KelvRawData() override;

    bool isLoaded() const { return m_loaded; }
    unsigned short *getData() const { return m_pixels.get(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // The size the file's picture has; larger than the pixels' when the image size limit
    // kept only its top-left part.
    QSize getFullSize() const { return m_fullSize; }
    bool isCut() const { return m_fullSize != QSize(m_width, m_height); }
    double getTemperature() const { return m_temperature; }
    double getGreen() const { return m_green; }

    KelvGLTexture2D *getTexture() const { return m_texture.get(); }
    int getBlurLevelCount() const { return kBlurLevelCount; }
    KelvGLTexture2D *const *getBlurTextures() const { return m_blurView; }
    float getBlurScale() const { return m_blurScale; }
    bool areBlurLevelsMade() const { return m_blurLevelsMade; }

    // Builds the source texture from the pixels on the raw canvas, replacing the old one:
    // 16 bits a channel, 8 on an Intel GPU. False, without a texture, when there is no raw
    // canvas or the texture cannot be made.
    bool createTexture();
    // Deletes the source texture and takes ownership of `texture`, made on the raw canvas.
    void setTexture(KelvGLTexture2D *texture);
    void releaseTexture();
    // Makes the four blur levels the first time (on the raw canvas, sized to the blur
    // scale), then fills them from the source texture. Nothing without a raw canvas or a
    // source texture; once released, the levels are not made again.
    void updateBlurTextures();
    void releaseBlurTextures();

    // The as-shot white balance as stored: truncated toward zero, a green of 0 or less
    // taken as 1.
    static int wholeTemperature(double temperature);
    static int wholeGreen(double green);
    // The longer side of the blur levels on this GPU: 2048 on NVIDIA, AMD and ATI, else 1024.
    static int blurTargetSide();
    static bool isIntelGpu();

    KelvRawData(const KelvRawData &) = delete;
    KelvRawData &operator=(const KelvRawData &) = delete;

private:
    using PixelDeleter = void (*)(unsigned short *);

    bool develop(const QString &path);
    void makeBlurLevels(KelvRawCanvas *canvas);
    // The canvas the GL objects were made for, with the GL context current; null, and the
    // objects deleted, once that canvas is gone.
    KelvRawCanvas *glOwner();
    bool hasGLObjects() const;
    void forgetGLObjects();
    void deleteBlurLevels();
    void setBlurLevel(int index, std::unique_ptr<KelvGLTexture2D> level);

    std::unique_ptr<unsigned short, PixelDeleter> m_pixels;
    int m_width = 0;
    int m_height = 0;
    QSize m_fullSize{0, 0};
    std::unique_ptr<KelvGLTexture2D> m_texture;
    std::unique_ptr<KelvGLTexture2D> m_blurTextures[kBlurLevelCount];
    // The levels as the plain pointers callers read, kept equal to m_blurTextures.
    KelvGLTexture2D *m_blurView[kBlurLevelCount] = {};
    bool m_blurLevelsMade = false;
    float m_blurScale = 1.0f;
    int m_temperature = kUnknownTemperature;
    int m_green = kUnknownGreen;
    bool m_loaded = false;
    QPointer<KelvRawCanvas> m_glCanvas;
};

#endif // KELVRAWDATA_H
