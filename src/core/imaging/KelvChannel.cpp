#include "KelvChannel.h"

#include "KelvGLTextureLuminance.h"
#include "KelvGLTextureStamps.h"
#include "KelvSafeStream.h"
#include "KelvToolUtil.h"

#include <QIODevice>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr qint32 kMaxChannelSide = 65535;

// A channel starts all 255 and its texture with it, but the texture is only made when
// first needed: a document whose selection or mask is never drawn never holds it in
// video memory. Until then edits not pushed stay out of it, as they would have. The
// caller's binding on the active unit survives the making.
void makeOwedChannelTexture(std::unique_ptr<KelvGLTextureLuminance> &texture, int width, int height,
                            qint64 bytes)
{
    if (texture || width < 1 || height < 1 || !QOpenGLContext::currentContext())
        return;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    std::vector<unsigned char> born(size_t(bytes), 255);
    texture = std::make_unique<KelvGLTextureLuminance>(width, height, born.data(), true);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
}

// The bytes too are made when first asked for (a null buffer stands for all 255): a
// selection or mask that nobody reads or edits holds no host memory either.
void makeOwedChannelBytes(std::unique_ptr<unsigned char[]> &data, qint64 bytes)
{
    if (data)
        return;
    data.reset(new unsigned char[size_t(qMax<qint64>(bytes, 1))]);
    memset(data.get(), 255, size_t(bytes));
}

} // namespace

KelvChannel::KelvChannel(int width, int height, QObject *parent)
    : QObject(parent)
{
    setSize(width, height);
    init();
}

KelvChannel::KelvChannel(KelvChannel *other)
{
    setSize(other->getWidth(), other->getHeight());
    if (!other->m_data)
        return; // still all 255, like this copy
    m_data.reset(new unsigned char[size_t(qMax<qint64>(byteSize(), 1))]);
    memcpy(m_data.get(), other->getData(), size_t(byteSize()));
    initTexture();
}

KelvChannel::~KelvChannel() = default;

void KelvChannel::setSize(int width, int height)
{
    m_width = qMax(0, width);
    m_height = qMax(0, height);
    m_paddedWidth = paddedWidthOf(m_width);
}

KelvGLTextureLuminance *KelvChannel::getEntireTexture()
{
    makeOwedChannelTexture(m_texture, m_width, m_height, byteSize());
    return m_texture.get();
}

unsigned char *KelvChannel::getData()
{
    makeOwedChannelBytes(m_data, byteSize());
    return m_data.get();
}

int KelvChannel::getWidth()
{
    return m_width;
}

int KelvChannel::getHeight()
{
    return m_height;
}

int KelvChannel::getPaddedWidth()
{
    return m_paddedWidth;
}

void KelvChannel::update()
{
    initTexture();
}

void KelvChannel::update(QRect rect)
{
    const QRect r = rect & QRect(0, 0, m_width, m_height);
    if (r.isEmpty())
        return;
    makeOwedChannelBytes(m_data, byteSize());
    makeOwedChannelTexture(m_texture, m_width, m_height, byteSize());
    if (!m_texture)
        return;
    const int left = r.left() / 4 * 4;
    const int length0 = r.right() - left + 1;
    const int length = (length0 + 3) / 4 * 4;
    const int rows = r.height();
    std::vector<unsigned char> temporary(size_t(length) * size_t(rows));
    for (int y = 0; y < rows; ++y)
        memcpy(temporary.data() + size_t(y) * size_t(length),
               m_data.get() + qint64(r.top() + y) * m_paddedWidth + left, size_t(length));

    if (left + length < m_width) {
        QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
        gl->glBindTexture(GL_TEXTURE_2D, m_texture->getHandle());
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, left, r.top(), length, rows, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                            temporary.data());
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        KelvGLTextureStamps::noteWritten(m_texture->getHandle());
        return;
    }
    // The padded row would pass the texture's right edge: copy through a small texture.
    KelvGLTextureLuminance part(length0, rows, temporary.data(), true);
    KelvToolUtil::copyTextureToTexture(m_texture.get(), &part, QRectF(left, r.top(), length0, rows),
                                       QRectF(0, 0, length0, rows));
}

QRectF KelvChannel::getTexCoord(QRectF rect)
{
    return QRectF(float(rect.x() / m_width), float(rect.y() / m_height), float(rect.width() / m_width),
                  float(rect.height() / m_height));
}

void KelvChannel::resize(int width, int height, bool)
{
    release();
    setSize(width, height);
    init();
}

void KelvChannel::invert()
{
    unsigned char *bytes = getData();
    for (qint64 i = 0; bytes && i < byteSize(); ++i)
        bytes[i] = quint8(255 - bytes[i]);
    update();
}

void KelvChannel::release()
{
    m_data.reset();
    m_texture.reset();
}

void KelvChannel::init()
{
    release(); // all 255, made when first needed
}

void KelvChannel::initTexture()
{
    m_texture.reset();
    // Bytes not made yet are all 255: so is the texture, made when first asked for.
    if (m_data)
        m_texture = std::make_unique<KelvGLTextureLuminance>(m_width, m_height, m_data.get(), true);
}

QDataStream &operator<<(QDataStream &stream, KelvChannel *channel)
{
    stream << qint32(channel->getWidth()) << qint32(channel->getHeight());
    stream.writeRawData(reinterpret_cast<const char *>(channel->getData()), int(channel->byteSize()));
    return stream;
}

bool readChannelSize(QDataStream &stream, int &width, int &height)
{
    qint32 w = 0, h = 0;
    stream >> w >> h;
    // The sides are checked before any arithmetic on them: padding a width near the
    // top of int would overflow.
    const bool sidesValid = stream.status() == QDataStream::Ok && w >= 0 && h >= 0 && w <= kMaxChannelSide
                            && h <= kMaxChannelSide;
    const qint64 size = sidesValid ? qint64(KelvChannel::paddedWidthOf(w)) * h : 0;
    if (!sidesValid || size > std::numeric_limits<int>::max() || !KelvSafeStream::fits(stream, size)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool readChannelBytes(QDataStream &stream, KelvChannel *channel)
{
    // The bytes are made (all 255, touched) only once the rows are known to be there.
    if (!KelvSafeStream::readRawInto(stream, channel->byteSize(),
                                     [channel] { return reinterpret_cast<char *>(channel->getData()); }))
        return false;
    channel->update();
    return true;
}

QDataStream &operator>>(QDataStream &stream, KelvChannel *&channel)
{
    channel = nullptr;
    int width = 0, height = 0;
    if (!readChannelSize(stream, width, height))
        return stream;
    auto read = std::make_unique<KelvChannel>(width, height);
    if (readChannelBytes(stream, read.get()))
        channel = read.release();
    return stream;
}
