/*
 * Builds the curves panel and keeps its channel selector, the stored channel and the curve editor
 * in step. A selection arrives in onChannelSelected(), which stores the index in the current
 * curves and passes it to the editor through showChannel(). Tool and editor are joined in
 * setTool(), which also refills the selector and so triggers that same path.
 */
#include "KelvRawToolCurvesWidget.h"

#include "KelvRawParamHandler.h"
#include "KelvRawToolCurves.h"
#include "KelvRawToolCurvesDisplay.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSpacerItem>
#include <QVBoxLayout>

KelvRawToolCurvesWidget::KelvRawToolCurvesWidget(QWidget *parent)
    : KelvRawToolWidget(parent)
{
    setObjectName(QStringLiteral("KelvRawToolCurvesWidgetClass"));
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    auto *column = new QVBoxLayout;
    auto *row = new QHBoxLayout;
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    auto *channelText = new QLabel(QCoreApplication::translate("KelvRawToolCurvesWidgetClass", "Select Channel:"), this);
    channelText->setObjectName(QStringLiteral("textChannel"));
    m_selectChannel = new QComboBox(this);
    m_selectChannel->setObjectName(QStringLiteral("selectChannel"));
    m_selectChannel->setMinimumWidth(80);
    m_selectChannel->setView(new QListView(m_selectChannel));
    row->addWidget(m_nameLabel);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(channelText);
    row->addWidget(m_selectChannel);
    m_display = new KelvRawToolCurvesDisplay(this);
    column->addLayout(row);
    column->addWidget(m_display);
    outer->addLayout(column);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(m_selectChannel, &QComboBox::currentIndexChanged, this, &KelvRawToolCurvesWidget::onChannelSelected);
}

void KelvRawToolCurvesWidget::setTool(KelvRawToolCurves *tool)
{
    // m_tool is set before the refill because adding names to the emptied selector makes row 0
    // current. That runs onChannelSelected(0) at once, which checks the names of the new tool and
    // stores channel 0 in its current curves.
    m_tool = tool;
    m_nameLabel->setText(tool ? tool->getToolName() : QString());
    m_selectChannel->clear();
    if (tool)
        m_selectChannel->addItems(tool->getChannelNames());
    m_display->setTool(tool);
}

KelvRawTool *KelvRawToolCurvesWidget::getTool()
{
    // Gives null once the tool has been destroyed, as m_tool is a QPointer.
    return m_tool;
}

void KelvRawToolCurvesWidget::showChannel(int channel)
{
    m_display->setChannel(channel);
    // setChannel() does not repaint, so the update is asked for here. The selector and the stored
    // channel stay as they are.
    m_display->update();
}

void KelvRawToolCurvesWidget::onChannelSelected(int index)
{
    // While the selector is refilled it passes -1.
    if (!m_tool || index < 0 || index >= m_tool->getChannelNames().size())
        return;
    // Without current curves there is nowhere to store the choice, but the editor still switches.
    if (KelvRawCurvesParams *curves = m_tool->currentCurves())
        curves->channel = index;
    showChannel(index);
}
