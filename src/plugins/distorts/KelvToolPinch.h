#ifndef KELVTOOLPINCH_H
#define KELVTOOLPINCH_H

#include "KelvFilterTool.h"
#include "KelvToolPinchWidget.h"

// Pinches the ellipse inside the selection's bounding box towards its centre by a
// positive amount (up to 1), or swells it by a negative one; the rest stays.
class KelvToolPinch : public KelvFilterTool<KelvToolPinchWidget>
{
    Q_OBJECT

public:
    explicit KelvToolPinch(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setAmount(float amount) { m_params.set(m_amount, amount); }
    float amount() const { return m_amount; }

private:
    float m_amount = 0.0f;
};

#endif // KELVTOOLPINCH_H
