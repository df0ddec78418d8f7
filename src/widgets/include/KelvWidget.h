#ifndef KELVWIDGET_H
#define KELVWIDGET_H

#include "KelvTitleWidget.h"
#include "KelvUILibGlobal.h"

#include <QRect>
#include <QWidget>

class QMenuBar;
class QMouseEvent;
class QVBoxLayout;

// The frameless, resizable top-level window that frames the main window. It watches
// the mouse application-wide so that its 5-pixel border resizes the window. ("Paste"
// follows the clipboard and the document in the main window, which knows both.)
class KELVUILIB_EXPORT KelvWidget : public QWidget
{
    Q_OBJECT

public:
    // Where a point lies against the window: row * 3 + column of the border bands.
    enum CursorStatus {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Left = 3,
        Inside = 4,
        Right = 5,
        BottomLeft = 6,
        Bottom = 7,
        BottomRight = 8
    };

    // Width of each border band, counted from the window's edge pixel inward.
    static constexpr int kBorderBand = 5;

    KelvWidget(QWidget *content, QMenuBar *menuBar, KelvTitleWidget::TitleButtonFlag buttons,
               QWidget *parent = nullptr);

    bool isMaxed() const { return m_maxed; }
    KelvTitleWidget *getTitleWidget() const { return m_titleWidget; }
    void setWindowTitle(const QString &title);
    void moveToCenter();
    CursorStatus testCursor(const QPoint &global) const;
    bool isResizing() const { return m_resizing; }

    // The region of a global point against a window geometry; points outside it are Inside.
    static CursorStatus regionAt(const QRect &window, const QPoint &global);
    // The window edges a border region resizes; none for Inside.
    static Qt::Edges edgesOf(CursorStatus region);
    // The geometry after dragging a region's edges by offset, kept at least minimum large
    // with the opposite edges fixed.
    static QRect resizedGeometry(const QRect &start, CursorStatus region, const QPoint &offset,
                                 const QSize &minimum);

signals:
    void maxed(bool maximised);
    void startToMove();
    void movedOffset(QPoint offset);

public slots:
    void showMax();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Hands an interactive resize to the window system; false when it cannot take it.
    virtual bool startSystemResize(Qt::Edges edges);

private:
    bool trackBorder(const QPoint &global);
    bool pressBorder(const QMouseEvent *event);
    void endManualResize();

    bool m_maxed = false;
    QRect m_normalGeometry;
    CursorStatus m_region = Inside;
    QVBoxLayout *m_layout = nullptr;
    KelvTitleWidget *m_titleWidget = nullptr;
    QWidget *m_content = nullptr;
    // A resize done by following the mouse, where the window system cannot do it.
    bool m_resizing = false;
    CursorStatus m_resizeRegion = Inside;
    QPoint m_resizeStart;
    QRect m_resizeGeometry;
};

#endif // KELVWIDGET_H
