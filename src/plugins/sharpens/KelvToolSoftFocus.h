#ifndef KELVTOOLSOFTFOCUS_H
#define KELVTOOLSOFTFOCUS_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolSoftFocusWidget.h"

// Soft focus: the layer screened with its copy blurred by the radius, by an amount (a
// fraction, shown in per cent). The radius is the base's blur radius itself. It works on
// the colour as a whole, so it leaves the channel choice aside.
class KelvToolSoftFocus : public KelvFilterTool<KelvToolSoftFocusWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolSoftFocus(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    void setAmount(float amount);
    float getRadius() const { return m_blurRadius; }
    float getAmount() const { return m_amount; }

private:
    float m_amount = 0.2f;
};

#endif // KELVTOOLSOFTFOCUS_H
