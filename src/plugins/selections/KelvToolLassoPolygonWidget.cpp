/*
 * Passes clicks on the point panel to the tool and shows the state of the tool's history in the
 * Undo and Redo buttons. setupUi() connects the on_..._clicked slots by name, so they must keep
 * matching the object names in the form.
 */
#include "KelvToolLassoPolygonWidget.h"

#include "KelvToolLassoPolygon.h"
#include "ui_KelvToolLassoPolygonWidget.h"

#include <QUndoStack>

KelvToolLassoPolygonWidget::KelvToolLassoPolygonWidget(KelvToolLassoPolygon *tool, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolLassoPolygonWidgetClass>())
    , m_tool(tool)
{
    m_ui->setupUi(this);
}

KelvToolLassoPolygonWidget::~KelvToolLassoPolygonWidget() = default;

QPushButton *KelvToolLassoPolygonWidget::undoButton() const
{
    return m_ui->undoBtn;
}

QPushButton *KelvToolLassoPolygonWidget::redoButton() const
{
    return m_ui->redoBtn;
}

QPushButton *KelvToolLassoPolygonWidget::clearButton() const
{
    return m_ui->clearBtn;
}

void KelvToolLassoPolygonWidget::updateButtons()
{
    // Without a tool both buttons are disabled.
    QUndoStack *history = m_tool ? m_tool->getUndoStack() : nullptr;
    m_ui->undoBtn->setEnabled(history && history->canUndo());
    m_ui->redoBtn->setEnabled(history && history->canRedo());
}

void KelvToolLassoPolygonWidget::on_undoBtn_clicked()
{
    if (m_tool)
        m_tool->toolUndo();
}

void KelvToolLassoPolygonWidget::on_redoBtn_clicked()
{
    if (m_tool)
        m_tool->toolRedo();
}

void KelvToolLassoPolygonWidget::on_clearBtn_clicked()
{
    // updateButtons() leaves Clear alone, so a click can come without an outline; clearPath() then
    // returns without a step.
    if (m_tool)
        m_tool->clearPath();
}
