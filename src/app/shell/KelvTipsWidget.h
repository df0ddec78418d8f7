#ifndef KELVTIPSWIDGET_H
#define KELVTIPSWIDGET_H

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QLabel;

// The floating tips panel beside the side bar. So far it only shows the current tip,
// stands beside its anchor and travels with the main frame; snapping, dragging and
// its start-up check box are not built yet.
class KelvTipsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvTipsWidget(QWidget *parent);

    // Places the panel just left of the anchor, top edges level; null reuses the last one.
    void attachTo(QWidget *anchor);
    void addSnapWidget(QWidget *widget) { m_snapWidgets << widget; }
    QString tip() const { return m_tip; }

public slots:
    void onTipsChanged(QString text);
    void prepareToMove() { m_movedFrom = pos(); }
    void moveOffset(QPoint offset) { move(m_movedFrom + offset); }

signals:
    void tipsDialogOn();
    void tipsDialogOff();
    void tipsClose();

protected:
    // A dark panel with a black outline.
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString m_tip;
    QLabel *m_label = nullptr;
    QPointer<QWidget> m_anchor;
    QList<QWidget *> m_snapWidgets;
    QPoint m_movedFrom;
};

#endif // KELVTIPSWIDGET_H
