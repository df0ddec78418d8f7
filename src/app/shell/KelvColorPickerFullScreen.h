#ifndef KELVCOLORPICKERFULLSCREEN_H
#define KELVCOLORPICKERFULLSCREEN_H

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPoint>

// The desktop sampler: a frameless full-screen dialog over a still picture of the
// desktop. Moving the mouse shows the colour under it in a small swatch; releasing a
// button picks it, Escape cancels.
class KelvColorPickerFullScreen : public QDialog
{
    Q_OBJECT

public:
    // Neither pointer is owned; both must outlive the dialog. The cancelled flag stays as
    // the caller set it unless a release or Escape ends the pick.
    KelvColorPickerFullScreen(QColor *color, bool *cancelled, QWidget *parent = nullptr);

    // Grabs the desktop and runs the dialog modally until a release or Escape.
    int run();

    const QImage &picture() const { return m_picture; }
    // Where the swatch sits relative to the pointer at `mouse` in a dialog of `size`: right
    // of and below it, or 80 pixels to the left of or above it near the right or bottom edge.
    static QPoint swatchOffset(QPoint mouse, QSize size);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture's colour at `point`; the colour stays when the point lies outside it.
    void sampleAt(QPoint point);

    QImage m_picture;
    bool *m_cancelled = nullptr;
    QColor *m_color = nullptr;
    QPoint m_mouse;
};

#endif // KELVCOLORPICKERFULLSCREEN_H
