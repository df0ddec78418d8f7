#ifndef KELVTOOLGRADIENT_H
#define KELVTOOLGRADIENT_H

#include "KelvToolPaintBase.h"

#include <QColor>
#include <QCursor>
#include <QPointer>
#include <QVector>

class KelvPictureHost;
class KelvToolGradientWidget;

// The gradient tool: a dragged line on the canvas view fills the active raster layer (or
// its mask while the mask is edited) inside the selection's bounding box with a colour
// ramp, in one of five styles. The ramp is one of four presets, two of them following the
// canvas view's foreground and background colours while the tool is active.
class KelvToolGradient : public KelvToolPaintBase
{
    Q_OBJECT

public:
    enum Style { Linear, Radial, Angular, Reflected, Diamond };

    explicit KelvToolGradient(QObject *parent);
    ~KelvToolGradient() override;

    void active(KelvContext *context) override;
    void disActive() override;
    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;

    void setStyle(int style) { m_style = style; }
    int getStyle() const { return m_style; }
    void setInverse(bool inverse) { m_inverse = inverse; }
    bool isInverse() const { return m_inverse; }
    void selectPreset(int index);
    QVector<QVector<QColor>> getPresets() const { return m_presets; }
    QStringList getPresetNames() const { return m_presetNames; }
    QVector<QColor> getCurrentColors() const { return m_currentColors; }
    bool isDragging() const { return m_dragging; }
    QPointF getStartPoint() const { return m_startPoint; }
    QPointF getEndPoint() const { return m_endPoint; }
    KelvToolGradientWidget *getOptionBar() const;
    QCursor getToolCursor() const { return m_cursor; }

    // The position in the colour list (0 .. count - 1) at a canvas point for the current
    // line, style and inverse flag; never negative.
    float gradientPosition(QPointF point) const;
    // The list's colour at a position, as bytes blue, green, red, alpha.
    void colourAt(float position, unsigned char bgra[4]) const;
    // The list's HSL lightness at a position.
    unsigned char lightnessAt(float position) const;

public slots:
    void onMousePressed(int x, int y) override;
    void onMouseReleased(int x, int y) override;
    void onMouseMoved(int x, int y) override;
    void onDrawFeedback() override;
    void onMouseEntered() override;
    void onMouseWheeled(int delta) override;
    void onTimeout() override;
    void onFgBgColorChanged();

private:
    void buildPresets();
    void applyToLayer();
    void applyToMask(KelvLayer *layer);
    // The part of the canvas covered by both the layer and the selection's bounding box.
    QRect canvasRect(KelvLayer *layer) const;
    template <class T>
    void paintRows(KelvPictureHost *host, QRect rect, QPoint origin, float top);

    QPointer<KelvToolGradientWidget> m_bar;
    QCursor m_cursor;
    bool m_dragging = false;
    QPointF m_startPoint;
    QPointF m_endPoint;
    int m_style = Linear;
    bool m_inverse = false;
    QVector<QVector<QColor>> m_presets;
    QStringList m_presetNames;
    QVector<QColor> m_currentColors;
    bool m_writeMask[3] = {true, true, true}; // blue, green, red
};

#endif // KELVTOOLGRADIENT_H
