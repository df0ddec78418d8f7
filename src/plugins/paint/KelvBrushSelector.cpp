/*
 * Shows the tips as a grid of icons with a linked slider and spin box for hardness, and reports
 * choices to the picker. While it is visible, the current document's canvas is told not to emit
 * mouse events; hiding it turns them on again. The time of hiding is kept so that the picker can
 * tell a fresh click from the one that closed the popup.
 */
#include "KelvBrushSelector.h"

#include "KelvBrush.h"
#include "KelvBrushPicker.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvToolPaintBase.h"
#include "ui_KelvBrushSelector.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QShortcut>
#include <QStyleOption>
#include <QWheelEvent>

#include <limits>

namespace {

constexpr int kCell = 64;
const QRect kIconBox(7, 7, 50, 50);

// The current document's canvas view, or null without a document.
KelvCanvas *documentCanvas()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    return document ? document->getCanvas() : nullptr;
}

// Milliseconds since the first call, so only differences mean anything. The first result may be 0,
// which is why a separate flag, not the stored time, tells whether the popup was ever hidden.
qint64 monotonicNow()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

KelvBrushSelector::KelvBrushSelector(KelvBrushPicker *picker, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::KelvBrushSelectorClass>())
    , m_picker(picker)
{
    m_ui->setupUi(this);
    fillBrushList();
    // The two controls drive each other; the loop ends because setting a value they already hold
    // emits no signal.
    connect(m_ui->horizontalSliderHardness, &QSlider::valueChanged, m_ui->spinBoxHardness, &QSpinBox::setValue);
    connect(m_ui->spinBoxHardness, qOverload<int>(&QSpinBox::valueChanged), m_ui->horizontalSliderHardness,
            &QSlider::setValue);
    // Set before the picker is connected, so this starting value is not sent out as a choice; it
    // equals the picker's own default.
    m_ui->horizontalSliderHardness->setValue(70);
    setFocusPolicy(Qt::StrongFocus);
    // Both controls report, so one change of hardness can reach the picker twice with the same
    // value.
    connect(m_ui->horizontalSliderHardness, &QSlider::valueChanged, picker, &KelvBrushPicker::setHardness);
    connect(m_ui->spinBoxHardness, qOverload<int>(&QSpinBox::valueChanged), picker, &KelvBrushPicker::setHardness);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QWidget::hide);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
}

// Hidden here, while the hide event still reaches this class: the view hears the mouse
// again.
KelvBrushSelector::~KelvBrushSelector()
{
    if (isVisible())
        hide();
}

void KelvBrushSelector::fillBrushList()
{
    // The shared tips must exist before the list is read, because the item indices point into it.
    KelvToolPaintBase::initBrushes();
    const QVector<KelvBrush *> &tips = KelvToolPaintBase::getBrushList();
    for (int i = 0; i < tips.size(); ++i) {
        // Giving the list as parent both inserts the item and hands over its ownership.
        auto *item = new QListWidgetItem(m_ui->listWidgetBrushes);
        item->setIcon(KelvBrushPicker::tipIcon(tips[i], QSize(kCell, kCell), kIconBox));
        item->setData(Qt::UserRole, i);
        item->setSizeHint(QSize(kCell, kCell));
        item->setToolTip(tips[i]->getName());
    }
    m_ui->listWidgetBrushes->setCurrentItem(nullptr);
}

QListWidget *KelvBrushSelector::brushList() const
{
    return m_ui->listWidgetBrushes;
}

QSlider *KelvBrushSelector::hardnessSlider() const
{
    return m_ui->horizontalSliderHardness;
}

QSpinBox *KelvBrushSelector::hardnessSpinBox() const
{
    return m_ui->spinBoxHardness;
}

void KelvBrushSelector::on_listWidgetBrushes_itemClicked(QListWidgetItem *item)
{
    // The brush goes out before its hardness, so listeners hear of the new tip first and the
    // slider's change then follows.
    m_picker->setBrush(item);
    const KelvBrush *tip = KelvBrushPicker::tipOf(item);
    if (!tip)
        return;
    // Image tips have no hardness to change.
    const bool round = tip->isRound();
    m_ui->horizontalSliderHardness->setEnabled(round);
    m_ui->spinBoxHardness->setEnabled(round);
    // The slider passes this on to the picker only if it differs from its present value; a tip
    // hardness of 0.35 sets 35.
    if (round)
        m_ui->horizontalSliderHardness->setValue(KelvBrushPicker::percent(tip->getHardness()));
}

void KelvBrushSelector::setHardnessSliderValue(int value)
{
    m_ui->horizontalSliderHardness->setValue(value);
}

// One step per event, however far the wheel turned; the slider keeps the result in its range. For
// an image tip the slider is disabled, so the wheel does nothing.
void KelvBrushSelector::wheelEvent(QWheelEvent *event)
{
    QSlider *slider = m_ui->horizontalSliderHardness;
    if (slider->isEnabled())
        slider->setValue(slider->value() + (event->angleDelta().y() > 0 ? 1 : -1));
}

// Drawn as a plain widget, so that style sheets reach the popup's background.
void KelvBrushSelector::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// A click anywhere else closes the popup.
void KelvBrushSelector::changeEvent(QEvent *event)
{
    // This event arrives on gaining activation as well as on losing it, so the active window is
    // checked to keep the popup from closing as it opens.
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() != this)
        hide();
    QDialog::changeEvent(event);
}

void KelvBrushSelector::showEvent(QShowEvent *event)
{
    if (KelvCanvas *canvas = documentCanvas())
        canvas->setEmitMouseEvent(false);
    QDialog::showEvent(event);
}

void KelvBrushSelector::hideEvent(QHideEvent *event)
{
    if (KelvCanvas *canvas = documentCanvas())
        canvas->setEmitMouseEvent(true);
    QDialog::hideEvent(event);
    // Read by the picker through msecsSinceHidden, whichever way the popup was closed.
    m_hiddenAt = now();
    m_everHidden = true;
}

// A clock set in m_clock replaces the built-in one; it must count milliseconds, as the picker
// compares the difference with its pause.
qint64 KelvBrushSelector::now() const
{
    return m_clock ? m_clock() : monotonicNow();
}

// Before the first hiding the result is the largest value, so the first click passes the picker's
// test. Hidden at 1000 and asked at 1200 it gives 200, which is within the 300 ms pause.
qint64 KelvBrushSelector::msecsSinceHidden() const
{
    return m_everHidden ? now() - m_hiddenAt : std::numeric_limits<qint64>::max();
}
