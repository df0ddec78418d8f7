/*
 * Hosts the curve editor and passes the buttons on to the tool. Until setTool has run the buttons
 * do nothing; from then on the tool and the editor work on the same key points and the same table.
 */
#include "KelvChannelCurvesWidget.h"

#include "KelvChannelCurves.h"
#include "KelvChannelCurvesDisplay.h"
#include "ui_KelvChannelCurvesWidget.h"

KelvChannelCurvesWidget::KelvChannelCurvesWidget(QWidget *parent)
    : KelvFilterWidget(parent)
    , m_ui(std::make_unique<Ui::KelvChannelCurvesWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_display = new KelvChannelCurvesDisplay(this);
    m_display->move(10, 50);
    m_display->show();
}

KelvChannelCurvesWidget::~KelvChannelCurvesWidget() = default;

void KelvChannelCurvesWidget::setTool(KelvChannelCurves *tool)
{
    m_tool = tool;
    m_display->setKeyPoints(tool->getKeyPoints());
    m_display->setTable(tool->getMappingTable());
    m_display->setTool(tool);
}

void KelvChannelCurvesWidget::on_okButton_clicked()
{
    if (m_tool)
        m_tool->ok();
}

void KelvChannelCurvesWidget::on_cancelButton_clicked()
{
    if (m_tool)
        m_tool->cancel();
}

void KelvChannelCurvesWidget::on_resetButton_clicked()
{
    if (!m_tool)
        return;
    // The restored mask already is the straight curve's result: nothing to preview.
    m_tool->reset();
    // Refills the list and the table the editor already points to, so the repaint below shows the
    // straight curve.
    m_tool->initKeyPoints();
    m_display->setKeyPoints(m_tool->getKeyPoints());
    m_display->update();
}
