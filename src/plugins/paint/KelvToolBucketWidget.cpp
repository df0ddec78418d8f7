#include "KelvToolBucketWidget.h"

#include "KelvToolBucket.h"
#include "ui_KelvToolBucketWidget.h"

#include <QIntValidator>
#include <QListView>

#include <algorithm>

namespace {

constexpr int kBucketOpacitySteps = 100;
constexpr int kLargestThreshold = 255;

} // namespace

// The list is filled before a tool is bound: filling it reaches no tool.
KelvToolBucketWidget::KelvToolBucketWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolBucketWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->opacitySelect->setView(new QListView(m_ui->opacitySelect));
    for (int i = 0; i <= kBucketOpacitySteps; ++i)
        m_ui->opacitySelect->addItem(QString::number(kBucketOpacitySteps - i) + QStringLiteral(" %"), kBucketOpacitySteps - i);
    m_ui->thresholdEdit->setValidator(new QIntValidator(0, kLargestThreshold, m_ui->thresholdEdit));
}

KelvToolBucketWidget::~KelvToolBucketWidget() = default;

QComboBox *KelvToolBucketWidget::getOpacitySelect() const
{
    return m_ui->opacitySelect;
}

QLineEdit *KelvToolBucketWidget::getThresholdEdit() const
{
    return m_ui->thresholdEdit;
}

void KelvToolBucketWidget::on_opacitySelect_currentIndexChanged(int index)
{
    if (m_tool && index >= 0)
        m_tool->setOpacity(float(1.0 - index / double(kBucketOpacitySteps)));
}

// An empty field or one that is not a number reads 0; the validator lets larger numbers
// stand while they are typed, so the value is kept to 0..255 here.
void KelvToolBucketWidget::on_thresholdEdit_textChanged(const QString &text)
{
    if (m_tool)
        m_tool->setThreshold(float(std::clamp(text.toInt(), 0, kLargestThreshold)));
}
