#ifndef KELVTOOLPAINTBASE_H
#define KELVTOOLPAINTBASE_H

#include "IKelvTool.h"
#include "KelvBrush.h" // brushChanged carries the tip through the meta-object system

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVector>

#include <memory>

class KelvBrushPainter;
class KelvCanvas;
class KelvHistoryMemo;
class KelvLayer;
class KelvLayerBase;
class KelvStroke;

// The base of every brush-like painting tool. While active on an image layer it takes
// the canvas view's mouse, wheel, feedback and tick signals, turns view positions into
// layer coordinates, feeds the current stroke (at most one pressed move per busy period
// of 3 ms), draws the tip's outline, turns Shift and Alt with the wheel and the ",", "."
// keys into diameter and hardness requests, and records one undo step a stroke.
//
// A tool adds its identity (setToolInfo), its option bar and usually its own painter,
// and overrides what differs. Option bars that have the slots
// onRequireDiameterChange(int) and onRequireHardnessChange(float) receive the requests
// and answer with setDiameter and setHardness: the tool never changes the tip from the
// wheel or the keyboard itself.
//
// Tips: the process-wide list (initBrushes) is shared by every tool and never deleted by
// one; any other tip the tool holds is its own and is deleted when it is replaced.
class KelvToolPaintBase : public IKelvTool
{
    Q_OBJECT

public:
    // What a stroke paints, as painttingTarget() tells it.
    enum Target { LayerPixels = 0, LayerMask = 1, SelectionChannel = 2 };

    explicit KelvToolPaintBase(QObject *parent);
    ~KelvToolPaintBase() override;

    // Keys ",", "<", ".", ">" (on press and on release) and Ctrl; a wheel event moves
    // the outline. Every event goes on to QObject as well; the result is always true.
    bool event(QEvent *event) override;

    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;
    QWidget *getWidget() override;

    virtual void initParamWidget();
    virtual void initParams();
    virtual void showWidget();
    virtual void hideWidget();
    virtual void deleteWidget();
    virtual void setToolInfo();
    virtual void passTextures();
    virtual void passParamsToShader();
    // Makes the tip current (and the painter's); a replaced tip of the tool's own is
    // deleted.
    virtual void setBrush(KelvBrush *brush);
    virtual void setSpacing(float spacing);
    // Also sets the spacing: denser dabs for lower opacity and higher hardness.
    virtual void setOpacity(float opacity);
    virtual void setHardness(float hardness);
    virtual void setBlendMode(int mode);
    // Begins a stroke at a point in layer coordinates.
    virtual void start(QPointF point);
    virtual void forward(QPointF point);
    // Ends the stroke and records its undo step.
    virtual void end();
    virtual KelvStroke *getStroke();
    virtual void initLayer();
    virtual void setDiameter(int diameter);
    virtual int painttingTarget();

    static void initBrushes();
    static QVector<KelvBrush *> &getBrushList();

    KelvBrush *getBrush() const { return m_brush; }
    KelvBrushPainter *getPainter() const { return m_painter; }
    float getSpacing() const { return m_spacing; }
    float getOpacity() const { return m_opacity; }
    float getHardness() const { return m_hardness; }
    int getBlendMode() const { return m_blendMode; }
    KelvLayer *getLayer() const { return m_layer; }
    KelvHistoryMemo *getMemo() const { return m_memo; }
    bool isPressed() const { return m_pressed; }
    // Inside the busy period after a processed pressed move.
    bool isBusy() const { return m_busy; }
    // The Shift-drag axis lock: 0 horizontal, 1 vertical, once decided.
    bool isAxisDecided() const { return m_axisDecided; }
    int getAxis() const { return m_axis; }
    QPointF getFeedbackCentre() const { return m_feedbackCentre; }
    int getMinDiameter() const { return m_minDiameter; }
    int getMaxDiameter() const { return m_maxDiameter; }

public slots:
    virtual void onMousePressed(int x, int y);
    virtual void onMouseReleased(int x, int y);
    virtual void onMouseMoved(int x, int y);
    virtual void onDrawFeedback();
    virtual void onMouseEntered();
    virtual void onMouseWheeled(int delta);
    virtual void onBusyTimeout();
    virtual void onLayerListChanged();
    virtual void onTimeout();

signals:
    void brushChanged(KelvBrush *brush);
    void requireDiameterChange(int diameter);
    void requireHardnessChange(float hardness);

protected:
    static KelvCanvas *canvas();
    // Document coordinates of a view position.
    static QPointF documentPoint(int x, int y);
    // Where layer coordinates start in the document: the layer's position, or the
    // document's corner while the selection is edited.
    QPointF layerOrigin() const;
    bool isColorPickerMode() const;
    // A Shift-drag keeps to the axis along which it first moved further.
    QPointF axisLocked(QPointF point);
    // The document point of a view position, axis-locked while pressed with Shift.
    QPointF strokePoint(int x, int y);
    // Paints what the stroke still owes up to the point (layer coordinates).
    void paintStrokeEnd(QPointF point);
    void connectSignals();
    void disconnectSignals();
    void connectOptionBar();
    // Refreshes what shows the painted rectangle (layer coordinates).
    void updatePainted(QRect rect);
    bool isPrivate(const KelvBrush *brush) const;
    bool strokeFits(int target);
    KelvStroke *newStroke(int target);
    void recordUndo(KelvHistoryMemo *memo);
    // Saves the layer's pixels in the rectangle (layer coordinates) as one undo step before
    // a whole-area change; where the history cannot hold a rectangle that large it is
    // cleared instead.
    void saveRectForUndo(KelvLayer *layer, QRect rect);

    KelvLayer *m_layer = nullptr;
    std::unique_ptr<KelvStroke> m_stroke;
    KelvBrushPainter *m_painter = nullptr; // the subclass makes and owns it
    KelvBrush *m_brush = nullptr;
    float m_spacing = 0.25f;
    float m_opacity = 1.0f;
    float m_hardness = 0.7f;
    int m_blendMode = 0;
    bool m_pressed = false;
    QPointF m_previousPoint;
    QPointF m_lastPoint;
    QPointF m_feedbackCentre = QPointF(-100000, -100000);
    KelvHistoryMemo *m_memo = nullptr; // not owned once recorded
    int m_minDiameter = 1;
    int m_maxDiameter = 399;
    QTimer m_busyTimer;
    bool m_busy = false;
    QPointF m_strokeAnchor;
    int m_axis = 0;
    bool m_axisDecided = false;
    // Subclasses that may paint layer masks and the edited selection set it.
    bool m_maskAndSelection = false;

private:
    // The text layer an activation refused: list changes that leave it active do not
    // repeat the refusal.
    QPointer<KelvLayerBase> m_refusedLayer;

    static QVector<KelvBrush *> m_brushList;
    static bool m_brushInitialized;
};

#endif // KELVTOOLPAINTBASE_H
