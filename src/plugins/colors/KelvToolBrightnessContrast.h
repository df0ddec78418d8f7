#ifndef KELVTOOLBRIGHTNESSCONTRAST_H
#define KELVTOOLBRIGHTNESSCONTRAST_H

#include "KelvFilterTool.h"
#include "KelvToolBrightnessContrastWidget.h"

// Brightness and contrast of the active layer, two factors (1 is neutral) that the
// panel drives on a base-2 scale: brightness 2^(v/100); contrast 2^(v/100) above its
// neutral position and 2^(v/200) below it, where the control is half as steep.
class KelvToolBrightnessContrast : public KelvFilterTool<KelvToolBrightnessContrastWidget>
{
    Q_OBJECT

public:
    explicit KelvToolBrightnessContrast(QObject *parent);

    void setToolInfo() override;

    void setBrightness(float brightness);
    void setContrast(float contrast);
    float getBrightness() const { return m_brightness; }
    float getContrast() const { return m_contrast; }

private:
    float m_brightness = 1.0f;
    float m_contrast = 1.0f;
};

#endif // KELVTOOLBRIGHTNESSCONTRAST_H
