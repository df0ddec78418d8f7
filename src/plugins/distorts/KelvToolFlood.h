#ifndef KELVTOOLFLOOD_H
#define KELVTOOLFLOOD_H

#include "KelvFilterTool.h"
#include "KelvHeightMap.h"
#include "KelvRandomTable.h"
#include "KelvToolBlockDivided.h"
#include "KelvToolFloodWidget.h"

#include <QPointer>
#include <QTimer>

#include <optional>


// Floods the picture: the lower part becomes water that reflects the upper part, its
// surface a cloud relief (a 256 x 256 height map drawn on the CPU for an amplitude)
// lit from a light, the reflection blurred over a diffuse angle by random samples.
// While open the preview renders again whenever the event loop is idle, each time
// with new random offsets; the full render goes in square blocks sized for the cost
// of the samples.
class KelvToolFlood : public KelvFilterTool<KelvToolFloodWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    explicit KelvToolFlood(QObject *parent);

    void active(KelvContext *context) override;
    void disActive() override;
    void setToolInfo() override;
    void initParams() override;
    void passTextures() override;
    void passParamsToShader() override;
    void applyEntire(bool replay) override;
    void deserializeParams(QDataStream &stream) override;

    // A new amplitude redraws the cloud and the texture, when there is one, takes it;
    // the same one does nothing.
    void setAmplitude(float value);
    void setOffset(float value) { m_offset = value; }
    void setReflection(float value) { m_reflection = value; }
    void setDistance(float value) { m_distance = value; }
    void setScale(float value) { m_scale = value; }
    void setDiffuse(float value) { m_diffuse = value; }
    void setSampleFactor(int value) { m_sampleFactor = value; }
    void setAngleXY(float value) { m_angleXY = value; }
    void setAngleZ(float value) { m_angleZ = value; }
    void setLuminance(float value) { m_luminance = value; }
    // Draws the cloud for the exponent `a` unless it was the last one drawn.
    void drawGlassCloud(int width, int height, float a);

    // The side of the square blocks of the full render for a diffuse angle (radians)
    // and a number of samples: fewer pixels per block the more the samples spread,
    // always a power of two from 64 to 1024.
    static int blockSizeFor(float diffuse, int sampleFactor);
    // The samples a preview takes: the full render's, scaled by the picture's height
    // over the window's (unscaled without a window height).
    static int previewSampleFactor(int sampleFactor, int pictureHeight, int windowHeight);

    float amplitude() const { return m_amplitude; }
    int sampleFactor() const { return m_sampleFactor; }
    const KelvHeightMap &heightMap() const { return m_map; }
    const KelvRandomTable &randomTable() const { return m_table; }
    QTimer *ditherTimer() const { return m_ditherTimer; }
    // How many clouds have been drawn.
    int drawings() const { return m_drawings; }

public slots:
    // Renders the preview again (new random offsets), unless there is no program.
    void dither();

private:
    void updateBlockSize();

    KelvHeightMap m_map;
    KelvRandomTable m_table;
    QPointer<QTimer> m_ditherTimer;
    std::optional<float> m_drawnExponent;
    int m_drawings = 0;
    float m_amplitude = 0.5f;
    float m_offset = 0.45f;
    float m_reflection = 0.85f;
    float m_distance = 1.0f;
    float m_scale = 1.0f;
    float m_diffuse = 0.0f;
    int m_sampleFactor = 32;
    float m_angleXY = 0.7853981f;
    float m_angleZ = 0.7853981f;
    float m_luminance = 0.5f;
};

#endif // KELVTOOLFLOOD_H
