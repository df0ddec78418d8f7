/*
 * Makes the rows shared by the editors that place a mark on a picture, and turns their state into
 * alignment codes, a margin and an opacity. An editor calls the build methods from its constructor
 * and adds the returned layouts to its own. From then on the radio buttons update the alignment
 * fields and switch the margin boxes on or off, while margin and opacity are read from the
 * controls when asked for. The getters for those two need their rows built first, because the
 * control pointers are null until then.
 */
#include "KelvBatchActionPlacementWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// These numbers leave the widget through getHAlignment() and getVAlignment(). The header repeats 4
// and 128 as starting values, so the centre codes must be changed in both places.
constexpr int kPlacementAlignLeft = 1;
constexpr int kPlacementAlignRight = 2;
constexpr int kPlacementAlignHCentre = 4;
constexpr int kPlacementAlignTop = 32;
constexpr int kPlacementAlignBottom = 64;
constexpr int kPlacementAlignVCentre = 128;
constexpr int kPlacementMaxMargin = 7200;

// The parent matters: radio buttons exclude each other among siblings, so giving each direction
// its own group box allows one horizontal and one vertical choice at a time.
QRadioButton *placementRadio(const char *name, const QString &text, QWidget *parent)
{
    auto *radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(name));
    return radio;
}

// Starts disabled because both directions start centred, where a margin has no edge to count from.
QSpinBox *marginSpin(const char *name, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(0, kPlacementMaxMargin);
    spin->setEnabled(false);
    return spin;
}

} // namespace

KelvBatchActionPlacementWidget::KelvBatchActionPlacementWidget(QWidget *parent)
    : QWidget(parent)
{
}

QLayout *KelvBatchActionPlacementWidget::buildPositionGroups()
{
    auto *row = new QHBoxLayout;
    auto *horizontal = new QGroupBox(tr("Horizontal Position"), this);
    auto *hGrid = new QGridLayout(horizontal);
    m_horSpin = marginSpin("horSpin", horizontal);
    QRadioButton *right = placementRadio("rightRadio", tr("Right aligned"), horizontal);
    QRadioButton *left = placementRadio("leftRadio", tr("Left aligned"), horizontal);
    QRadioButton *hCentre = placementRadio("horizontalCenterRadio", tr("Center aligned"), horizontal);
    // Checked before the signals are connected, so no slot runs for it. The starting state fits
    // anyway: the alignment field already holds 4 and the margin box is disabled.
    hCentre->setChecked(true);
    hGrid->addWidget(m_horSpin, 0, 0);
    hGrid->addWidget(right, 0, 1);
    hGrid->addWidget(left, 1, 1);
    hGrid->addWidget(hCentre, 2, 1);
    row->addWidget(horizontal);

    auto *vertical = new QGroupBox(tr("Vertical Position"), this);
    auto *vGrid = new QGridLayout(vertical);
    QRadioButton *bottom = placementRadio("bottomRadio", tr("Bottom aligned"), vertical);
    m_verSpin = marginSpin("verSpin", vertical);
    QRadioButton *top = placementRadio("topRadio", tr("Top aligned"), vertical);
    QRadioButton *vCentre = placementRadio("verticalCenterRadio", tr("Center aligned"), vertical);
    vCentre->setChecked(true);
    vGrid->addWidget(bottom, 0, 1);
    vGrid->addWidget(m_verSpin, 0, 0);
    vGrid->addWidget(top, 1, 1);
    vGrid->addWidget(vCentre, 2, 1);
    row->addWidget(vertical);

    connect(left, &QRadioButton::toggled, this, &KelvBatchActionPlacementWidget::on_leftRadio_toggled);
    connect(right, &QRadioButton::toggled, this, &KelvBatchActionPlacementWidget::on_rightRadio_toggled);
    connect(hCentre, &QRadioButton::toggled, this, &KelvBatchActionPlacementWidget::on_horizontalCenterRadio_toggled);
    connect(top, &QRadioButton::toggled, this, &KelvBatchActionPlacementWidget::on_topRadio_toggled);
    connect(bottom, &QRadioButton::toggled, this, &KelvBatchActionPlacementWidget::on_bottomRadio_toggled);
    connect(vCentre, &QRadioButton::toggled, this, &KelvBatchActionPlacementWidget::on_verticalCenterRadio_toggled);
    return row;
}

QLayout *KelvBatchActionPlacementWidget::buildOpacityRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Opacity:"), this));
    m_opacitySlider = new QSlider(Qt::Horizontal, this);
    m_opacitySlider->setObjectName(QStringLiteral("opacitySlider"));
    m_opacitySlider->setRange(1, 100);
    m_opacitySlider->setValue(100);
    auto *spin = new QSpinBox(this);
    spin->setObjectName(QStringLiteral("spinBox"));
    spin->setRange(1, 100);
    spin->setValue(100);
    spin->setSuffix(QStringLiteral(" %"));
    row->addWidget(m_opacitySlider);
    row->addWidget(spin);
    // The two connections do not loop, because setValue() signals only a real change: moving the
    // slider to 40 sets the box to 40, which sets the slider to the 40 it already has, and it ends
    // there. Both ranges must stay equal, or one control would clamp the other's value.
    connect(m_opacitySlider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), m_opacitySlider, &QSlider::setValue);
    return row;
}

QLayout *KelvBatchActionPlacementWidget::buildButtonRow()
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (const auto &[name, text] : {std::pair<const char *, QString>{"okBtn", tr("Ok")},
                                     std::pair<const char *, QString>{"cancelBtn", tr("Cancel")}}) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setMinimumWidth(80);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

QPoint KelvBatchActionPlacementWidget::getMargin() const
{
    // A disabled box keeps its number, so a margin of 40 set for the left edge is still returned
    // after switching to centre. The alignment tells whether it applies.
    return QPoint(m_horSpin->value(), m_verSpin->value());
}

float KelvBatchActionPlacementWidget::getOpacity() const
{
    // The slider runs from 1 to 100, so the result lies between 0.01 and 1 and is never 0; 75
    // gives 0.75.
    return float(m_opacitySlider->value()) / 100.0f;
}

void KelvBatchActionPlacementWidget::setHorizontal(int alignment)
{
    m_hAlignment = alignment;
    m_horSpin->setEnabled(alignment != kPlacementAlignHCentre);
}

void KelvBatchActionPlacementWidget::setVertical(int alignment)
{
    m_vAlignment = alignment;
    m_verSpin->setEnabled(alignment != kPlacementAlignVCentre);
}

// A button being unchecked reports before the one being checked; only the checked one acts.
void KelvBatchActionPlacementWidget::on_leftRadio_toggled(bool on)
{
    if (on)
        setHorizontal(kPlacementAlignLeft);
}

void KelvBatchActionPlacementWidget::on_rightRadio_toggled(bool on)
{
    if (on)
        setHorizontal(kPlacementAlignRight);
}

void KelvBatchActionPlacementWidget::on_horizontalCenterRadio_toggled(bool on)
{
    if (on)
        setHorizontal(kPlacementAlignHCentre);
}

void KelvBatchActionPlacementWidget::on_topRadio_toggled(bool on)
{
    if (on)
        setVertical(kPlacementAlignTop);
}

void KelvBatchActionPlacementWidget::on_bottomRadio_toggled(bool on)
{
    if (on)
        setVertical(kPlacementAlignBottom);
}

void KelvBatchActionPlacementWidget::on_verticalCenterRadio_toggled(bool on)
{
    if (on)
        setVertical(kPlacementAlignVCentre);
}
