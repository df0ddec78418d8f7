#ifndef KELVTOOLSTAINEDGLASS_H
#define KELVTOOLSTAINEDGLASS_H

#include "KelvFilterTool.h"
#include "KelvToolStainedGlassWidget.h"

#include <QColor>

// Turns the layer into glass cells of a unit size in pixels with borders of a thickness
// (in % of a cell) and colour, laid over the picture with an alpha (0 to 100 %).
class KelvToolStainedGlass : public KelvFilterTool<KelvToolStainedGlassWidget>
{
    Q_OBJECT

public:
    explicit KelvToolStainedGlass(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setRadius(float radius) { m_radius = radius; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    void setBorderThickness(float thickness) { m_borderThickness = thickness; }
    void setBorderColor(QColor color) { m_borderColor = color; }
    float radius() const { return m_radius; }
    float alpha() const { return m_alpha; }
    float borderThickness() const { return m_borderThickness; }
    QColor borderColor() const { return m_borderColor; }

private:
    float m_radius = 5.0f;
    float m_alpha = 100.0f;
    float m_borderThickness = 15.0f;
    QColor m_borderColor; // invalid until the first activation
};

#endif // KELVTOOLSTAINEDGLASS_H
