#ifndef KELVTOOLTEXTUREPICTUREFRAME_H
#define KELVTOOLTEXTUREPICTUREFRAME_H

#include "KelvFilterTool.h"
#include "KelvGLTexture2D.h"
#include "KelvToolTexturePictureFrameWidget.h"

#include <QImage>
#include <QVector4D>

#include <memory>

// Frames the picture with a texture: borders (left, top, right, bottom) in pixels, each
// side filled from the frame texture, stretched as a whole frame or, when tiled, repeated
// along the sides (see KelvFrameTextures). Without a texture the picture stays as it is.
// The texture goes to the program on unit 2; a stored one over the picture size limits
// is refused with a message and nothing it came with is taken.
class KelvToolTexturePictureFrame : public KelvFilterTool<KelvToolTexturePictureFrameWidget>
{
    Q_OBJECT

public:
    explicit KelvToolTexturePictureFrame(QObject *parent);
    ~KelvToolTexturePictureFrame() override;

    // Sets nothing: the frame keeps what it had.
    void initParams() override;
    // Renders nothing after a refused record: a replay of it leaves the picture.
    void applyEntire(bool replay) override;
    // Also lets the texture go from the GPU.
    void disActive() override;
    void setToolInfo() override;
    void passTextures() override;
    void passParamsToShader() override;
    void deserializeParams(QDataStream &stream) override;

    void setBorders(const QVector4D &borders) { m_borders = borders; }
    void setTexture(const QImage &texture) { m_texture = texture; }
    void setTiled(bool tiled) { m_tiled = tiled; }
    QVector4D borders() const { return m_borders; }
    QImage texture() const { return m_texture; }
    bool tiled() const { return m_tiled; }

private:
    // Reads the stored texture; false (and a message) for one that is not a picture or
    // is over the size limits, before it is decoded.
    bool readTexture(QDataStream &stream, QImage &texture);
    // The texture on the GPU, made again when the image changed.
    KelvGLTexture2D *frameTexture();
    void releaseFrameTexture();

    QVector4D m_borders{0, 0, 0, 0};
    QImage m_texture;
    bool m_tiled = false;
    bool m_refused = false; // the last record read was refused
    std::unique_ptr<KelvGLTexture2D> m_gpuTexture;
    qint64 m_gpuTextureKey = 0;
};

#endif // KELVTOOLTEXTUREPICTUREFRAME_H
