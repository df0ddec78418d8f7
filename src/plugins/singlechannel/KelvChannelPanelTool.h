#ifndef KELVCHANNELPANELTOOL_H
#define KELVCHANNELPANELTOOL_H

#include "KelvChannelColorMappingFilter.h"
#include "KelvFilterContainer.h"

#include <QPointer>

// A mask filter with an option panel: the panel is made at the first activation without
// a parent, framed in a container with the preview check box, and owned by the tool.
template <class Panel>
class KelvChannelPanelTool : public KelvChannelColorMappingFilter
{
public:
    using KelvChannelColorMappingFilter::KelvChannelColorMappingFilter;
    ~KelvChannelPanelTool() override { deleteWidget(); }

    QWidget *getWidget() override { return m_panel; }
    void showWidget() override
    {
        if (!m_panel)
            return;
        m_panel->show();
        m_container->show(true);
    }
    void hideWidget() override
    {
        if (!m_panel)
            return;
        m_panel->hide();
        m_container->hide();
    }
    void deleteWidget() override
    {
        if (!m_panel)
            return;
        hideWidget();
        delete m_panel;
        delete m_container;
    }

    Panel *panel() const { return m_panel; }

protected:
    // The panel and its container, once; true when they were made now.
    bool makePanel()
    {
        if (m_panel)
            return false;
        m_panel = new Panel;
        m_container = new KelvFilterContainer(m_panel, KelvTitleWidget::TitleButtonFlag(0), false, nullptr, true);
        return true;
    }

private:
    // The container belongs to the main window once there is one: either may go first.
    QPointer<Panel> m_panel;
    QPointer<KelvFilterContainer> m_container;
};

#endif // KELVCHANNELPANELTOOL_H
