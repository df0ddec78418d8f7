/*
 * Connects the curve editor with the tool and picks the curve it shows. Each change of curve goes
 * through showChannel(), which sets the tool's current channel together with the display's key
 * points, since the display takes its colour and table column from the former and its points from
 * the latter.
 */
#include "KelvToolCurvesWidget.h"

#include "KelvToolCurves.h"
#include "KelvToolCurvesDisplay.h"
#include "ui_KelvToolCurvesWidget.h"

#include <QListView>

KelvToolCurvesWidget::KelvToolCurvesWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolCurvesWidgetClass>())
    , m_display(new KelvToolCurvesDisplay)
{
    m_ui->setupUi(this);
    m_ui->selectChannel->setView(new QListView(m_ui->selectChannel));
    m_display->setObjectName(QStringLiteral("curveDisplay"));
    // The layout gives the display its parent, which then deletes it.
    m_ui->curveLayout->addWidget(m_display);
}

KelvToolCurvesWidget::~KelvToolCurvesWidget() = default;

void KelvToolCurvesWidget::setTool(KelvToolCurves *tool)
{
    m_tool = tool;
    if (!m_tool)
        return;
    m_display->setKeyPoints(m_tool->getKeyPoints(m_tool->getCurrentChannel()));
    m_display->setMappingTable(m_tool->getMappingTable());
    m_display->setTool(m_tool);
}

void KelvToolCurvesWidget::showChannel(int channel)
{
    m_tool->setCurrentChannel(channel);
    m_display->setKeyPoints(m_tool->getKeyPoints(channel));
    m_display->setMappingTable(m_tool->getMappingTable());
    m_display->update();
}

void KelvToolCurvesWidget::updateWidget()
{
    if (m_tool)
        showChannel(0);
}

// The list's entries are the curves in the tool's order.
void KelvToolCurvesWidget::on_selectChannel_currentIndexChanged(int index)
{
    // A combo box reports -1 when it has no selection.
    if (m_tool && index >= 0 && index < KelvToolCurves::kCurves)
        showChannel(index);
}

void KelvToolCurvesWidget::on_resetButton_clicked()
{
    if (!m_tool)
        return;
    m_tool->reset();
    m_ui->selectChannel->setCurrentIndex(0);
    m_tool->initKeyPoints();
    // Called directly because setCurrentIndex(0) signals nothing if entry 0 was already selected.
    showChannel(0);
}

void KelvToolCurvesWidget::on_okButton_clicked()
{
    if (m_tool)
        m_tool->ok();
}

void KelvToolCurvesWidget::on_cancelButton_clicked()
{
    if (m_tool)
        m_tool->cancel();
}
