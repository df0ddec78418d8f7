#ifndef KELVTOOLWATERMARKS_H
#define KELVTOOLWATERMARKS_H

#include "KelvFilterTool.h"
#include "KelvHeightMap.h"
#include "KelvToolWatermarksWidget.h"

// Lays water marks over the picture: a 256 x 256 fractal relief drawn on the CPU for a
// chaos (its roughness, 0 to 2) and tiled over the layer at a scale; where the relief
// stands above the water line that the amount sets, the marks refract the picture by
// their slopes, darken towards their rims by the thickness and are lit from a light.
// The relief lives with the tool and is redrawn whenever a render finds it drawn for
// another chaos; its texture exists only while the tool renders.
class KelvToolWatermarks : public KelvFilterTool<KelvToolWatermarksWidget>
{
    Q_OBJECT

public:
    explicit KelvToolWatermarks(QObject *parent);

    void active(KelvContext *context) override;
    void disActive() override;
    void setToolInfo() override;
    void passTextures() override;
    void passParamsToShader() override;
    void preApply() override;
    void preApplyEntire() override;

    void setAmount(float value) { m_params.set(m_amount, value); }
    // Stores the chaos and draws its relief, which an existing texture takes at once.
    void setChaos(float value);
    void setThickness(float value) { m_params.set(m_thickness, value); }
    void setRefraction(float value) { m_params.set(m_refraction, value); }
    void setScale(float value) { m_params.set(m_scale, value); }
    void setAngleXY(float value) { m_params.set(m_angleXY, value); }
    void setAngleZ(float value) { m_params.set(m_angleZ, value); }
    void setLuminance(float value) { m_params.set(m_luminance, value); }
    // Draws the relief unless it already is this chaos's.
    void drawWatermarksCloud(int width, int height, float chaos);

    float chaos() const { return m_chaos; }
    float minimumHeight() const { return m_minimum; }
    float maximumHeight() const { return m_maximum; }
    const KelvHeightMap &heightMap() const { return m_map; }
    // How many reliefs have been drawn.
    int drawings() const { return m_drawings; }

private:
    // The relief of the tool's chaos in the texture before a render.
    void prepareRelief();

    KelvHeightMap m_map;
    float m_amount = 0.5f;
    float m_chaos = 0.5f;
    float m_thickness = 0.5f;
    float m_refraction = 0.5f;
    float m_scale = 1.0f;
    float m_angleXY = 0.7853981f;
    float m_angleZ = 0.7853981f;
    float m_luminance = 0.5f;
    float m_minimum = 128;
    float m_maximum = 128;
    bool m_drawn = false; // the relief is m_drawnChaos's
    float m_drawnChaos = 0;
    bool m_uploaded = false; // the texture holds the relief drawn last
    int m_drawings = 0;
};

#endif // KELVTOOLWATERMARKS_H
