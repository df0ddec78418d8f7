#ifndef KELVTOOLMOSAIC_H
#define KELVTOOLMOSAIC_H

#include "KelvFilterTool.h"
#include "KelvToolMosaicWidget.h"

// Divides the layer into square cells of a size in pixels (1 to 100), each of one
// colour; the program receives the size as fractions of the picture's width and height.
class KelvToolMosaic : public KelvFilterTool<KelvToolMosaicWidget>
{
    Q_OBJECT

public:
    explicit KelvToolMosaic(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setRadius(float radius) { m_radius = radius; }
    float radius() const { return m_radius; }

private:
    float m_radius = 5.0f;
};

#endif // KELVTOOLMOSAIC_H
