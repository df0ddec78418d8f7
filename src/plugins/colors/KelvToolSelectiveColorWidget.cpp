/*
 * Edits the amounts of one colour target at a time, along with the choice of target and the mode.
 * The tool holds the state: the slots write to it, and refresh() or updateWidget() bring the
 * controls back in line with it. Until setTool() has been called, those two and the target and
 * mode slots return at once.
 */
#include "KelvToolSelectiveColorWidget.h"

#include "KelvCmykSliders.h"
#include "KelvToolSelectiveColor.h"
#include "ui_KelvToolSelectiveColorWidget.h"

#include <QListView>

KelvToolSelectiveColorWidget::KelvToolSelectiveColorWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSelectiveColorWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    // The combo box takes ownership of the view, so nothing here deletes it.
    m_ui->colorSelect->setView(new QListView(m_ui->colorSelect));
    KelvCmykSliders::setUp({m_ui->cyanSlider, m_ui->magentaSlider, m_ui->yellowSlider, m_ui->blackSlider});
    setUpdating(false);
}

KelvToolSelectiveColorWidget::~KelvToolSelectiveColorWidget() = default;

void KelvToolSelectiveColorWidget::showParams()
{
    // The tool isn't tested here; refresh() and updateWidget() have done so before they call.
    KelvCmykSliders::show({m_ui->cyanSlider, m_ui->magentaSlider, m_ui->yellowSlider, m_ui->blackSlider},
                          m_tool->getParams());
}

void KelvToolSelectiveColorWidget::refresh()
{
    if (!m_tool)
        return;
    setUpdating(false);
    m_ui->colorSelect->setCurrentIndex(m_tool->currentColor());
    showParams();
    (m_tool->isRelative() ? m_ui->relativeRadio : m_ui->absoluteRadio)->setChecked(true);
    setUpdating(true);
}

void KelvToolSelectiveColorWidget::updateWidget()
{
    if (!m_tool)
        return;
    setUpdating(false);
    showParams();
    m_tool->apply();
    setUpdating(true);
}

void KelvToolSelectiveColorWidget::on_cyanSlider_valueChanged(double value)
{
    // The index is the component within the current target's amounts: 0 cyan, 1 magenta, 2 yellow,
    // 3 black.
    KelvCmykSliders::store(m_tool, *this, 0, value);
}

void KelvToolSelectiveColorWidget::on_magentaSlider_valueChanged(double value)
{
    KelvCmykSliders::store(m_tool, *this, 1, value);
}

void KelvToolSelectiveColorWidget::on_yellowSlider_valueChanged(double value)
{
    KelvCmykSliders::store(m_tool, *this, 2, value);
}

void KelvToolSelectiveColorWidget::on_blackSlider_valueChanged(double value)
{
    KelvCmykSliders::store(m_tool, *this, 3, value);
}

void KelvToolSelectiveColorWidget::on_colorSelect_currentIndexChanged(int index)
{
    if (!m_tool)
        return;
    // The tool has to switch first, because refresh() reads the target and its amounts from it:
    // choosing index 3 brings up cyan's own four values. An index the tool ignores leaves the
    // former target in force.
    m_tool->setColor(index);
    refresh();
    if (isUpdating())
        m_tool->apply();
}

// The button losing the check signals first, so the mode ends as the checked one says.
void KelvToolSelectiveColorWidget::setMode(bool relative)
{
    if (!m_tool)
        return;
    m_tool->setRelative(relative);
    if (isUpdating())
        m_tool->apply();
}

void KelvToolSelectiveColorWidget::on_relativeRadio_toggled()
{
    // Runs when the button loses the check too, as the new state isn't taken. Going from absolute
    // to relative, on_absoluteRadio_toggled() stores false first and this slot then stores true.
    setMode(true);
}

void KelvToolSelectiveColorWidget::on_absoluteRadio_toggled()
{
    setMode(false);
}
