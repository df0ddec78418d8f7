#ifndef KELVRAWTOOLLUMINANCEDENOISE_H
#define KELVRAWTOOLLUMINANCEDENOISE_H

#include "KelvRawToolNeighborSenstive.h"

#include <QPointer>

class KelvRawToolLuminanceDenoiseWidget;

// Luminance denoising: an edge-preserving filter of the luminance, with a spatial width from
// the radius and a range width from the edge tolerance, over the colour-mapped picture as
// displayed. The preview and the full-size develop run it last, on a copy of their result.
class KELVRAW_EXPORT KelvRawToolLuminanceDenoise : public KelvRawToolNeighborSenstive
{
    Q_OBJECT

public:
    static const char kGuidSuffix[];

    explicit KelvRawToolLuminanceDenoise(QObject *parent);

    QWidget *getWidget() override;
    // luminanceDenoise.enabled; false without a raw context.
    bool isEnabled() override;
    void updateWidget() override;
    // Filters the whole `source` into the whole target of the same size. `rect` is the part
    // of the picture the target shows: picture pixels per target texel scale the radius
    // down. `data` is not read.
    bool renderPass(KelvGLTexture2D *target, KelvGLTexture2D *source, KelvRawData *data, const QRectF &rect,
                    KelvGLFramebufferObject *fbo) override;

    // The spatial width for a radius when `rect` is shown on `targetWidth` texels.
    static double spatialWidth(double radius, const QRectF &rect, int targetWidth);

private:
    QPointer<KelvRawToolLuminanceDenoiseWidget> m_panel; // null once deleteWidget ran
};

#endif // KELVRAWTOOLLUMINANCEDENOISE_H
