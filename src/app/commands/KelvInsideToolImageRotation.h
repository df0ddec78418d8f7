#ifndef KELVINSIDETOOLIMAGEROTATION_H
#define KELVINSIDETOOLIMAGEROTATION_H

#include "KelvInsideToolBase.h"

// The built-in rotations: -90 degrees ("90 Degrees CW", clockwise as displayed), 90 ("90
// Degrees CCW") and 180.
class KelvInsideToolImageRotation : public KelvInsideToolBase
{
    Q_OBJECT
    Q_PROPERTY(int angle READ angle CONSTANT)

public:
    KelvInsideToolImageRotation(QObject *parent, int angle);

    int angle() const { return m_angle; }

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;
    // Turns every layer and the canvas in one "Canvas Change" step; the selection stays.
    void rotateImage();

private:
    int m_angle;
};

#endif // KELVINSIDETOOLIMAGEROTATION_H
