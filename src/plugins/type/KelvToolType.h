#ifndef KELVTOOLTYPE_H
#define KELVTOOLTYPE_H

#include "IKelvTool.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QTextCharFormat>

class KelvCanvas;
class KelvTextLayer;
class KelvToolTypeWidget;
class QMouseEvent;

// The text tool: a click on the canvas creates a text layer there or puts the caret in
// the visible text layer under the pointer; a drag that starts outside the edited text
// moves it; keys go to the edited layer's text control. Text layers render themselves,
// so the tool keeps no pixels.
class KelvToolType : public IKelvTool
{
    Q_OBJECT

public:
    explicit KelvToolType(QObject *parent);
    ~KelvToolType() override;

    bool event(QEvent *event) override;
    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;
    QWidget *getWidget() override;

    void renderAllTextLayers();
    void exitEdit();
    void mergeFormatOnWordOrSelection(QTextCharFormat &format);
    void removeBlankNewTextLayers();

    KelvToolTypeWidget *panel() const;
    bool isDragging() const { return m_dragging; }

public slots:
    void onMouseEnter();
    void onCurrentCharFormatChanged(const QTextCharFormat &format);
    void onTextChanged();

private:
    KelvCanvas *canvas() const;
    KelvTextLayer *editedLayer() const;
    // Reads the current document; false when there is no document, canvas or layer.
    bool refreshContext();
    void onMousePressed(QMouseEvent *event);
    void onMouseMoved(QMouseEvent *event);
    void onMouseReleased(QMouseEvent *event);
    void createTextLayer(QPointF imagePoint);
    void attachControl(KelvTextLayer *layer);
    void detachControl(KelvTextLayer *layer);
    // Hands a mouse event to the layer's control in the layer's own unturned pixels.
    void forwardMouse(KelvTextLayer *layer, QMouseEvent *event);
    QPointF controlOffset(KelvTextLayer *layer) const;
    void renderDocument();
    void markModified();

    QPointer<KelvToolTypeWidget> m_panel; // owned, also once the main window shows it in its bar
    bool m_dragging = false;
    QPointF m_lastDragPoint;     // view point where the drag started
    QPointF m_dragStartPosition; // the layer's position then
    bool m_moved = false;
    QTextCharFormat m_rememberedFormat;
    QList<QPointer<KelvTextLayer>> m_newTextLayers;
};

#endif // KELVTOOLTYPE_H
