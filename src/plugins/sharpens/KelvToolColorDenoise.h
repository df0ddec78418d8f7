#ifndef KELVTOOLCOLORDENOISE_H
#define KELVTOOLCOLORDENOISE_H

#include "KelvFilterTool.h"
#include "KelvToolColorDenoiseWidget.h"
#include "KelvToolGaussianBlurBased.h"

// Colour noise reduction: the colour of the layer blurred by the radius under the layer's
// own brightness. The radius is the base's blur radius itself. It works on the colour as
// a whole, so it leaves the channel choice aside.
class KelvToolColorDenoise : public KelvFilterTool<KelvToolColorDenoiseWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolColorDenoise(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    float getRadius() const { return m_blurRadius; }
};

#endif // KELVTOOLCOLORDENOISE_H
