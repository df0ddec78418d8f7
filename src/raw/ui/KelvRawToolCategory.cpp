/*
 * Collects tools in order and stacks their panels on one page, deleting that page itself only
 * while no parent has taken it.
 */
#include "KelvRawToolCategory.h"

#include "KelvRawCategoryWidget.h"
#include "KelvRawTool.h"

KelvRawToolCategory::KelvRawToolCategory(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_widget(new KelvRawCategoryWidget) // the category's until a tab widget takes it
{
}

KelvRawToolCategory::~KelvRawToolCategory()
{
    if (m_widget && !m_widget->parent())
        delete m_widget.data();
}

void KelvRawToolCategory::addTool(KelvRawTool *tool)
{
    if (!tool || m_tools.contains(tool))
        return;
    m_tools.append(tool);
    // The tool is listed even when the page is already gone; only the panel is then left out.
    if (m_widget)
        m_widget->addWidget(tool->getWidget());
}

KelvRawCategoryWidget *KelvRawToolCategory::getCategoryWidget() const
{
    return m_widget;
}
