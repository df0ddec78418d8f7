#include "KelvToolWidget.h"

#include "KelvChannelsWidget.h"
#include "KelvDockTitleBar.h"
#include "KelvLayersWidget.h"

#include <QSplitter>

namespace {

constexpr int kMinimumWidth = 240;

} // namespace

KelvToolWidget::KelvToolWidget(const QString &title, QWidget *parent)
    : KelvDockWidget(title, parent)
{
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setFloating(false);
    setWindowTitle(tr("Tool Widget"));
    setObjectName(QStringLiteral("KelvToolDockWidget"));

    auto *content = new QSplitter(Qt::Vertical);
    content->setObjectName(QStringLiteral("ToolWidget"));
    // The width the tool trees will need.
    content->setMinimumWidth(kMinimumWidth);
    m_layersWidget = new KelvLayersWidget;
    m_layersWidget->setObjectName(QStringLiteral("layersWidget"));
    m_channelsWidget = new KelvChannelsWidget;
    content->addWidget(m_layersWidget);
    content->addWidget(m_channelsWidget);
    setWidget(content);

    auto *titleBar = new KelvDockTitleBar(this);
    setTitleBarWidget(titleBar);
    titleBar->hide();
}

void KelvToolWidget::lockForTool()
{
    m_unlocked = false;
    setEnabled(false);
}

void KelvToolWidget::unlockForTool()
{
    m_unlocked = true;
    setEnabled(true);
}
