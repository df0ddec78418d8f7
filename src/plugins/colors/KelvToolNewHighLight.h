#ifndef KELVTOOLNEWHIGHLIGHT_H
#define KELVTOOLNEWHIGHLIGHT_H

#include "KelvFilterTool.h"
#include "KelvToolNewHighLightWidget.h"

// Highlight and shadow detail with a gentler curve: `shadow` opens the dark tones,
// `highLight` recovers the bright ones, both 0 to 1 from the panel. Stored values
// outside that range are kept.
class KelvToolNewHighLight : public KelvFilterTool<KelvToolNewHighLightWidget>
{
    Q_OBJECT

public:
    explicit KelvToolNewHighLight(QObject *parent);

    void setToolInfo() override;

    void setHighLight(float highLight);
    void setShadow(float shadow);
    float getHighLight() const { return m_highLight; }
    float getShadow() const { return m_shadow; }

private:
    float m_shadow = 0.5f;
    float m_highLight = 0.0f;
};

#endif // KELVTOOLNEWHIGHLIGHT_H
