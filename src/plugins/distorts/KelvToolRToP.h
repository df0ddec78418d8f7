#ifndef KELVTOOLRTOP_H
#define KELVTOOLRTOP_H

#include "KelvOneShotTool.h"

// Rectangular to polar coordinates over the selection's bounding box: the box's columns
// go once round the ellipse inside it, clockwise from straight up, and its rows from
// the middle (top row) out to the rim (bottom row); outside the ellipse nothing changes.
// The reverse of polar to rectangular. A one-shot command without panel or parameters.
class KelvToolRToP : public KelvOneShotTool<>
{
    Q_OBJECT

public:
    explicit KelvToolRToP(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;
};

#endif // KELVTOOLRTOP_H
