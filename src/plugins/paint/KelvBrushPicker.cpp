/*
 * Sits between the brush selector popup and whoever listens for a brush or hardness choice.
 * Pressing the button shows or hides the popup, which calls back into setBrush and setHardness;
 * these store the choice and emit it as a signal. List items carry an index into the shared tip
 * list, and tipOf turns it back into a tip.
 */
#include "KelvBrushPicker.h"

#include "KelvBrush.h"
#include "KelvBrushSelector.h"
#include "KelvConfig.h"
#include "KelvToolPaintBase.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace {

const QSize kButtonSize(24, 22);
constexpr int kButtonIcon = 28;

} // namespace

KelvBrushPicker::KelvBrushPicker(QWidget *parent)
    : QWidget(parent)
    , m_selector(nullptr)
    , m_layout(new QHBoxLayout(this))
    , m_label(new QLabel(tr("Brush:"), this))
    , m_button(new QPushButton(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_button);
    // Passed twice: as the picker to report to and as the parent that deletes it. The flags then
    // make this child a frameless window of its own.
    m_selector = new KelvBrushSelector(this, this);
    m_selector->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_button->setFixedSize(kButtonSize);
    m_button->setIconSize(kButtonSize);
    m_button->setIcon(QIcon(KelvConfig::getStyleImageName(
        QStringLiteral("./data/skin/kelvari_replace_style/icon/brushes/hard.png"))));
    connect(m_button, &QPushButton::pressed, this, &KelvBrushPicker::on_brushSelectButton_clicked);
}

KelvBrushPicker::~KelvBrushPicker() = default;

QIcon KelvBrushPicker::tipIcon(const KelvBrush *tip, QSize size, QRect box)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be filled before the icon is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    tip->getIcon().paint(&painter, box, Qt::AlignCenter);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

// The index was stored by the selector when it filled its list. A null item, data that isn't a
// number or an index outside the list gives null.
KelvBrush *KelvBrushPicker::tipOf(const QListWidgetItem *item)
{
    if (!item)
        return nullptr;
    const QVector<KelvBrush *> &tips = KelvToolPaintBase::getBrushList();
    bool ok = false;
    const int index = item->data(Qt::UserRole).toInt(&ok);
    return ok && index >= 0 && index < tips.size() ? tips[index] : nullptr;
}

// Rounded: a hardness stepped by 0.05 in floats lands just below the percentage as often
// as just above it.
int KelvBrushPicker::percent(float value)
{
    return int(std::lround(value * 100.0f));
}

void KelvBrushPicker::on_brushSelectButton_clicked()
{
    // A popup hidden 100 ms ago goes to the other branch, where hiding it again changes nothing.
    if (m_selector->isHidden() && m_selector->msecsSinceHidden() > kReopenPause) {
        const QPoint corner = mapToGlobal(QPoint(0, 0));
        // Centres the popup on the picker's left edge: with the corner at 500 and a popup 200
        // wide, it starts at 400.
        m_selector->move(corner.x() - m_selector->width() / 2, corner.y() + height());
        m_selector->show();
        m_selector->setFocus();
        m_selector->activateWindow();
        m_selector->raise();
    } else {
        m_selector->hide();
    }
}

void KelvBrushPicker::setBrush(QListWidgetItem *item)
{
    const KelvBrush *tip = tipOf(item);
    // An item without a tip leaves the icon and index alone and emits nothing.
    if (!tip)
        return;
    m_currentIndex = item->data(Qt::UserRole).toInt();
    m_button->setIcon(tipIcon(tip, QSize(kButtonIcon, kButtonIcon), QRect(0, 0, kButtonIcon, kButtonIcon)));
    emit currentBrushChanged(m_currentIndex);
}

void KelvBrushPicker::setHardness(int hardness)
{
    m_hardness = hardness;
    emit hardnessValueChanged(hardness);
}

// Goes through the slider, whose change signal then reaches setHardness; a value the slider
// already holds emits nothing.
void KelvBrushPicker::setHardnessSliderValue(int hardness)
{
    m_selector->setHardnessSliderValue(hardness);
}
