#ifndef KELVTOOLPTOR_H
#define KELVTOOLPTOR_H

#include "KelvOneShotTool.h"

// Polar to rectangular coordinates over the selection's bounding box: its columns run
// once round the box's centre, clockwise from straight up, and its rows from the centre
// (top) out to the ellipse inside the box (bottom). A one-shot command without panel or
// parameters: starting it renders the whole layer with its undo step and ends it.
class KelvToolPToR : public KelvOneShotTool<>
{
    Q_OBJECT

public:
    explicit KelvToolPToR(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;
};

#endif // KELVTOOLPTOR_H
