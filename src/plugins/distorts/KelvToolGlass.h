#ifndef KELVTOOLGLASS_H
#define KELVTOOLGLASS_H

#include "KelvFilterTool.h"
#include "KelvHeightMap.h"
#include "KelvToolGlassWidget.h"

// Shows the picture through a glass relief: a 256 x 256 height map of one of three
// shapes (a frosted cloud, squares, circular bumps) drawn on the CPU and scaled by a
// roughness, tiled over the layer at a scale; its slopes displace the picture by the
// refraction and are lit from a light. The map lives with the tool, its texture only
// while the tool renders.
class KelvToolGlass : public KelvFilterTool<KelvToolGlassWidget>
{
    Q_OBJECT

public:
    enum Shape { Frosted = 0, Squares = 1, Circles = 2 };

    explicit KelvToolGlass(QObject *parent);

    void active(KelvContext *context) override;
    void disActive() override;
    void setToolInfo() override;
    void initParams() override;
    void passTextures() override;
    void passParamsToShader() override;
    void deserializeParams(QDataStream &stream) override;

    // Stores the shape and draws the map for it (an unknown shape keeps the drawing);
    // the texture, when there is one, takes the drawing at once.
    void setShape(int shape);
    // A new roughness (0 to 10) redraws the shape; the same one does nothing.
    void setRoughness(float roughness);
    void setRefraction(float value) { m_refraction = value; }
    void setScale(float value) { m_scale = value; }
    void setAngleXY(float value) { m_angleXY = value; }
    void setAngleZ(float value) { m_angleZ = value; }
    void setLuminance(float value) { m_luminance = value; }
    int shape() const { return m_shape; }
    float roughness() const { return m_roughness; }
    const KelvHeightMap &heightMap() const { return m_map; }

private:
    KelvHeightMap m_map;
    int m_shape = Frosted;
    float m_roughness = 0.8f;
    float m_refraction = 0.5f;
    float m_scale = 1.0f;
    float m_angleXY = 0.7853981f;
    float m_angleZ = 0.7853981f;
    float m_luminance = 0.5f;
};

#endif // KELVTOOLGLASS_H
