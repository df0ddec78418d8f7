/*
 * Keeps a height map in step with shape and roughness and hands it to the glass program as a
 * texture. setShape does the drawing, and setRoughness, initParams and deserializeParams all go
 * through it. The map can be redrawn at any time, but the texture is made in active and dropped in
 * disActive. For a render, passTextures binds the map and passParamsToShader sends its unit, the
 * picture's size and the light.
 */
#include "KelvToolGlass.h"

#include "KelvDistortLight.h"
#include "KelvGlassRelief.h"
#include "KelvPictureHost.h"

KelvToolGlass::KelvToolGlass(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/glass.glsl_");
    // The panel shows shape and roughness by hand: a change redraws the map.
    m_params.add("shape", &m_shape, int(Frosted));
    // No uniform: roughness reaches the program only through the drawn map.
    m_params.add("roughness", &m_roughness, 0.8f);
    m_params.add("refraction", &m_refraction, 0.5f).uniform("refraction").control("refraction");
    m_params.add("scale", &m_scale, 1.0f).uniform("scale").control("scale");
    KelvDistortLight::declare(m_params, &m_angleXY, &m_angleZ, &m_luminance, KelvDistortLight::kHeightMapAngle);
}

void KelvToolGlass::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38C45");
    m_name = QStringLiteral("Glass");
    m_info = tr("Glass distortion style");
    m_version = QStringLiteral("1.0");
}

void KelvToolGlass::active(KelvContext *context)
{
    // Comes before the base class, so that a render started there would find the texture.
    if (!m_map.texture())
        m_map.upload();
    KelvFilterTool::active(context);
}

void KelvToolGlass::disActive()
{
    m_map.dropTexture();
    KelvFilterTool::disActive();
}

void KelvToolGlass::setShape(int shape)
{
    m_shape = shape;
    const int size = KelvHeightMap::kSize;
    switch (shape) {
    case Frosted:
        // Roughness 0 to 10 becomes 2 down to 0; the default 0.8 gives 1.84.
        KelvGlassRelief::drawCloud(m_map.words(), size, size, float(2 - double(m_roughness) / 5));
        break;
    case Squares:
        // Here, as for the circles, 0 to 10 becomes 1 down to 0; 0.8 gives 0.92.
        KelvGlassRelief::drawSquares(m_map.words(), size, size, float(1 - double(m_roughness) / 10));
        break;
    case Circles:
        KelvGlassRelief::drawCircles(m_map.words(), size, size, float(1 - double(m_roughness) / 10));
        break;
    default:
        break;
    }
    // Without a texture the drawing just stays in memory until active uploads it.
    if (m_map.texture())
        m_map.upload();
}

void KelvToolGlass::setRoughness(float roughness)
{
    if (roughness == m_roughness)
        return;
    // Stored first, since setShape reads it for the drawing.
    m_roughness = roughness;
    setShape(m_shape);
}

void KelvToolGlass::initParams()
{
    m_params.reset();
    // The reset goes round the setters, so the map is drawn here, before the panel shows the
    // values and takes the map as current.
    setShape(m_shape);
    if (panel())
        panel()->updateWidget();
}

void KelvToolGlass::passTextures()
{
    m_map.bind();
}

void KelvToolGlass::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    m_program->setUniformValue(KelvHeightMap::kUniform, KelvHeightMap::kUnit);
    // The relief is laid over the layer's own pixels, so a reduced preview shows it as the
    // full render does.
    if (KelvPictureHost *picture = m_layer ? m_layer->getPictureHost() : nullptr) {
        // Without a layer or a picture both sizes are left as they were in the program.
        m_program->setUniformValue("width", GLint(picture->getWidth()));
        m_program->setUniformValue("height", GLint(picture->getHeight()));
    }
    KelvDistortLight::upload(*m_program, m_angleXY, m_angleZ);
}

void KelvToolGlass::deserializeParams(QDataStream &stream)
{
    KelvFilterTool::deserializeParams(stream);
    // The fields are read without their setters, so the map would otherwise still show the old
    // shape and roughness.
    setShape(m_shape);
}
