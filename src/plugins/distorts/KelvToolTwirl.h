#ifndef KELVTOOLTWIRL_H
#define KELVTOOLTWIRL_H

#include "KelvFilterTool.h"
#include "KelvToolTwirlWidget.h"

// Twirls the ellipse inside the selection's bounding box about its centre, most at the
// centre and not at all at the rim; the angle is kept in whole degrees and reaches the
// program in radians (positive turns clockwise on screen).
class KelvToolTwirl : public KelvFilterTool<KelvToolTwirlWidget>
{
    Q_OBJECT

public:
    explicit KelvToolTwirl(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    void setAngle(int degrees) { m_angle = float(degrees); }
    float angle() const { return m_angle; }

    // Degrees in radians as the program receives them (2 pi as 6.2831855).
    static double toRadians(double degrees);

private:
    float m_angle = 0.0f;
};

#endif // KELVTOOLTWIRL_H
