/*
 * Passes the choices made on the painting tools' bar to the bound tool and shows the tool's tip in
 * return. The slider and the edit both call setDiameter and then move the other one with
 * m_updating off, which stops its handler from calling the tool again. Mode and opacity go through
 * applyMode and applyOpacity, so a derived bar can send them elsewhere. Their callers have checked
 * for a bound tool, so overrides called that way may use m_tool without asking.
 */
#include "KelvToolBrushWidget.h"

#include "KelvBrush.h"
#include "KelvBrushPainter.h"
#include "KelvBrushPicker.h"
#include "KelvToolPaintBase.h"
#include "ui_KelvToolBrushWidget.h"

#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QListView>

namespace {

constexpr int kOpacitySteps = 100;
// "Soft Light" paints at 30 % unless the user chooses otherwise.
constexpr int kSoftLightOpacityIndex = 70;

} // namespace

KelvToolBrushWidget::KelvToolBrushWidget(QWidget *parent)
    : KelvToolBrushWidget(KelvBrushPainter::getBlendModeNames(), true, parent)
{
}

KelvToolBrushWidget::KelvToolBrushWidget(const QStringList &modes, bool brushModes, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolBrushWidgetClass>())
    , m_brushModes(brushModes)
{
    m_ui->setupUi(this);
    m_ui->modeSelect->setView(new QListView(m_ui->modeSelect));
    m_ui->opacitySelect->setView(new QListView(m_ui->opacitySelect));
    for (int mode = 0; mode < modes.size(); ++mode)
        m_ui->modeSelect->addItem(modes[mode], mode);
    for (int i = 0; i <= kOpacitySteps; ++i)
        m_ui->opacitySelect->addItem(QString::number(kOpacitySteps - i) + QStringLiteral(" %"), kOpacitySteps - i);
    connect(m_ui->colorPicker, &KelvBrushPicker::hardnessValueChanged, this, &KelvToolBrushWidget::on_hardnessChanged);
    connect(m_ui->colorPicker, &KelvBrushPicker::currentBrushChanged, this, &KelvToolBrushWidget::on_brushSelected);
    m_updating = true;
}

KelvToolBrushWidget::~KelvToolBrushWidget() = default;

void KelvToolBrushWidget::bindTool(KelvToolPaintBase *tool)
{
    if (m_tool)
        disconnect(m_tool, &KelvToolPaintBase::brushChanged, this, &KelvToolBrushWidget::onBrushChanged);
    m_tool = tool;
    if (!tool)
        return;
    // m_tool is already the new tool, so a value that the range clamps goes to it through the
    // slider's handler.
    m_ui->diameterSlider->setRange(tool->getMinDiameter(), tool->getMaxDiameter());
    m_ui->diameterEdit->setValidator(
        new QIntValidator(tool->getMinDiameter(), tool->getMaxDiameter(), m_ui->diameterEdit));
    connect(tool, &KelvToolPaintBase::brushChanged, this, &KelvToolBrushWidget::onBrushChanged);
}

KelvBrushPicker *KelvToolBrushWidget::getPicker() const
{
    return m_ui->colorPicker;
}

QComboBox *KelvToolBrushWidget::getModeSelect() const
{
    return m_ui->modeSelect;
}

QComboBox *KelvToolBrushWidget::getOpacitySelect() const
{
    return m_ui->opacitySelect;
}

QSlider *KelvToolBrushWidget::getDiameterSlider() const
{
    return m_ui->diameterSlider;
}

QLineEdit *KelvToolBrushWidget::getDiameterEdit() const
{
    return m_ui->diameterEdit;
}

void KelvToolBrushWidget::on_modeSelect_currentIndexChanged(int index)
{
    if (m_tool && index >= 0)
        applyMode(index);
    // The new row runs the opacity handler, which gives 1 - 70 / 100 = 0.3. For other mode lists
    // m_brushModes is false, as the same index means another mode there. Leaving "Soft Light" does
    // not bring the earlier opacity back.
    if (m_brushModes && index == KelvBrushPainter::SoftLight)
        m_ui->opacitySelect->setCurrentIndex(kSoftLightOpacityIndex);
}

void KelvToolBrushWidget::applyMode(int index)
{
    m_tool->setBlendMode(index);
}

void KelvToolBrushWidget::removeModeSelect()
{
    delete m_ui->label_2;
    delete m_ui->modeSelect;
    m_ui->label_2 = nullptr;
    m_ui->modeSelect = nullptr;
}

// The base constructor does not call this, and a virtual call there would not reach an override,
// so a derived bar has to call it from its own constructor.
void KelvToolBrushWidget::retranslate()
{
}

void KelvToolBrushWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void KelvToolBrushWidget::setLabelText(const QString &objectName, const QString &text)
{
    // Direct children only, so that a label of the same name inside a child widget is not taken.
    if (auto *label = findChild<QLabel *>(objectName, Qt::FindDirectChildrenOnly))
        label->setText(text);
}

void KelvToolBrushWidget::on_opacitySelect_currentIndexChanged(int index)
{
    // Row 25 reads "75 %" and gives 1 - 25 / 100 = 0.75; the combo box sends -1 when nothing is
    // chosen.
    if (m_tool && index >= 0)
        applyOpacity(1.0f - float(index) / kOpacitySteps);
}

void KelvToolBrushWidget::applyOpacity(float value)
{
    m_tool->setOpacity(value);
}

void KelvToolBrushWidget::on_diameterSlider_valueChanged(int value)
{
    if (!m_updating)
        return;
    if (m_tool)
        m_tool->setDiameter(value);
    m_updating = false;
    m_ui->diameterEdit->setText(QString::number(value));
    m_updating = true;
}

// Text on its way to a number (an emptied edit) leaves the tip alone.
void KelvToolBrushWidget::on_diameterEdit_textChanged(const QString &text)
{
    if (!m_updating)
        return;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return;
    if (m_tool)
        m_tool->setDiameter(value);
    // With the flag on, the slider's handler would write its value back into the edit and turn a
    // typed "012" into "12" under the cursor.
    m_updating = false;
    m_ui->diameterSlider->setValue(value);
    m_updating = true;
}

void KelvToolBrushWidget::showDiameter(int diameter)
{
    // Saved and put back, so that a call made while the flag is off leaves it off.
    const bool updating = m_updating;
    m_updating = false;
    m_ui->diameterEdit->setText(QString::number(diameter));
    m_ui->diameterSlider->setValue(diameter);
    m_updating = updating;
}

void KelvToolBrushWidget::onBrushChanged(KelvBrush *brush)
{
    if (brush)
        showDiameter(brush->getDiameter());
}

void KelvToolBrushWidget::on_hardnessChanged(int value)
{
    if (m_updating && m_tool)
        m_tool->setHardness(float(value) / 100.0f);
}

// The tool takes the shared tip itself (a tip of its own is freed); the diameter
// controls then show it, and their call of setDiameter with the same diameter changes
// nothing.
void KelvToolBrushWidget::on_brushSelected(int index)
{
    const QVector<KelvBrush *> &tips = KelvToolPaintBase::getBrushList();
    if (index < 0 || index >= tips.size())
        return;
    KelvBrush *tip = tips[index];
    // Before the controls move, since their handlers call setDiameter, which would otherwise
    // resize the tip being left.
    if (m_tool)
        m_tool->setBrush(tip);
    m_ui->diameterEdit->setText(QString::number(tip->getDiameter()));
    m_ui->diameterSlider->setValue(tip->getDiameter());
}

void KelvToolBrushWidget::onRequireDiameterChange(int diameter)
{
    // The slider limits the request to its range and emits nothing for an unchanged value; a real
    // change reaches the tool and the edit through its handler.
    m_ui->diameterSlider->setValue(diameter);
}

void KelvToolBrushWidget::onRequireHardnessChange(float hardness)
{
    m_ui->colorPicker->setHardnessSliderValue(KelvBrushPicker::percent(hardness));
}
