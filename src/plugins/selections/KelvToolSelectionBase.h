#ifndef KELVTOOLSELECTIONBASE_H
#define KELVTOOLSELECTIONBASE_H

#include "IKelvTool.h"

#include <QCursor>
#include <QPointF>
#include <QPointer>

#include <memory>

class KelvCanvas;
class KelvSelection;
class KelvSelectionPath;
class KelvToolSelectionWidget;

// The base of the outline and region selection tools. While active it follows the
// canvas view's mouse, feedback and tick signals, keeps the selection mode from its
// mode panel and the keyboard (Ctrl adds, Alt subtracts, both intersect), keeps the
// feather radius the tools hand to the selection with each outline, and lets the user
// drag the selection by pressing inside it in mode new.
//
// Selection changes are no undo steps of the document: the selection keeps its own
// states. Every coordinate the operations take is a view (widget) pixel.
class KelvToolSelectionBase : public IKelvTool
{
    Q_OBJECT

public:
    explicit KelvToolSelectionBase(QObject *parent);
    ~KelvToolSelectionBase() override;

    bool event(QEvent *event) override;

    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;
    // The mode panel.
    QWidget *getWidget() override;

    // The document the tool was activated on; null before the first activation.
    KelvContext *getContext() const { return m_context; }
    // The mode chosen on the panel: 0 new, 1 add, 2 subtract, 3 intersect.
    int getPanelMode() const { return m_panelMode; }
    void setPanelMode(int mode) { m_panelMode = mode; }
    float getFeather() const { return m_feather; }
    void setFeather(float radius) { m_feather = radius; }
    KelvToolSelectionWidget *getModeWidget() const;

    virtual void dragSelection(int x, int y);
    virtual void startDragSelection(int x, int y);
    virtual void dropSelection(int x, int y);
    // Whether a press at the view point would drag the selection: only in mode new,
    // on a pixel of the canvas whose mask value is at least 128.
    virtual bool isInsideSelection(int x, int y);
    // The open hand over the selection (and true), the tool's own cursor elsewhere.
    virtual bool updateCursor(int x, int y);
    virtual void clearPath();

public slots:
    virtual void onMouseReleased(int x, int y);
    virtual void onMouseMoved(int x, int y);
    virtual void onMousePressed(int x, int y);
    virtual void onDrawFeedback();
    virtual void onMouseEntered();
    virtual void onMouseDoubleClicked(int x, int y);
    // Refreshes the mode, so that a modifier pressed elsewhere counts within one tick.
    virtual void onTimeout();

protected:
    KelvCanvas *canvas() const;
    KelvSelection *selection() const;
    bool hasLayers(KelvContext *context) const;
    // Hands the outline to the selection, which combines it by its mode, feathered by
    // the tool's radius, and owns it from then on; the selection is redrawn.
    void addPathToSelection();
    // A new bar with the mode panel, the tool's own panel and a stretch, hidden; the
    // caller owns it until a tool bar takes it over.
    QWidget *makeBar(QWidget *panel);
    // The image of the cursor folder with its hot spot in the centre; the cross when
    // the image cannot be read.
    static QCursor cursorFromFile(const QString &fileName);
    // The view shows the tool's own cursor.
    void showToolCursor();
    // Draws the outline being drawn (with its points marked) in white, which the view's
    // blending shows as the inverse of the picture beneath.
    void drawPathFeedback(bool markPoints);

    QCursor m_cursor;
    std::unique_ptr<KelvSelectionPath> m_path; // the outline being drawn, until handed over
    bool m_drawing = false;
    float m_feather = 0;
    bool m_dragging = false;
    bool m_overSelection = false;
    double m_pressX = 0;
    double m_pressY = 0;
    QPointF m_translationAtPress;

private:
    // Ctrl with Alt intersects, Ctrl adds, Alt subtracts, otherwise the panel's mode
    // holds. Written into the selection, never into the panel mode, so that releasing
    // the keys returns to the panel's choice.
    void refreshMode();
    void connectCanvas(KelvCanvas *canvas);
    void disconnectCanvas(KelvCanvas *canvas);

    QPointer<KelvToolSelectionWidget> m_modeWidget; // until a tool bar takes it over
    int m_panelMode = 0;
};

#endif // KELVTOOLSELECTIONBASE_H
