/*
 * Connects the type buttons, the defaults button and the curve editor to one shear tool, held as a
 * bare pointer that the panel does not own. A chosen type is stored in the tool at once but
 * applied only while the panel is updating. With no tool set, the slots do nothing.
 */
#include "KelvToolShearWidget.h"

#include "KelvToolShear.h"
#include "ui_KelvToolShearWidget.h"

KelvToolShearWidget::KelvToolShearWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolShearWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
}

KelvToolShearWidget::~KelvToolShearWidget() = default;

void KelvToolShearWidget::setTool(KelvToolShear *tool)
{
    m_tool = tool;
    m_ui->widget->setTool(tool);
}

KelvToolShearCurveWidget *KelvToolShearWidget::curveEditor() const
{
    return m_ui->widget;
}

void KelvToolShearWidget::updateWidget()
{
    if (m_tool) {
        // The buttons follow the tool without a preview of their own.
        setUpdating(false);
        (m_tool->shearType() == 0 ? m_ui->wrapBtn : m_ui->repeatBtn)->setChecked(true);
        m_ui->widget->setTool(m_tool);
    }
    KelvFilterParamsWidget::updateWidget(); // one preview
}

void KelvToolShearWidget::on_defaultBtn_clicked()
{
    if (!m_tool)
        return;
    m_tool->initKeyPoints();
    m_ui->widget->update();
    m_tool->restoreData(); // the unfiltered layer until the next edit
}

void KelvToolShearWidget::chooseType(int type)
{
    if (!m_tool)
        return;
    // Also reached from updateWidget through the button's toggled signal, with updating off, so
    // the type is stored without a render.
    m_tool->setShearType(type);
    if (isUpdating())
        m_tool->apply();
}

void KelvToolShearWidget::on_wrapBtn_toggled(bool checked)
{
    // The signal also comes when a button is unchecked; acting on that too would let one switch
    // choose two types.
    if (checked)
        chooseType(0);
}

void KelvToolShearWidget::on_repeatBtn_toggled(bool checked)
{
    if (checked)
        chooseType(1);
}
