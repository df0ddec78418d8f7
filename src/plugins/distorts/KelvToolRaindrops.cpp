/*
 * Keeps a height map drawn on the CPU in step with amount and size and hands it to the shader.
 * Setters, reset and loading all go through drawRaindropsCloud(), which skips a pair already
 * drawn, and then uploadIfShown(), which acts only while there is a texture. active() creates the
 * texture and disActive() drops it, while the map itself outlives both.
 */
#include "KelvToolRaindrops.h"

#include "KelvDistortLight.h"
#include "KelvDistortRelief.h"
#include "KelvRaindropRelief.h"

KelvToolRaindrops::KelvToolRaindrops(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/raindrops.glsl_");
    // A level map until the first drawing, matching the initial 128 of m_minimum and m_maximum.
    m_map.fill(128);
    // The panel shows amount and size by hand: a change redraws the map.
    m_params.add("amount", &m_amount, 0.5f).uniform("amount");
    m_params.add("size", &m_size, 0.5f);
    m_params.add("thickness", &m_thickness, 0.5f).uniform("thickness").control("thickness");
    m_params.add("refraction", &m_refraction, 0.5f).uniform("refraction").control("refraction");
    // A scale of 2 reaches the shader as 2 * 2.5 = 5.
    m_params.add("scale", &m_scale, 1.0f).uniform("scale", [](double scale) { return scale * 2.5; }).control("scale");
    KelvDistortLight::declare(m_params, &m_angleXY, &m_angleZ, &m_luminance, KelvDistortLight::kHeightMapAngle);
}

void KelvToolRaindrops::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38C90");
    m_name = QStringLiteral("Rain Drops");
    m_info = tr("Add rain drops");
    m_version = QStringLiteral("1.0");
}

void KelvToolRaindrops::active(KelvContext *context)
{
    if (!m_map.texture())
        m_map.upload();
    KelvFilterTool::active(context);
}

void KelvToolRaindrops::disActive()
{
    m_map.dropTexture();
    KelvFilterTool::disActive();
}

void KelvToolRaindrops::drawRaindropsCloud(int width, int height, float size, float amount)
{
    // Width and height are not compared, so every call has to pass the same ones, as the calls
    // here do with kSize.
    if (m_drawn && size == m_drawnSize && amount == m_drawnAmount)
        return;
    KelvRaindropRelief::draw(m_map.words(), width, height, amount, m_minimum, m_maximum);
    ++m_drawings;
    m_drawn = true;
    m_drawnSize = size;
    m_drawnAmount = amount;
}

void KelvToolRaindrops::uploadIfShown()
{
    if (m_map.texture())
        m_map.upload();
}

void KelvToolRaindrops::setAmount(float value)
{
    m_amount = value;
    drawRaindropsCloud(KelvHeightMap::kSize, KelvHeightMap::kSize, m_size, m_amount);
    uploadIfShown();
}

void KelvToolRaindrops::setSize(float value)
{
    m_size = value;
    drawRaindropsCloud(KelvHeightMap::kSize, KelvHeightMap::kSize, m_size, m_amount);
    uploadIfShown();
}

void KelvToolRaindrops::initParams()
{
    // One setAmount() after the reset covers both defaults, since it draws with m_size as well.
    m_params.reset();
    // The map for the defaults before the panel's refresh renders it.
    setAmount(m_amount);
    if (panel())
        panel()->updateWidget();
}

void KelvToolRaindrops::passTextures()
{
    m_map.bind();
}

void KelvToolRaindrops::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvDistortRelief::upload(*m_program, m_layer, m_minimum, m_maximum, m_angleXY, m_angleZ);
}

void KelvToolRaindrops::deserializeParams(QDataStream &stream)
{
    KelvFilterTool::deserializeParams(stream);
    // Loading does not go through the setters, so the map is brought up to date here.
    drawRaindropsCloud(KelvHeightMap::kSize, KelvHeightMap::kSize, m_size, m_amount);
    uploadIfShown(); // otherwise passTextures() creates the texture from the map
}
