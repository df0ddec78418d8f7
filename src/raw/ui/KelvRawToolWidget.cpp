/*
 * Gives the option panels their shared wiring: the gate that decides whether a control change may
 * reach the parameters, the recording of history steps and the reaction to focus. When a spin box
 * gains focus, the event filter notes the values of the panel's spin boxes; when one loses focus,
 * it compares them and records a step for the first that differs. Derived panels supply the tool,
 * the spin boxes to compare and the text of the step.
 */
#include "KelvRawToolWidget.h"

#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawHistory.h"
#include "KelvRawRenderControl.h"
#include "KelvRawTool.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>

KelvRawToolWidget::KelvRawToolWidget(QWidget *parent)
    : QWidget(parent)
{
    // Clicking the panel's background gives it focus, which prepares its tool's tables.
    setFocusPolicy(Qt::ClickFocus);
}

KelvRawTool *KelvRawToolWidget::getTool()
{
    return nullptr;
}

void KelvRawToolWidget::recordHistory(const QString &text)
{
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    // Only a control that exists and is disabled stops the recording; with no control at all the
    // step is still recorded.
    if (control && !control->isEnabled())
        return;
    KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    if (!context)
        return;
    context->getHistory()->addMemo(text, context);
}

bool KelvRawToolWidget::writesParams()
{
    return m_liveChanges && getTool() && KelvRawTool::currentParams();
}

void KelvRawToolWidget::setSliderQuietly(QSlider *slider, int value)
{
    // The old flag is put back, not simply set to true, because a load gets here through the spin
    // box handlers while the flag is already off.
    const bool live = m_liveChanges;
    m_liveChanges = false;
    slider->setValue(value);
    m_liveChanges = live;
}

void KelvRawToolWidget::installFocusFilter()
{
    installEventFilter(this);
    // Takes in the controls present now, at any depth; one added later is not watched unless this
    // runs again.
    const QList<QWidget *> descendants = findChildren<QWidget *>();
    for (QWidget *child : descendants)
        child->installEventFilter(this);
}

QVector<QAbstractSpinBox *> KelvRawToolWidget::historySpinBoxes() const
{
    const QList<QAbstractSpinBox *> spins = findChildren<QAbstractSpinBox *>();
    return QVector<QAbstractSpinBox *>(spins.begin(), spins.end());
}

QString KelvRawToolWidget::spinHistoryText(QAbstractSpinBox *spin) const
{
    return spin->text();
}

double KelvRawToolWidget::spinValue(const QAbstractSpinBox *spin)
{
    if (const auto *real = qobject_cast<const QDoubleSpinBox *>(spin))
        return real->value();
    if (const auto *whole = qobject_cast<const QSpinBox *>(spin))
        return whole->value();
    // Other kinds of spin box compare as equal, so a change in them records nothing.
    return 0.0;
}

bool KelvRawToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    auto *spin = qobject_cast<QAbstractSpinBox *>(watched);
    if (spin && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        const QVector<QAbstractSpinBox *> spins = historySpinBoxes();
        if (type == QEvent::FocusIn) {
            m_enteredValues.clear();
            for (const QAbstractSpinBox *each : spins)
                m_enteredValues.append(spinValue(each));
        } else if (m_enteredValues.size() == spins.size()) {
            // With 2.5, 100, 0 on entry and 2.5, 150, 0 on leaving, the loop stops at index 1 and
            // records that spin box alone.
            for (int i = 0; i < spins.size(); ++i) {
                if (spinValue(spins.at(i)) != m_enteredValues.at(i)) {
                    recordHistory(spinHistoryText(spins.at(i)));
                    break;
                }
            }
            // What was recorded is the new starting point.
            m_enteredValues.clear();
        }
    }
    // The base returns false, so the event still goes on to the control itself.
    return QWidget::eventFilter(watched, event);
}

void KelvRawToolWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    if (control && getTool())
        control->buildBeforeTable(getTool());
}

void KelvRawToolWidget::paintEvent(QPaintEvent *)
{
    // A QWidget subclass shows a style sheet background only if it draws PE_Widget itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
