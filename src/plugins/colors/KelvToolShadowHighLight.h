#ifndef KELVTOOLSHADOWHIGHLIGHT_H
#define KELVTOOLSHADOWHIGHLIGHT_H

#include "KelvFilterTool.h"
#include "KelvToolShadowHighLightWidget.h"

// Shadow lift and highlight compression on the HSL lightness: L + shadow (1 - L)^2,
// then minus highlight times its square. Both amounts are kept within 0 to 1.
class KelvToolShadowHighLight : public KelvFilterTool<KelvToolShadowHighLightWidget>
{
    Q_OBJECT

public:
    explicit KelvToolShadowHighLight(QObject *parent);

    void setToolInfo() override;
    // The effect at 0.25 and 0.25 on the CPU, whatever the tool's own amounts.
    QImage *getPreview(QImage *image) override;

    void setShadow(float shadow);
    void setHighlight(float highlight);
    float getShadow() const { return m_shadow; }
    float getHighlight() const { return m_highlight; }

    // One pixel's red, green and blue (0 to 1) adjusted in place.
    static void adjust(float rgb[3], float shadow, float highlight);

private:
    float m_shadow = 0.0f;
    float m_highlight = 0.0f;
};

#endif // KELVTOOLSHADOWHIGHLIGHT_H
