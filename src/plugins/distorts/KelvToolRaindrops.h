#ifndef KELVTOOLRAINDROPS_H
#define KELVTOOLRAINDROPS_H

#include "KelvFilterTool.h"
#include "KelvHeightMap.h"
#include "KelvToolRaindropsWidget.h"

// Lays streaks of water drops over the picture: a 256 x 256 height map of streaks drawn
// on the CPU for an amount (and size), tiled over the layer at a scale; the drops
// refract the picture by their slopes, thickened by the thickness, and are lit from a
// light. The map lives with the tool, its texture only while the tool renders.
class KelvToolRaindrops : public KelvFilterTool<KelvToolRaindropsWidget>
{
    Q_OBJECT

public:
    explicit KelvToolRaindrops(QObject *parent);

    void active(KelvContext *context) override;
    void disActive() override;
    void setToolInfo() override;
    void initParams() override;
    void passTextures() override;
    void passParamsToShader() override;
    void deserializeParams(QDataStream &stream) override;

    // Each stores its value and draws the map for the new (size, amount) pair; the
    // texture, when there is one, takes the map even when the pair was already drawn.
    void setAmount(float value);
    void setSize(float value);
    void setThickness(float value) { m_thickness = value; }
    void setRefraction(float value) { m_refraction = value; }
    void setScale(float value) { m_scale = value; }
    void setAngleXY(float value) { m_angleXY = value; }
    void setAngleZ(float value) { m_angleZ = value; }
    void setLuminance(float value) { m_luminance = value; }
    // Draws the map unless it already shows this (size, amount) pair.
    void drawRaindropsCloud(int width, int height, float size, float amount);

    float amount() const { return m_amount; }
    float size() const { return m_size; }
    float minimumHeight() const { return m_minimum; }
    float maximumHeight() const { return m_maximum; }
    const KelvHeightMap &heightMap() const { return m_map; }
    // How many drawings the map has seen.
    int drawings() const { return m_drawings; }

private:
    void uploadIfShown();

    KelvHeightMap m_map;
    float m_amount = 0.5f;
    float m_size = 0.5f;
    float m_thickness = 0.5f;
    float m_refraction = 0.5f;
    float m_scale = 1.0f;
    float m_angleXY = 0.7853981f;
    float m_angleZ = 0.7853981f;
    float m_luminance = 0.5f;
    float m_minimum = 128;
    float m_maximum = 128;
    bool m_drawn = false; // the pair below is the map's
    float m_drawnSize = 0;
    float m_drawnAmount = 0;
    int m_drawings = 0;
};

#endif // KELVTOOLRAINDROPS_H
