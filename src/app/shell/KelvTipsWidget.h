#ifndef KELVTIPSWIDGET_H
#define KELVTIPSWIDGET_H

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// The floating tips panel beside the side bar: the current tip, a check box for
// showing it at start and a close button. It snaps to the edges of registered widgets
// while dragged and travels with the main frame.
class KelvTipsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvTipsWidget(QWidget *parent);

    // Places the panel just left of the anchor, top edges level; null reuses the last one.
    void attachTo(QWidget *anchor);
    void addSnapWidget(QWidget *widget) { m_snapWidgets << widget; }
    QString tip() const { return m_tip; }
    bool isSnapped() const { return m_snapped; }

    // Where a panel at panel (global pixels) snaps against the widgets: an edge within
    // 5 pixels of a widget's edge lands on it. snapped tells whether any edge did.
    static QPoint snapPosition(const QRect &panel, const QList<QRect> &widgets, bool *snapped);
    // Whether a compositing manager runs, so that a translucent window shows as such.
    static bool compositingActive();

public slots:
    void onTipsChanged(QString text);
    void onCheckBoxChange(bool on);
    void prepareToMove() { m_movedFrom = pos(); }
    void moveOffset(QPoint offset) { move(m_movedFrom + offset); }

signals:
    void tipsDialogOn();
    void tipsDialogOff();
    void tipsClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A dark panel with a black outline, rounded and translucent where that shows.
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void snapToWidgets();
    // As tall as the wrapped tip needs at the panel's width, and never below the first height.
    void fitHeight();

    QString m_tip;
    QLabel *m_label = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPointer<QWidget> m_anchor;
    QList<QPointer<QWidget>> m_snapWidgets;
    QPoint m_movedFrom;
    QPoint m_pressPos;
    QPoint m_reference;
    bool m_dragging = false;
    bool m_snapped = false;
    bool m_translucent = false;
};

#endif // KELVTIPSWIDGET_H
