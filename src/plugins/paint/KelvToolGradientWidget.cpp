/*
 * Fills the option bar's lists and icons and passes each choice the user makes on to the bound
 * gradient tool. The on_..._... slots are connected by name during setupUi, so they already run
 * while the constructor fills the lists; the check for a bound tool makes those calls harmless.
 * Presets come from the tool, so bindTool has to come before refreshPresetList. Changes made to
 * the preset list from code block its signals, which keeps them from coming back as a user's
 * choice.
 */
#include "KelvToolGradientWidget.h"

#include "KelvBrushPainter.h"
#include "KelvConfig.h"
#include "KelvToolGradient.h"
#include "ui_KelvToolGradientWidget.h"

#include <QListView>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kGradientOpacitySteps = 100;
constexpr int kIconWidth = 80, kIconHeight = 20, kSquare = 10;
// Indexed by KelvToolGradient::Style, so the order has to match the enumerators, as does the
// button table in getStyleButton.
const char *const kStyleIcons[] = {"linear-style.png", "radial-style.png", "angular-style.png", "reflected-style.png",
                                   "diamond-style.png"};

} // namespace

// The lists are filled before a tool is bound: filling them reaches no tool.
KelvToolGradientWidget::KelvToolGradientWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolGradientWidgetClass>())
{
    m_ui->setupUi(this);
    const QString folder = QStringLiteral("./data/skin/kelvari_replace_style/icon/gradient_icons/");
    for (int style = 0; style <= KelvToolGradient::Diamond; ++style) {
        QPushButton *button = getStyleButton(style);
        button->setProperty("style", tr("gradient tool"));
        button->setIcon(QIcon(KelvConfig::getStyleImageName(folder + QLatin1String(kStyleIcons[style]))));
    }
    m_ui->modeSelect->setView(new QListView(m_ui->modeSelect));
    const QStringList modes = KelvBrushPainter::getBlendModeNames();
    for (int i = 0; i < modes.size(); ++i)
        m_ui->modeSelect->addItem(modes[i], i);
    m_ui->opacitySelect->setView(new QListView(m_ui->opacitySelect));
    // Entry i stands for 100 - i percent; the opacity slot computes its value from the index alone
    // and depends on this order.
    for (int i = 0; i <= kGradientOpacitySteps; ++i)
        m_ui->opacitySelect->addItem(QString::number(kGradientOpacitySteps - i) + QStringLiteral(" %"), kGradientOpacitySteps - i);
}

// Defined here because the unique_ptr can delete the Ui class only where its full definition is
// included.
KelvToolGradientWidget::~KelvToolGradientWidget() = default;

QComboBox *KelvToolGradientWidget::getPresetSelect() const
{
    return m_ui->gradientColorSelect;
}

QComboBox *KelvToolGradientWidget::getModeSelect() const
{
    return m_ui->modeSelect;
}

QComboBox *KelvToolGradientWidget::getOpacitySelect() const
{
    return m_ui->opacitySelect;
}

QCheckBox *KelvToolGradientWidget::getInverseCheck() const
{
    return m_ui->inverseCheck;
}

// Gives null for a style outside the enumeration.
QPushButton *KelvToolGradientWidget::getStyleButton(int style) const
{
    QPushButton *const buttons[] = {m_ui->linearStyleBtn, m_ui->radialStyleBtn, m_ui->angularStyleBtn,
                                    m_ui->reflectedStyleBtn, m_ui->diamondStyleBtn};
    return style >= 0 && style <= KelvToolGradient::Diamond ? buttons[style] : nullptr;
}

QImage KelvToolGradientWidget::presetIcon(const QVector<QColor> &colours)
{
    QImage image(kIconWidth, kIconHeight, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The 8 by 2 squares cover the whole image, whose memory starts uninitialised, and show
    // through wherever a ramp colour is translucent.
    for (int j = 0; j < kIconHeight / kSquare; ++j)
        for (int i = 0; i < kIconWidth / kSquare; ++i)
            painter.fillRect(i * kSquare, j * kSquare, kSquare, kSquare,
                             QColor((i + j) % 2 ? "#ffffff" : "#cccccc"));
    const int last = int(colours.size()) - 1;
    if (last < 0)
        return image;
    const auto mix = [](int a, int b, float f) { return int(std::clamp(a * (1 - f) + b * f, 0.0f, 255.0f)); };
    for (int x = 0; x < kIconWidth; ++x) {
        // Spreads the columns over the list so that column 0 is exactly the first colour and
        // column 79 the last. With three colours, column 20 gives t = 2 * 20 / 79 = 0.506: about
        // half way from colour 0 to colour 1.
        const float t = float(last) * x / (kIconWidth - 1);
        const int k = int(t);
        const float f = t - k;
        const QColor &a = colours[std::min(k, last)];
        // In the last column k is already the last index; the limit keeps k + 1 inside the list,
        // and f is 0 there. A list of one colour uses it for both ends.
        const QColor &b = colours[std::min(k + 1, last)];
        painter.setPen(QColor(mix(a.red(), b.red(), f), mix(a.green(), b.green(), f), mix(a.blue(), b.blue(), f),
                              mix(a.alpha(), b.alpha(), f)));
        painter.drawLine(x, kIconHeight - 1, x, 0);
    }
    return image;
}

void KelvToolGradientWidget::refreshPresetList()
{
    QComboBox *list = m_ui->gradientColorSelect;
    // Without the blocker, clearing and refilling would run the index slot and select a preset in
    // the tool.
    const QSignalBlocker blocker(list);
    list->clear();
    list->setIconSize(QSize(kIconWidth, 24));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (!m_tool)
        return;
    const QVector<QVector<QColor>> presets = m_tool->getPresets();
    const QStringList names = m_tool->getPresetNames();
    for (int i = 0; i < presets.size(); ++i) {
        // value() gives an empty name instead of failing when there are fewer names than presets.
        list->addItem(QIcon(QPixmap::fromImage(presetIcon(presets[i]))), names.value(i), QVariant());
        list->setItemData(i, QSize(kIconWidth, kIconHeight), Qt::SizeHintRole);
    }
    list->setCurrentIndex(0);
}

void KelvToolGradientWidget::setCurrentPreset(int index)
{
    const QSignalBlocker blocker(m_ui->gradientColorSelect);
    m_ui->gradientColorSelect->setCurrentIndex(index);
}

void KelvToolGradientWidget::on_gradientColorSelect_currentIndexChanged(int index)
{
    // The index is -1 when the list has no current item.
    if (m_tool && index >= 0)
        m_tool->selectPreset(index);
}

void KelvToolGradientWidget::setStyle(int style)
{
    if (m_tool)
        m_tool->setStyle(style);
}

void KelvToolGradientWidget::on_linearStyleBtn_clicked()
{
    setStyle(KelvToolGradient::Linear);
}

void KelvToolGradientWidget::on_radialStyleBtn_clicked()
{
    setStyle(KelvToolGradient::Radial);
}

void KelvToolGradientWidget::on_angularStyleBtn_clicked()
{
    setStyle(KelvToolGradient::Angular);
}

void KelvToolGradientWidget::on_reflectedStyleBtn_clicked()
{
    setStyle(KelvToolGradient::Reflected);
}

void KelvToolGradientWidget::on_diamondStyleBtn_clicked()
{
    setStyle(KelvToolGradient::Diamond);
}

void KelvToolGradientWidget::on_opacitySelect_currentIndexChanged(int index)
{
    // Index 25, shown as "75 %", gives 1 - 25 / 100 = 0.75.
    if (m_tool && index >= 0)
        m_tool->setOpacity(float(1.0 - index / double(kGradientOpacitySteps)));
}

// clicked comes from the user's action and not from setChecked, so ticking the box from code
// leaves the tool's flag as it was.
void KelvToolGradientWidget::on_inverseCheck_clicked()
{
    if (m_tool)
        m_tool->setInverse(m_ui->inverseCheck->isChecked());
}
