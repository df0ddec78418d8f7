#ifndef KELVTITLEWIDGET_H
#define KELVTITLEWIDGET_H

#include "KelvUILibGlobal.h"

#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class KelvCanvas;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QMenuBar;
class QToolButton;

// The title bar of every frameless window: logo, menu bar, title, window buttons and,
// on filter dialogs, the preview check box. Dragging it moves the parent window.
// The check box shows and sets whether the current document's canvas view shows the
// filtered picture, and follows the view's own switches while the bar is shown.
class KELVUILIB_EXPORT KelvTitleWidget : public QWidget
{
    Q_OBJECT

public:
    // Bits of the buttons a bar shows; callers combine them as integers.
    enum TitleButtonFlag {
        TitleButtonMax = 1,
        TitleButtonMin = 2,
        TitleButtonClose = 4,
        TitleLogo = 8
    };

    // The longest title shown whole; longer ones are cut to fit with "...".
    static constexpr int kMaxTitleLength = 50;

    KelvTitleWidget(QWidget *parent, TitleButtonFlag flags, QMenuBar *menuBar = nullptr);

    void setTitle(QString title);
    QString title() const;
    // Puts the preview check box and its label at the front of the row (once).
    void addPreviewCheckButton();
    QCheckBox *previewCheckBox() const { return previewCheck; }
    bool isMaxed() const { return m_maxed; }

signals:
    void MaxSize();
    void startToMove();
    void movedOffset(QPoint offset);

public slots:
    void maxed(bool maximised);
    void on_m_buttonMax_clicked();
    void on_m_buttonMin_clicked();
    void on_m_buttonClose_clicked();
    void on_previewCheck_clicked();
    void updatePreviewCheck();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QToolButton *makeButton(const char *name, const QIcon &icon, void (KelvTitleWidget::*slot)());
    void placeButton(QToolButton *button, TitleButtonFlag flag);
    // Follows the preview switches of `canvas` (none: of no canvas).
    void followCanvas(KelvCanvas *canvas);

    bool m_pressed = false;
    bool m_maxed = false;
    QPoint m_dragOffset;
    QPoint m_pressPosition;
    QHBoxLayout *m_layout = nullptr;
    QToolButton *m_buttonMax = nullptr;
    QToolButton *m_buttonMin = nullptr;
    QToolButton *m_buttonClose = nullptr;
    QCheckBox *previewCheck = nullptr;
    QMenuBar *m_menuBar = nullptr;
    int m_flags = 0;
    QLabel *m_titleLabel = nullptr;
    QIcon m_maxIcon;
    QIcon m_normalIcon;
    QPointer<KelvCanvas> m_followedCanvas;
};

#endif // KELVTITLEWIDGET_H
