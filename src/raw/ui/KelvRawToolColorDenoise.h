#ifndef KELVRAWTOOLCOLORDENOISE_H
#define KELVRAWTOOLCOLORDENOISE_H

#include "KelvRawToolNeighborSenstive.h"

#include <QPointer>

class KelvRawToolColorDenoiseWidget;

// Colour denoising: each pixel keeps its own luminance and takes its colour from a blur
// between two levels of the picture's blur pyramid chosen from the radius (for small radii
// between the picture itself and level 0). It runs before the colour mapping, on the
// unsharp mask's result when that is on, else on a copy of the picture's rectangle.
class KELVRAW_EXPORT KelvRawToolColorDenoise : public KelvRawToolNeighborSenstive
{
    Q_OBJECT

public:
    static const char kGuidSuffix[];

    explicit KelvRawToolColorDenoise(QObject *parent);

    QWidget *getWidget() override;
    // colorDenoise.enabled; false without a raw context.
    bool isEnabled() override;
    // The canvas's pre-pass again, then its render and a repaint; nothing without a canvas.
    void requestRender() override;
    void updateWidget() override;
    // Filters `source`, which holds `rect` of the picture at the target's size, into the
    // whole target, reading the blur levels over `rect`.
    bool renderPass(KelvGLTexture2D *target, KelvGLTexture2D *source, KelvRawData *data, const QRectF &rect,
                    KelvGLFramebufferObject *fbo) override;

private:
    QPointer<KelvRawToolColorDenoiseWidget> m_panel; // null once deleteWidget ran
};

#endif // KELVRAWTOOLCOLORDENOISE_H
