#ifndef KELVTOOLHDRBLOW_H
#define KELVTOOLHDRBLOW_H

#include "KelvToolHDRBase.h"
#include "KelvToolHDRBlowWidget.h"

// A blown-out HDR look: local contrast against the neighbours a few pixels away in the
// full picture, so the program gets the picture's own size also for a smaller preview.
class KelvToolHDRBlow : public KelvToolHDRBase<KelvToolHDRBlowWidget>
{
    Q_OBJECT

public:
    explicit KelvToolHDRBlow(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;
};

#endif // KELVTOOLHDRBLOW_H
