#ifndef KELVRAWTOOLWIDGET_H
#define KELVRAWTOOLWIDGET_H

#include "KelvRawGlobal.h"

#include <QVector>
#include <QWidget>

class KelvRawTool;
class QAbstractSpinBox;
class QSlider;

// The base of the develop tools' option panels. While `liveChanges` is false (as while the
// panel loads the parameter block) the controls only update each other: they write no
// parameter and ask for no render. An edited spin box records one history step when it
// loses focus with a value other than the one it had on entry; the panel taking focus
// itself has the render control rebuild the tables in front of its tool.
class KELVRAW_EXPORT KelvRawToolWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvRawToolWidget(QWidget *parent = nullptr);

    // The panel's tool; null for the base.
    virtual KelvRawTool *getTool();
    // Records a history step named `text` on the current raw context, unless the render
    // control is disabled or there is no context.
    virtual void recordHistory(const QString &text);

    bool isLiveChanges() const { return m_liveChanges; }
    void setLiveChanges(bool live) { m_liveChanges = live; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    // Filters the focus events of the panel and all its controls; a panel calls it once
    // its controls exist.
    void installFocusFilter();
    // The panel's spin boxes in the order a focus-out tests them; all of them by default.
    virtual QVector<QAbstractSpinBox *> historySpinBoxes() const;
    // The history text of a spin box left with a changed value.
    virtual QString spinHistoryText(QAbstractSpinBox *spin) const;

    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // True when changes should reach the parameter block: live, with a tool and a block.
    bool writesParams();
    // Sets a slider with the panel held off from writing for the moment.
    void setSliderQuietly(QSlider *slider, int value);

private:
    static double spinValue(const QAbstractSpinBox *spin);

    bool m_liveChanges = false;
    QVector<double> m_enteredValues;
};

#endif // KELVRAWTOOLWIDGET_H
