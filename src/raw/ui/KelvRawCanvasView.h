#ifndef KELVRAWCANVASVIEW_H
#define KELVRAWCANVASVIEW_H

#include "KelvRawGlobal.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// The view arithmetic of the raw preview canvas: picture and viewport sizes, the scale s
// (picture pixels per screen pixel: 1 is 100 %, 2 is 50 %), the origin (a screen point
// (x, y) shows the picture point (x s - ox, y s - oy)), the 35 zoom steps, the visible part
// of the picture and the size of the preview textures that cover it. No GL, no widget.
class KELVRAW_EXPORT KelvRawCanvasView
{
public:
    static constexpr int kStepCount = 35;
    static constexpr int kActualPixelsStep = 20;
    static constexpr int kMaxWheelSteps = 3;

    KelvRawCanvasView();

    // The scale of a zoom step (the reciprocal of its zoom factor) and its label in percent.
    static double stepScale(int index);
    static double stepPercent(int index);

    void setPictureSize(int width, int height);
    void setViewportSize(int width, int height);
    int getPictureWidth() const { return m_width; }
    int getPictureHeight() const { return m_height; }
    QSize getViewportSize() const { return QSize(m_viewWidth, m_viewHeight); }
    void setMargin(int margin) { m_margin = margin; }

    double getScale() const { return m_scale; }
    QPointF getOrigin() const { return QPointF(m_originX, m_originY); }
    int getStepIndex() const { return m_step; }

    // Origin at the whole parts of (x, y); below 100 % 1 / s more on both.
    void setOrigin(double x, double y);
    // Makes the step current with s = W / int(W / its scale): a whole number of screen
    // pixels across.
    void applyStep(int index);
    // Step 20 (100 %) with s = 1.
    void resetToActualPixels();
    // Whether the picture fits within the viewport less the margins.
    bool fits() const;
    void centre();
    // Zooms out to the highest step that shows the whole picture when it does not fit,
    // then centres it.
    void fitToWindow();
    // n steps (clamped to the step range) about the screen point (x, y), which keeps
    // showing the same picture point; centres a picture that then fits.
    void zoomStep(int x, int y, int n);
    // Scale times f about the screen point, the step unchanged; false, nothing changed,
    // while s is above 10 (below 10 %). A picture that then fits is centred.
    bool zoomAlpha(const QPointF &point, double f);

    // Gathers a wheel notch: a notch against the gathered direction starts anew; at most
    // three steps either way.
    void addWheelNotch(bool forward);
    // The gathered steps, which start again from 0.
    int takeWheelSteps();

    // The part of the picture inside the viewport, in picture pixels.
    QRectF getVisibleRect() const;
    // Picture pixels per preview texel: 1 above 200 %, else s.
    double getTextureScale() const;
    // The preview textures' size (at least 1 by 1) and their unrounded logical size.
    QSize getPreviewSize() const;
    QSizeF getPreviewLogicalSize() const;
    // "Size: W x H, Scale: P%" with the current step's label.
    QString infoText() const;

    // The picture point shown at a screen point.
    QPointF pictureAt(const QPointF &screen) const;

private:
    // The origin that keeps picture point (p, q) at its screen place under scale `from` when
    // shown at scale d.
    void keepPointUnder(double p, double q, double from, double d);

    int m_width = 4;
    int m_height = 4;
    int m_viewWidth = 4;
    int m_viewHeight = 4;
    int m_margin = 0;
    double m_scale = 1.0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    int m_step = kActualPixelsStep;
    int m_wheelSteps = 0;
};

#endif // KELVRAWCANVASVIEW_H
