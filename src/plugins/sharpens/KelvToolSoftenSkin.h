#ifndef KELVTOOLSOFTENSKIN_H
#define KELVTOOLSOFTENSKIN_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolSoftenSkinWidget.h"

// Skin softening: fine unevenness gives way to the layer blurred by the radius while
// edges stay, with an optional whitening. The radius is the base's blur radius itself;
// the program gets the strength as "strength" and the whitening as "treshold". It works
// on the colour as a whole, so it leaves the channel choice aside.
class KelvToolSoftenSkin : public KelvFilterTool<KelvToolSoftenSkinWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolSoftenSkin(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    void setStrength(float strength);
    void setWhiten(float whiten);
    float getRadius() const { return m_blurRadius; }
    float getStrength() const { return m_strength; }
    float getWhiten() const { return m_whiten; }

private:
    float m_strength = 0.05f;
    float m_whiten = 0.02f;
};

#endif // KELVTOOLSOFTENSKIN_H
