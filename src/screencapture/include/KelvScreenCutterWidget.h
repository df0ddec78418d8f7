#ifndef KELVSCREENCUTTERWIDGET_H
#define KELVSCREENCUTTERWIDGET_H

#include "KelvScreenCutterGlobal.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>

// The full-screen capture dialog: freezes the desktop, lets the user drag a rectangle
// over it and copies that part of the frozen picture to the clipboard. One instance at a
// time, built on demand and deleted by exit() after each use.
//
// Mouse and keys: drag with the left button to select; a right release clears the
// selection, or closes when there is none; a left double click or Return copies and
// closes; Escape closes.
class KELVSCREENCUTTER_EXPORT KelvScreenCutterWidget : public QDialog
{
    Q_OBJECT

public:
    static KelvScreenCutterWidget *getInstance(QWidget *parent = nullptr,
                                               Qt::WindowFlags flags = Qt::WindowFlags());
    ~KelvScreenCutterWidget() override;

    // Grabs the desktop and runs the dialog modally over it; returns once it closes.
    void start();
    // The selection in desktop coordinates, which differ from the dialog's own when its
    // screen does not start at the desktop's origin; it survives the close until exit().
    QRect getRect() const { return m_selection.translated(m_origin); }
    // Forgets the instance and deletes it; the next getInstance() builds a fresh one.
    void exit();

public slots:
    // Copies the selected part of the desktop to the clipboard and closes. Without a
    // selection the clipboard is left as it was.
    void apply();
    void cancel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit KelvScreenCutterWidget(QWidget *parent = nullptr,
                                    Qt::WindowFlags flags = Qt::WindowFlags());
    bool hasSelection() const { return m_selection.isValid(); }
    void clearSelection() { m_selection = QRect(); }

    static KelvScreenCutterWidget *s_instance;

    QImage m_desktop;
    QRect m_selection;
    QPoint m_startPoint;
    QPoint m_endPoint;
    QPoint m_origin; // the dialog's top-left corner on the desktop
};

#endif // KELVSCREENCUTTERWIDGET_H
