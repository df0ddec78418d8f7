#ifndef KELVFILTERTOOL_H
#define KELVFILTERTOOL_H

#include "KelvFilterContainer.h"
#include "KelvFilterParams.h"
#include "KelvToolBase.h"

#include <QOpenGLShaderProgram>
#include <QPointer>

// The common form of a filter tool with declared parameters (KelvFilterParams.h): a
// filter derives from KelvFilterTool<ItsPanel> (or KelvFilterTool<ItsPanel, OtherBase>
// for another base derived from KelvToolBase), sets its identity and program resource
// and declares its parameters in m_params. This class supplies the rest of the tool's
// side: the panel (a KelvFilterParamsWidget) built on the first activation without a
// parent, framed in a KelvFilterContainer with the preview check box (the container's
// parent, the main window, deletes both; the tool only in deleteWidget()); defaults and
// a refreshed panel on every activation; the uniforms after the base's; the parameter
// bytes.
template <class Panel, class Base = KelvToolBase>
class KelvFilterTool : public Base
{
public:
    explicit KelvFilterTool(QObject *parent)
        : Base(parent)
        , m_params(this)
    {
    }
    // The panel is left to the main window: a tool may outlive the application object,
    // when no widget may be deleted any more.
    ~KelvFilterTool() override = default;

    QWidget *getWidget() override { return m_panel; }
    void initParamWidget() override
    {
        if (m_panel)
            return;
        m_panel = new Panel;
        m_panel->setParams(&m_params);
        m_container = new KelvFilterContainer(m_panel, KelvTitleWidget::TitleButtonFlag(0), false, nullptr, true);
    }
    void initParams() override
    {
        m_params.reset();
        if (m_panel)
            m_panel->updateWidget();
    }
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
    void passParamsToShader() override
    {
        Base::passParamsToShader();
        m_params.upload(*this->m_program);
    }
    void serializeParams(QDataStream &stream) override { m_params.write(stream); }
    void deserializeParams(QDataStream &stream) override { m_params.read(stream); }

    Panel *panel() const { return m_panel; }

protected:
    KelvFilterParams m_params;

private:
    // The container belongs to the main window once there is one: either may go first.
    QPointer<Panel> m_panel;
    QPointer<KelvFilterContainer> m_container;
};

#endif // KELVFILTERTOOL_H
