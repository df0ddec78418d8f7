#ifndef KELVTOOLDIGITALCOLORFILTER_H
#define KELVTOOLDIGITALCOLORFILTER_H

#include "ColorFilterPreset.h"
#include "KelvFilterTool.h"
#include "KelvToolDigitalColorFilterWidget.h"

#include <QList>

// Recolours the layer by luminance: the luminance picks or blends a filter colour from
// one, two or three colours (dark, middle, bright), the colour is laid over the pixel
// (overlay, as it is, or multiplied) and mixed with it by the transparency in percent;
// the pixel may first be reduced to its luminance (mono).
//
// The plug-in makes the plain filter and one instance per preset of
// ":/Resources/digital_color_filter.ini"; a preset instance has its own GUID and name,
// opens with its preset, and draws its icon with it. The plain filter opens with the
// panel's reset (two colours, overlay, not mono).
class KelvToolDigitalColorFilter : public KelvFilterTool<KelvToolDigitalColorFilterWidget>
{
    Q_OBJECT

public:
    // The effect's parameters; the defaults are the panel's reset and the icon of the
    // plain filter.
    struct Model {
        float transparent = 50.0f; // percent
        bool mono = false;
        int method = 0;
        int type = 1;
        QColor dark{255, 128, 128};
        QColor middle{0, 0, 0};
        QColor bright{255, 186, 117};
    };

    KelvToolDigitalColorFilter(QObject *parent, const QString &presetName = QString());

    void setToolInfo() override;
    void initParamWidget() override;
    // A preset instance takes its preset, the plain filter the panel's reset; then one
    // preview.
    void initParams() override;
    // The colours go as their 8-bit components / 256.
    void passParamsToShader() override;
    // The icon: the instance's preset (the defaults for the plain filter) on the CPU.
    QImage *getPreview(QImage *source) override;

    const QList<ColorFilterPreset> &presets() const { return m_presets; }
    QString presetName() const { return m_presetName; }
    // The preset this instance is named after; null for the plain filter.
    const ColorFilterPreset *ownPreset() const;
    static Model modelOf(const ColorFilterPreset &preset);

    void setTransparent(float transparent);
    void setMono(bool mono);
    void setMethod(int method);
    void setType(int type);
    void setDarkColor(const QColor &color);
    void setMiddleColor(const QColor &color);
    void setBrightColor(const QColor &color);
    float getTransparent() const { return m_transparent; }
    bool isMono() const { return m_mono; }
    int getMethod() const { return m_method; }
    int getType() const { return m_type; }
    QColor getDarkColor() const { return m_dark; }
    QColor getMiddleColor() const { return m_middle; }
    QColor getBrightColor() const { return m_bright; }

    // One pixel (red, green, blue, 0 to 1) through the effect; `unit` is the full
    // level of the model's colour components (255 for the icon, 256 for the program).
    static void filterPixel(const Model &model, double unit, double rgb[3]);

private:
    void loadPresets();
    void takeModel(const Model &model);

    QList<ColorFilterPreset> m_presets;
    QString m_presetName;
    float m_transparent = 50.0f;
    bool m_mono = false;
    int m_method = 0;
    int m_type = 1;
    QColor m_dark;
    QColor m_middle;
    QColor m_bright;
};

#endif // KELVTOOLDIGITALCOLORFILTER_H
