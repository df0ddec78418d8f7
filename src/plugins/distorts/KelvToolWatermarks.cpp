/*
 * Keeps a CPU height map in step with the chaos and binds it as a texture for the water mark
 * program. The map's words belong to m_drawnChaos once m_drawn is set, and m_uploaded tells
 * whether the texture holds those same words. Drawing clears m_uploaded; prepareRelief, run on
 * activation and from both apply hooks, brings words and texture up to date.
 */
#include "KelvToolWatermarks.h"

#include "KelvDistortLight.h"
#include "KelvDistortRelief.h"
#include "KelvWatermarkRelief.h"

#include <cstring>

namespace {


// The same chaos, bit for bit (a stored not-a-number included).
bool sameChaos(float a, float b)
{
    // With == a not-a-number would never match itself and would be redrawn each time. The bits are
    // also what seeds the relief, so 0 and -0 rightly count as different.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

KelvToolWatermarks::KelvToolWatermarks(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/watermarks.glsl_");
    // The same flat 128 that m_minimum and m_maximum start with, so the three agree before the
    // first drawing.
    m_map.fill(128);
    // The panel shows the chaos by hand: 1 - chaos / 2.
    m_params.add("amount", &m_amount, 0.5f).uniform("amount").control("amount");
    m_params.add("chaos", &m_chaos, 0.5f);
    m_params.add("thickness", &m_thickness, 0.5f).uniform("thickness").control("thickness");
    m_params.add("refraction", &m_refraction, 0.5f).uniform("refraction").control("refraction");
    m_params.add("scale", &m_scale, 1.0f).uniform("scale").control("scale");
    KelvDistortLight::declare(m_params, &m_angleXY, &m_angleZ, &m_luminance, KelvDistortLight::kHeightMapAngle);
}

void KelvToolWatermarks::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38C80");
    m_name = QStringLiteral("Water Marks");
    m_info = tr("Add Water Marks");
    m_version = QStringLiteral("1.0");
}

void KelvToolWatermarks::active(KelvContext *context)
{
    prepareRelief();
    KelvFilterTool::active(context);
}

void KelvToolWatermarks::disActive()
{
    // Only the texture goes; the words and m_drawn stay, so the next activation uploads without
    // drawing again.
    m_map.dropTexture();
    m_uploaded = false;
    KelvFilterTool::disActive();
}

void KelvToolWatermarks::drawWatermarksCloud(int width, int height, float chaos)
{
    // The size is not compared: the calls in this class pass kSize for both sides.
    if (m_drawn && sameChaos(chaos, m_drawnChaos))
        return;
    KelvWatermarkRelief::draw(m_map.words(), width, height, chaos, m_minimum, m_maximum);
    ++m_drawings;
    m_drawn = true;
    m_drawnChaos = chaos;
    m_uploaded = false;
}

void KelvToolWatermarks::setChaos(float value)
{
    m_chaos = value;
    drawWatermarksCloud(KelvHeightMap::kSize, KelvHeightMap::kSize, m_chaos);
    // With no texture yet, the upload is left to prepareRelief.
    if (m_map.texture() && !m_uploaded) {
        m_map.upload();
        m_uploaded = true;
    }
}

void KelvToolWatermarks::prepareRelief()
{
    drawWatermarksCloud(KelvHeightMap::kSize, KelvHeightMap::kSize, m_chaos);
    if (!m_map.texture() || !m_uploaded) {
        m_map.upload();
        m_uploaded = true;
    }
}

void KelvToolWatermarks::preApply()
{
    KelvFilterTool::preApply();
    prepareRelief();
}

void KelvToolWatermarks::preApplyEntire()
{
    KelvFilterTool::preApplyEntire();
    prepareRelief();
}

void KelvToolWatermarks::passTextures()
{
    m_map.bind();
}

void KelvToolWatermarks::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // The height range is the one found by the last drawing, so the relief has to be drawn before
    // this runs.
    KelvDistortRelief::upload(*m_program, m_layer, m_minimum, m_maximum, m_angleXY, m_angleZ);
}
