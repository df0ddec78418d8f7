#ifndef KELVTOOLGAUSSIANBLUR_H
#define KELVTOOLGAUSSIANBLUR_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolGaussianBlurWidget.h"

// Gaussian blur of the active layer by a radius: the program only mixes the two levels
// of the base's blur pyramid around it. The radius is the base's blur radius itself.
class KelvToolGaussianBlur : public KelvFilterTool<KelvToolGaussianBlurWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolGaussianBlur(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    float getRadius() const { return m_blurRadius; }
};

#endif // KELVTOOLGAUSSIANBLUR_H
