/*
 * Feeds the flood shader a height map holding a random cloud, a table of random words, the
 * picture's size and a light direction. Amplitude is also the cloud's exponent, so setAmplitude(),
 * initParams() and deserializeParams() go through drawGlassCloud() and refresh the texture if it
 * exists. While the tool is active, a timer repeats the preview with new seeds; a full render uses
 * seed 0 and the unscaled sample factor. The block size follows from diffuse and the sample
 * factor.
 */
#include "KelvToolFlood.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvDistortLight.h"
#include "KelvGlassRelief.h"
#include "KelvLightDirection.h"
#include "KelvPictureHost.h"
#include "KelvRandom.h"


#include <algorithm>
#include <cmath>

namespace {

constexpr int kTableUnit = 3;
constexpr int kSmallestBlock = 64;
constexpr int kLargestBlock = 1024;

double degreesOfDiffuse(double radians)
{
    return radians * 180 / 3.1415926;
}

double diffuseOfDegrees(double degrees)
{
    return degrees * 3.1415926 / 180;
}

// The quality combo's items: High, Medium, Low, Very Low.
constexpr int kSampleFactors[] = {256, 128, 32, 12};

// A factor outside the list shows as item 2, Low, matching the 32 that factorOfQuality() returns
// for an index out of range.
double qualityOfFactor(double factor)
{
    const auto *found = std::find(std::begin(kSampleFactors), std::end(kSampleFactors), int(factor));
    return found == std::end(kSampleFactors) ? 2 : double(found - std::begin(kSampleFactors));
}

double factorOfQuality(double index)
{
    const int i = int(index);
    return i >= 0 && i < 4 ? kSampleFactors[i] : 32;
}

} // namespace

KelvToolFlood::KelvToolFlood(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/flood.glsl_");
    m_map.fill(128);
    // The panel shows the amplitude by hand: a change redraws the cloud.
    m_params.add("amplitude", &m_amplitude, 0.5f).uniform("amplitude", [](double a) { return 2 - a; });
    m_params.add("offset", &m_offset, 0.45f).uniform("offset").control("offset");
    m_params.add("reflection", &m_reflection, 0.85f).uniform("reflection").control("reflection");
    m_params.add("distance", &m_distance, 1.0f).uniform("distance").control("distance");
    m_params.add("scale", &m_scale, 1.0f).uniform("scale").control("scale");
    m_params.add("diffuse", &m_diffuse, 0.0f).uniform("diffuse").control("diffuse", degreesOfDiffuse, diffuseOfDegrees);
    // Declared without a uniform because passParamsToShader() sends it itself, scaled to the
    // window in a preview.
    m_params.add("sampleFactor", &m_sampleFactor, 32).control("quality", qualityOfFactor, factorOfQuality);
    KelvDistortLight::declare(m_params, &m_angleXY, &m_angleZ, &m_luminance, KelvDistortLight::kHeightMapAngle);
}

void KelvToolFlood::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38D57");
    m_name = QStringLiteral("Flood");
    m_info = tr("Flood effect");
    m_version = QStringLiteral("1.0");
}

void KelvToolFlood::active(KelvContext *context)
{
    if (!m_map.texture())
        m_map.upload();
    if (!m_table.texture()) {
        m_table.draw();
        m_table.upload();
    }
    KelvFilterTool::active(context);
    // The timer starts only after a successful activation. With an interval of 0 it fires each
    // time the event loop has handled its pending events.
    if (isActive() && !m_ditherTimer) {
        m_ditherTimer = new QTimer(this);
        connect(m_ditherTimer, &QTimer::timeout, this, &KelvToolFlood::dither);
        m_ditherTimer->start(0);
    }
}

void KelvToolFlood::disActive()
{
    m_map.dropTexture();
    m_table.dropTexture();
    delete m_ditherTimer;
    KelvFilterTool::disActive();
}

void KelvToolFlood::dither()
{
    if (!m_program)
        return;
    // Selects the preview branch of passParamsToShader(), which draws a new seed for this pass.
    m_applyingEntire = false;
    actuallyApply();
}

void KelvToolFlood::drawGlassCloud(int width, int height, float a)
{
    // Drawing is skipped while the exponent is unchanged, so the same cloud stays. The size is not
    // part of this check: callers must keep passing the same one, as they do with kSize.
    if (m_drawnExponent && *m_drawnExponent == a)
        return;
    KelvGlassRelief::drawCloud(m_map.words(), width, height, a);
    ++m_drawings;
    m_drawnExponent = a;
}

void KelvToolFlood::setAmplitude(float value)
{
    if (value == m_amplitude)
        return;
    m_amplitude = value;
    drawGlassCloud(KelvHeightMap::kSize, KelvHeightMap::kSize, m_amplitude);
    if (m_map.texture())
        m_map.upload();
}

void KelvToolFlood::initParams()
{
    // The reset comes first so that the cloud is drawn from the default amplitude.
    m_params.reset();
    drawGlassCloud(KelvHeightMap::kSize, KelvHeightMap::kSize, m_amplitude);
    if (m_map.texture())
        m_map.upload();
    if (panel())
        panel()->updateWidget();
}

void KelvToolFlood::passTextures()
{
    m_table.bind(kTableUnit);
    m_map.bind();
}

int KelvToolFlood::blockSizeFor(float diffuse, int sampleFactor)
{
    // At a diffuse of 0.01745, about one degree, and factor 32, this is sqrt(32) * 64, truncated
    // to 362, which ends as a block of 256. A diffuse of 0 takes 1024 and avoids the division.
    const double r = diffuse > 0 ? std::trunc(std::sqrt(sampleFactor * 1.0) * (64 / (diffuse / 0.01745))) : 1024;
    // Stored steps are not clamped: whatever they hold, the blocks stay between the two
    // sizes, so a crafted step can neither stall the render in tiny blocks nor overflow.
    if (!(r >= kSmallestBlock))
        return kSmallestBlock;
    if (r >= kLargestBlock)
        return kLargestBlock;
    // Rounds down to a power of two, here 64 to 512. The added 0.001 keeps an exact power such as
    // 128 from falling to the one below through rounding in the logarithms.
    return 1 << int(std::trunc(std::log(r + 0.001) / std::log(2.0)));
}

int KelvToolFlood::previewSampleFactor(int sampleFactor, int pictureHeight, int windowHeight)
{
    if (windowHeight <= 0)
        return sampleFactor;
    // A picture 2000 high in a window 1000 high turns factor 32 into 64. The 1.0 forces a
    // floating-point division; in integers, 500 / 1000 would give 0.
    const double scaled = pictureHeight * 1.0 / windowHeight * sampleFactor;
    // Clamped while still a double, since converting a value beyond the range of int is undefined.
    return int(std::clamp(std::trunc(scaled), -2147483648.0, 2147483647.0));
}

void KelvToolFlood::updateBlockSize()
{
    const int block = blockSizeFor(m_diffuse, m_sampleFactor);
    setBlockSizeX(block);
    setBlockSizeY(block);
}

void KelvToolFlood::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    m_program->setUniformValue(KelvHeightMap::kUniform, KelvHeightMap::kUnit);
    m_program->setUniformValue("randtable", kTableUnit);
    int pictureHeight = 0;
    if (KelvPictureHost *picture = m_layer ? m_layer->getPictureHost() : nullptr) {
        pictureHeight = picture->getHeight();
        m_program->setUniformValue("width", GLint(picture->getWidth()));
        m_program->setUniformValue("height", GLint(pictureHeight));
    }
    if (m_applyingEntire) {
        m_program->setUniformValue("sample_factor", m_sampleFactor);
        m_program->setUniformValue("randseed", 0);
    } else {
        const KelvCanvas *canvas = m_document ? m_document->getCanvas() : nullptr;
        const int window = canvas ? canvas->getWindowHeight() : 0;
        m_program->setUniformValue("sample_factor", previewSampleFactor(m_sampleFactor, pictureHeight, window));
        m_program->setUniformValue("randseed", KelvRandom::rand());
    }
    // The water's light: the elevation's sine is the picture's vertical axis here.
    const KelvLightDirection light = KelvLightDirection::fromAngles(m_angleXY, m_angleZ);
    m_program->setUniformValue("lightdirx", light.planeX);
    m_program->setUniformValue("lightdiry", light.up);
    m_program->setUniformValue("lightdirz", light.planeY);
    updateBlockSize();
}

void KelvToolFlood::applyEntire(bool replay)
{
    // The blocks are cut before the program's parameters go out.
    updateBlockSize();
    KelvFilterTool::applyEntire(replay);
}

void KelvToolFlood::deserializeParams(QDataStream &stream)
{
    // The base class goes first, because the cloud and the block size below depend on the restored
    // values.
    KelvFilterTool::deserializeParams(stream);
    if (!m_table.texture())
        m_table.draw(); // a step replayed without activation still gets random offsets
    drawGlassCloud(KelvHeightMap::kSize, KelvHeightMap::kSize, m_amplitude);
    if (m_map.texture())
        m_map.upload(); // otherwise passTextures() creates the texture from the map
    updateBlockSize();
}
