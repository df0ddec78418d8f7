#ifndef KELVTEXTCONTROL_H
#define KELVTEXTCONTROL_H

#include "KelvCoreGlobal.h"

#include <QBasicTimer>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QTextCharFormat>
#include <QTextCursor>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QTextDocument;
class QWidget;

// The editing controller of a text layer's document: it owns the text cursor, turns the
// key, mouse and input-method events the text tool hands it into cursor moves and edits,
// and draws the document with its cursor and selection. It knows no widget; mouse
// positions arrive in whatever coordinates the caller chose, shifted by an offset into
// the document's own.
class KELVCORE_EXPORT KelvTextControl : public QObject
{
    Q_OBJECT

public:
    // The document stays the caller's; the control has no parent.
    explicit KelvTextControl(QTextDocument *document);
    ~KelvTextControl() override;

    QTextDocument *document() const { return m_document; }
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    Qt::TextInteractionFlags textInteractionFlags() const { return m_flags; }

    QTextCursor textCursor() const { return m_cursor; }
    void setTextCursor(const QTextCursor &cursor);
    // The format of the characters typed next.
    QTextCharFormat currentCharFormat() const { return m_cursor.charFormat(); }
    // Merged into the selection, or into the format of the characters typed next.
    void mergeCurrentCharFormat(const QTextCharFormat &modifier);

    // Handles one input event; mouse positions plus coordinateOffset are document
    // coordinates. The context widget is accepted for the callers' sake and not used.
    void processEvent(QEvent *event, const QPointF &coordinateOffset = QPointF(),
                      QWidget *contextWidget = nullptr);
    // Draws the document, the cursor while it blinks on, and the selection highlighted.
    void drawContents(QPainter *painter, const QRectF &clip = QRectF());

    // Callable from outside: the canvas passes events on unchanged.
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

signals:
    void textChanged();
    void updateRequest(const QRectF &rect = QRectF());
    void currentCharFormatChanged(const QTextCharFormat &format);

private:
    bool editable() const { return m_flags & Qt::TextEditable; }
    void keyPress(QKeyEvent *event);
    // Keys that leave the text as it is: moves, selecting all, copying.
    bool navigateByKey(QKeyEvent *event);
    bool editByKey(QKeyEvent *event);
    bool wantsKey(QKeyEvent *event) const;
    void mousePress(QMouseEvent *event, const QPointF &position);
    void mouseMove(QMouseEvent *event, const QPointF &position);
    void mouseDoubleClick(QMouseEvent *event, const QPointF &position);
    void inputMethod(QInputMethodEvent *event);
    int hitPosition(const QPointF &position) const;
    void copy();
    void paste();
    void showCursor();
    void hideCursor();
    void cursorChanged();

    QTextDocument *m_document;
    QTextCursor m_cursor;
    Qt::TextInteractionFlags m_flags = Qt::TextEditorInteraction;
    QBasicTimer m_blinkTimer;
    bool m_cursorOn = true;
    bool m_mousePressed = false;
    QTextCharFormat m_lastCharFormat;
};

#endif // KELVTEXTCONTROL_H
