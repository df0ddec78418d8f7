#ifndef KELVRAWTOOLUSM_H
#define KELVRAWTOOLUSM_H

#include "KelvRawToolNeighborSenstive.h"

#include <QPointer>

class KelvRawToolUsmWidget;

// Unsharp mask on the developed picture: the picture against a blur between two levels of
// its blur pyramid chosen from the radius, the difference scaled by the amount where it
// passes the threshold. It reads the picture's own texture, so it runs before the colour
// mapping; the preview renders it straight into the canvas's pre-pass.
class KELVRAW_EXPORT KelvRawToolUsm : public KelvRawToolNeighborSenstive
{
    Q_OBJECT

public:
    static const char kGuidSuffix[];

    explicit KelvRawToolUsm(QObject *parent);

    QWidget *getWidget() override;
    // usm.enabled; false without a raw context.
    bool isEnabled() override;
    // The canvas's pre-pass again, then its render and a repaint; nothing without a canvas.
    void requestRender() override;
    void updateWidget() override;
    // Sharpens `rect` of the picture's source texture into the whole target; `source` is
    // not read.
    bool renderPass(KelvGLTexture2D *target, KelvGLTexture2D *source, KelvRawData *data, const QRectF &rect,
                    KelvGLFramebufferObject *fbo) override;

private:
    QPointer<KelvRawToolUsmWidget> m_panel; // null once deleteWidget ran
};

#endif // KELVRAWTOOLUSM_H
