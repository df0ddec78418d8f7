#ifndef KELVTOOLHIGHPASS_H
#define KELVTOOLHIGHPASS_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolHighPassWidget.h"

// High pass: the detail finer than the radius around middle grey, from the layer and the
// base's blur pyramid. The radius is the base's blur radius itself. No preset list.
class KelvToolHighPass : public KelvFilterTool<KelvToolHighPassWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolHighPass(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    float getRadius() const { return m_blurRadius; }
};

#endif // KELVTOOLHIGHPASS_H
