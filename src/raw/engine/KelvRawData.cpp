/*
 * Holds the developed pixels of a raw picture, 16 bits a channel and four channels a pixel,
 * together with the OpenGL textures made from them. Pixels come either from a file through
 * develop() or from a buffer handed to the constructor, and createTexture() uploads them.
 * updateBlurTextures() then makes the smaller blur levels and has them filled. Textures are
 * created and deleted with a context current, so the methods go through glOwner() or the existing
 * raw canvas first and keep the canvas in m_glCanvas.
 */
#include "KelvRawData.h"

#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGpuManager.h"
#include "KelvLog.h"
#include "KelvRawCanvas.h"
#include "KelvRawGaussianBlur.h"
#include "KelvRawPixelPipeline.h"
#include "KelvRawSource.h"
#include "KelvRawToneCurves.h"

#include <QFile>
#include <QOpenGLContext>

#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace {

// Matches the array that the pixel pipeline returns. Each way of getting pixels brings its own
// deleter, because delete[] must see the type the array was created with.
void freeOwnPixels(unsigned short *pixels)
{
    delete[] pixels;
}

// The buffer constructor's pixels came as words.
void freeGivenPixels(unsigned short *pixels)
{
    // Cast back to the type of the original new[]; deleting through the other pointer type would
    // be undefined.
    delete[] reinterpret_cast<uint *>(pixels);
}

// Pixel count of a size, 0 for a size that is not positive.
size_t pixelCount(int width, int height)
{
    // Widened before multiplying, so that large sizes do not overflow int.
    return width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
}

// 16-bit blue, green, red, alpha as 8-bit words of the same order, each channel rounded.
std::vector<uint> toEightBit(const unsigned short *pixels, size_t count)
{
    std::vector<uint> words(count);
    // Adding 32767, just under half the divisor, rounds to nearest: 128 gives 0, 129 gives 1 and
    // 65535 gives 255. The largest sum, 16744192, fits a uint.
    const auto byteOf = [](unsigned short v) { return (uint(v) * 255u + 32767u) / 65535u; };
#pragma omp parallel for schedule(static)
    for (qint64 i = 0; i < qint64(count); ++i) {
        const unsigned short *p = pixels + size_t(i) * 4;
        uchar *out = reinterpret_cast<uchar *>(&words[size_t(i)]);
        out[0] = uchar(byteOf(p[0]));
        out[1] = uchar(byteOf(p[1]));
        out[2] = uchar(byteOf(p[2]));
        out[3] = uchar(byteOf(p[3]));
    }
    return words;
}

} // namespace

// A failed develop() is not reported to the caller; the object then simply has no pixels.
KelvRawData::KelvRawData(const char *path, QString, QString)
    : m_pixels(nullptr, freeOwnPixels)
{
    if (!path || !*path) {
        KelvLog::Instance()->Log("Raw picture: no file to develop\n");
        return;
    }
    develop(QFile::decodeName(path));
}

// Takes ownership of the pixels, which must come from new uint[]. Each pixel fills two words, as
// it has four 16-bit channels.
KelvRawData::KelvRawData(uint *pixels, int width, int height, int *, QObject *parent)
    : QObject(parent)
    , m_pixels(reinterpret_cast<unsigned short *>(pixels), freeGivenPixels)
    , m_width(width)
    , m_height(height)
    , m_fullSize(width, height)
{
}

KelvRawData::~KelvRawData()
{
    // The textures are reset here, while a context is current, rather than left to the member
    // destructors, which run later.
    if (hasGLObjects() && glOwner()) {
        m_texture.reset();
        deleteBlurLevels();
    }
}

// Members change only after every step that can fail, so a failure leaves the object as it was.
bool KelvRawData::develop(const QString &path)
{
    // Must come first, as the tables and curve passed to the pipeline below are read from this
    // class.
    KelvRawToneCurves::init();
    std::unique_ptr<uint16_t[]> pixels;
    KelvRawColorTemp asShot = KelvRawColorTemp::fromTemperature(-1, -1);
    // The block below ends the life of the source and its output buffer as soon as the results are
    // copied out, before the members are set.
    QSize size, fullSize;
    {
        KelvRawSource source;
        if (!source.develop(path))
            return false;
        const KelvRawRgbBuffer *output = source.output();
        pixels = KelvRawPixelPipeline::develop(*output, KelvRawToneCurves::developHighlightTable(),
                                               KelvRawToneCurves::developToneCurve(),
                                               KelvRawToneCurves::developHighlight());
        if (!pixels) {
            KelvLog::Instance()->Log("Raw picture: no memory for %d x %d developed pixels\n", output->width(),
                                     output->height());
            return false;
        }
        size = QSize(output->width(), output->height());
        // The full size differs from the developed size only when the source clipped its output.
        fullSize = source.isOutputClipped() ? source.fullSize() : size;
        asShot = source.asShotWhiteBalance();
    }
    // Ownership moves from the pipeline's pointer to the member, which needs a deleter of its own
    // type.
    m_pixels = std::unique_ptr<unsigned short, PixelDeleter>(pixels.release(), freeOwnPixels);
    m_width = size.width();
    m_height = size.height();
    m_fullSize = fullSize;
    m_temperature = wholeTemperature(asShot.temperature);
    m_green = wholeGreen(asShot.green);
    m_loaded = true;
    return true;
}

int KelvRawData::wholeTemperature(double temperature)
{
    // Converting NaN, infinity or a value beyond int is undefined in C++, so these are caught
    // first. Other values lose their fraction: 5499.7 becomes 5499.
    if (!std::isfinite(temperature) || std::abs(temperature) > double(std::numeric_limits<int>::max()))
        return kUnknownTemperature;
    return int(temperature);
}

int KelvRawData::wholeGreen(double green)
{
    if (!std::isfinite(green) || std::abs(green) > double(std::numeric_limits<int>::max()))
        return kUnknownGreen;
    const int whole = int(green);
    // The result is at least 1 for a finite green within int range: 2.7 becomes 2, while 0.4 would
    // be cut to 0 and becomes 1.
    return whole <= 0 ? 1 : whole;
}

bool KelvRawData::isIntelGpu()
{
    return KelvGpuManager::getInstance()->vendorIs(QStringLiteral("Intel"));
}

// The length in pixels that the longer side of a blur level may reach. Intel and unlisted vendors
// get the smaller one.
int KelvRawData::blurTargetSide()
{
    const KelvGpuManager *gpu = KelvGpuManager::getInstance();
    for (const char *vendor : {"NVIDIA", "AMD", "ATI"}) {
        if (gpu->vendorIs(QLatin1String(vendor)))
            return 2048;
    }
    return 1024;
}

bool KelvRawData::hasGLObjects() const
{
    if (m_texture)
        return true;
    for (const auto &level : m_blurTextures) {
        if (level)
            return true;
    }
    return false;
}

// Makes the canvas of the textures current and returns it. On null the textures have been passed
// to forgetGLObjects(), so callers must test their pointers after this call, not before.
KelvRawCanvas *KelvRawData::glOwner()
{
    KelvRawCanvas *canvas = m_glCanvas.data();
    if (!canvas || !canvas->makeCurrent()) {
        forgetGLObjects();
        return nullptr;
    }
    return canvas;
}

void KelvRawData::forgetGLObjects()
{
    if (!hasGLObjects())
        return;
    // The canvas is gone but the textures live in the process's context, which outlives it:
    // they are deleted there.
    if (!KelvGLContext::getInstance()->makeCurrent())
        return;
    m_texture.reset();
    deleteBlurLevels();
}

// The only place that should change a level: m_blurView holds plain pointers to the owned textures
// and would dangle if the two were not updated together. Replacing a level deletes the old one, so
// a context must be current.
void KelvRawData::setBlurLevel(int index, std::unique_ptr<KelvGLTexture2D> level)
{
    m_blurTextures[index] = std::move(level);
    m_blurView[index] = m_blurTextures[index].get();
}

void KelvRawData::deleteBlurLevels()
{
    for (int i = 0; i < kBlurLevelCount; ++i)
        setBlurLevel(i, nullptr);
}

bool KelvRawData::createTexture()
{
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    if (!canvas || !canvas->makeCurrent()) {
        KelvLog::Instance()->Log("Raw picture: no raw canvas for its texture\n");
        return false;
    }
    if (m_glCanvas != canvas)
        forgetGLObjects(); // made on a canvas that is gone
    m_glCanvas = canvas;
    // Dropping the old texture first avoids holding two at once, and means that any later failure
    // leaves no texture.
    m_texture.reset();
    KelvGLContext::clearErrors();
    const size_t count = pixelCount(m_width, m_height);
    std::unique_ptr<KelvGLTexture2D> texture;
    // Intel GPUs get an 8-bit BGRA copy, others the 16-bit pixels directly. Without pixels both
    // pass null for the data.
    if (isIntelGpu()) {
        std::vector<uint> words;
        if (m_pixels && count) {
            try {
                words = toEightBit(m_pixels.get(), count);
            } catch (const std::bad_alloc &) {
                KelvLog::Instance()->Log("Raw picture: no memory for an 8-bit copy of %d x %d pixels\n", m_width,
                                         m_height);
                return false;
            }
        }
        texture = std::make_unique<KelvGLTexture2D>(m_width, m_height, words.empty() ? nullptr : words.data(),
                                                    GL_BGRA, true);
    } else {
        texture = std::make_unique<KelvGLTexture2D>(m_width, m_height, reinterpret_cast<uint *>(m_pixels.get()),
                                                    GL_RGBA16, true);
    }
    KelvGLContext::clearErrors();
    if (texture->failed()) {
        KelvLog::Instance()->Log("Raw picture: no texture of %d x %d\n", m_width, m_height);
        return false;
    }
    m_texture = std::move(texture);
    return true;
}

void KelvRawData::setTexture(KelvGLTexture2D *texture)
{
    // Ownership is taken at once. The old texture is deleted by the move further down, so the
    // context is made current before it.
    std::unique_ptr<KelvGLTexture2D> given(texture);
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    if (m_glCanvas != canvas)
        forgetGLObjects();
    else if (canvas)
        canvas->makeCurrent();
    m_texture = std::move(given);
    m_glCanvas = canvas;
}

void KelvRawData::releaseTexture()
{
    if (m_texture && glOwner())
        m_texture.reset();
}

void KelvRawData::updateBlurTextures()
{
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    // The order matters: glOwner() makes the canvas current and may drop the texture, so m_texture
    // is tested last.
    if (!canvas || canvas != glOwner() || !m_texture)
        return;
    if (!m_blurLevelsMade)
        makeBlurLevels(canvas);
    if (KelvRawGaussianBlur *blur = KelvRawGaussianBlur::getInstance(canvas))
        blur->blur(this);
}

void KelvRawData::makeBlurLevels(KelvRawCanvas *canvas)
{
    const int width = m_texture->getWidth();
    const int height = m_texture->getHeight();
    if (width < 1 || height < 1)
        return;
    const int target = blurTargetSide();
    // Picks the longer side, since the larger quotient belongs to the shorter one. A 4096 x 3072
    // picture with a target of 2048 gets the scale 0.5 and levels of 2048 x 1536; smaller pictures
    // are not enlarged.
    const int side = double(target) / height > double(target) / width ? width : height;
    m_blurScale = float(double(target) / side);
    if (m_blurScale > 1.0f)
        m_blurScale = 1.0f;
    // Very narrow pictures would be cut to 0 here: 8192 x 2 at a scale of 0.25 gives a height of
    // 0.5, raised to 1.
    const int levelWidth = qMax(1, int(double(width) * double(m_blurScale)));
    const int levelHeight = qMax(1, int(double(height) * double(m_blurScale)));
    const unsigned format = isIntelGpu() ? GL_BGRA : GL_RGBA16;
    for (int i = 0; i < kBlurLevelCount; ++i)
        setBlurLevel(i, std::make_unique<KelvGLTexture2D>(levelWidth, levelHeight, format, true));
    // Set only at the end, so a texture without a size does not count as done.
    m_blurLevelsMade = true;
    m_glCanvas = canvas;
}

void KelvRawData::releaseBlurTextures()
{
    // Testing for objects first avoids switching contexts when there is nothing to delete.
    if (hasGLObjects() && glOwner())
        deleteBlurLevels();
}
