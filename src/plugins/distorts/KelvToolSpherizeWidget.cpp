/*
 * Shows a spherize tool's amount and pattern, and passes a newly chosen pattern back to it. The
 * combo box is handled here by hand, while the base class does the rest of the refresh. Both
 * directions find the tool through the panel's params and do nothing with the pattern when there
 * are none.
 */
#include "KelvToolSpherizeWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolSpherize.h"
#include "ui_KelvToolSpherizeWidget.h"

#include <QListView>
#include <QSignalBlocker>

KelvToolSpherizeWidget::KelvToolSpherizeWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSpherizeWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{-100, 100, 0, 1, "%"}.applyTo(m_ui->amount);
    m_ui->patternCBox->setView(new QListView(m_ui->patternCBox));
}

KelvToolSpherizeWidget::~KelvToolSpherizeWidget() = default;

KelvToolSpherize *KelvToolSpherizeWidget::tool() const
{
    // The cast is unchecked: this panel's params must belong to a KelvToolSpherize.
    return params() ? static_cast<KelvToolSpherize *>(params()->tool()) : nullptr;
}

void KelvToolSpherizeWidget::updateWidget()
{
    if (KelvToolSpherize *spherize = tool()) {
        // The tool's program already follows its pattern; an unknown one shows as Normal
        // and keeps its number.
        const int pattern = spherize->pattern();
        // Without the blocker, showing an unknown pattern 7 as entry 0 would call the slot below,
        // which would store 0 over it.
        const QSignalBlocker quiet(m_ui->patternCBox);
        m_ui->patternCBox->setCurrentIndex(pattern >= 0 && pattern < m_ui->patternCBox->count() ? pattern : 0);
    }
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolSpherizeWidget::on_patternCBox_currentIndexChanged(int index)
{
    KelvToolSpherize *spherize = tool();
    // Qt sends -1 when the box has no current entry.
    if (!spherize || index < 0 || index == spherize->pattern())
        return;
    spherize->setPattern(index);
    if (isUpdating())
        spherize->apply();
}
