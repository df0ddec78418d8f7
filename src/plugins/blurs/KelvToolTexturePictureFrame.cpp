#include "KelvToolTexturePictureFrame.h"

#include "GLExtensionFunctions.h"
#include "KelvGLContext.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"

#include <QDataStream>
#include <QIODevice>
#include <QOpenGLShaderProgram>
#include <QtEndian>

namespace {

// The image stream format: a marker (0 for a null image) and then a PNG file, whose
// header chunk gives the size: 8 bytes of signature, the chunk's length and type, width
// and height.
constexpr int kPngSizeEnd = 4 + 8 + 8 + 8;
const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

} // namespace

KelvToolTexturePictureFrame::KelvToolTexturePictureFrame(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/texturepictureframe.glsl_");
    m_presetsEnabled = false;
    // The panel's spins give the borders by hand; activations keep them.
    m_params.add("borders", &m_borders, QVector4D(0, 0, 0, 0)).uniform("borders");
    m_params.custom(
        "texture", [this](QDataStream &stream) { stream << m_texture; },
        [this](QDataStream &stream) {
            QImage texture;
            m_refused = !readTexture(stream, texture);
            if (!m_refused)
                m_texture = texture;
        });
    m_params.add("tiled", &m_tiled, false).uniform("tiled");
}

KelvToolTexturePictureFrame::~KelvToolTexturePictureFrame()
{
    releaseFrameTexture();
}

void KelvToolTexturePictureFrame::disActive()
{
    releaseFrameTexture();
    KelvFilterTool::disActive();
}

void KelvToolTexturePictureFrame::releaseFrameTexture()
{
    if (!m_gpuTexture)
        return;
    KelvGLContext::getInstance()->makeCurrent();
    m_gpuTexture.reset();
    m_gpuTextureKey = 0;
}

void KelvToolTexturePictureFrame::setToolInfo()
{
    m_GUID = QStringLiteral("753A8C90-1851-4829-991C-49C4508D3FQ4");
    m_name = QStringLiteral("Textured Picture Frame");
    m_info = tr("Textured Picture Frame");
    m_version = QStringLiteral("1.0");
}

void KelvToolTexturePictureFrame::initParams()
{
    // A new start renders what the frame holds, whatever a refused record left.
    m_refused = false;
}

void KelvToolTexturePictureFrame::applyEntire(bool replay)
{
    if (m_refused)
        return;
    KelvFilterTool::applyEntire(replay);
}

bool KelvToolTexturePictureFrame::readTexture(QDataStream &stream, QImage &texture)
{
    QIODevice *device = stream.device();
    const QByteArray head = device ? device->peek(kPngSizeEnd) : QByteArray();
    if (head.size() >= 4 && qFromBigEndian<qint32>(head.constData()) == 0) {
        stream >> texture; // a null image: the frame shows no texture
        return stream.status() == QDataStream::Ok;
    }
    bool refused = head.size() < kPngSizeEnd || !head.mid(4, 8).startsWith(QByteArray(kPngSignature, 8))
                   || head.mid(16, 4) != "IHDR";
    QSize size;
    if (!refused) {
        size = QSize(int(qFromBigEndian<quint32>(head.constData() + 20) & 0x7fffffff),
                     int(qFromBigEndian<quint32>(head.constData() + 24) & 0x7fffffff));
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        refused = KelvPictureReader::isOverLimits(size, settings->getImageLimitSize(),
                                                  qint64(settings->getImageLimitPixel()) << 20);
    }
    if (!refused) {
        stream >> texture;
        refused = texture.isNull() || stream.status() != QDataStream::Ok;
    }
    if (refused) {
        const QString text = size.isValid() && !size.isEmpty()
                                 ? tr("The frame texture of %1 x %2 pixels is too large.").arg(size.width()).arg(size.height())
                                 : tr("The frame texture is not a picture.");
        KelvMessageSink::warning(tr("Error"), text);
    }
    return !refused;
}

void KelvToolTexturePictureFrame::deserializeParams(QDataStream &stream)
{
    const QVector4D borders = m_borders;
    const QImage texture = m_texture;
    const bool tiled = m_tiled;
    m_refused = false;
    KelvFilterTool::deserializeParams(stream);
    if (!m_refused && stream.status() == QDataStream::Ok)
        return;
    // Nothing of a refused record is kept.
    m_borders = borders;
    m_texture = texture;
    m_tiled = tiled;
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
}

KelvGLTexture2D *KelvToolTexturePictureFrame::frameTexture()
{
    const qint64 key = m_texture.isNull() ? 0 : m_texture.cacheKey();
    if (m_gpuTexture && key == m_gpuTextureKey)
        return m_gpuTexture.get();
    m_gpuTextureKey = key;
    if (!m_texture.isNull()) {
        m_gpuTexture = std::make_unique<KelvGLTexture2D>(m_texture.convertToFormat(QImage::Format_ARGB32), GL_RGBA8, true);
        if (!m_gpuTexture->failed())
            return m_gpuTexture.get();
    }
    // No texture (or one the GPU could not hold) frames with a clear one: the picture
    // shows through.
    QImage clear(1, 1, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    m_gpuTexture = std::make_unique<KelvGLTexture2D>(clear, GL_RGBA8, true);
    return m_gpuTexture.get();
}

void KelvToolTexturePictureFrame::passTextures()
{
    KelvFilterTool::passTextures();
    // Unit 2 first: making the texture binds it, which must not take the place of the
    // picture or the selection.
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, frameTexture()->getHandle());
    gl.glActiveTexture(GL_TEXTURE0);
}

void KelvToolTexturePictureFrame::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    m_program->setUniformValue("frameTexture", 2);
    if (KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr) {
        m_program->setUniformValue("width", float(host->getWidth()));
        m_program->setUniformValue("height", float(host->getHeight()));
    }
}
