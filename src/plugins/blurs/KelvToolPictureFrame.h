#ifndef KELVTOOLPICTUREFRAME_H
#define KELVTOOLPICTUREFRAME_H

#include "KelvFilterTool.h"
#include "KelvToolPictureFrameWidget.h"

#include <QColor>

// Draws a classical frame into the picture: from the outside in an outer edge line, the
// border and an inner edge line, each of its own width (in thousandths of the picture's
// width, the same number of pixels on every side) and colour, optionally in relief lit
// from an angle. The relief flag holds the panel's check box state: 0 off, 2 on.
class KelvToolPictureFrame : public KelvFilterTool<KelvToolPictureFrameWidget>
{
    Q_OBJECT

public:
    explicit KelvToolPictureFrame(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setLightAngle(float angle) { m_lightAngle = angle; }
    void setBorder(float border) { m_border = border; }
    void setInnerEdge(float width) { m_innerEdge = width; }
    void setOuterEdge(float width) { m_outerEdge = width; }
    void setStereoeffect(int state) { m_stereoeffect = state; }
    void setBorderColor(QColor color) { m_borderColor = color; }
    void setInnerEdgeColor(QColor color) { m_innerEdgeColor = color; }
    void setOuterEdgeColor(QColor color) { m_outerEdgeColor = color; }

    float lightAngle() const { return m_lightAngle; }
    float border() const { return m_border; }
    float innerEdge() const { return m_innerEdge; }
    float outerEdge() const { return m_outerEdge; }
    int stereoeffect() const { return m_stereoeffect; }
    QColor borderColor() const { return m_borderColor; }
    QColor innerEdgeColor() const { return m_innerEdgeColor; }
    QColor outerEdgeColor() const { return m_outerEdgeColor; }

private:
    int m_stereoeffect = 0;
    float m_lightAngle = -112.0f;
    float m_border = 25.0f;
    float m_innerEdge = 3.0f;
    float m_outerEdge = 0.0f;
    QColor m_borderColor{0, 0, 0};
    QColor m_innerEdgeColor{255, 255, 255};
    QColor m_outerEdgeColor{204, 204, 204};
};

#endif // KELVTOOLPICTUREFRAME_H
