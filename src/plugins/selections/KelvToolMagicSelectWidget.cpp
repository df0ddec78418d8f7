#include "KelvToolMagicSelectWidget.h"

#include "KelvToolMagicSelection.h"
#include "ui_KelvToolMagicSelectWidget.h"

#include <QRegularExpressionValidator>

namespace {

// Whole numbers 0 … 255 or nothing. A range check of an integer validator would let a
// number above 255 with as many digits through as unfinished input.
const char *const kThresholdPattern = "(0|[1-9][0-9]?|1[0-9][0-9]|2[0-4][0-9]|25[0-5])?";

} // namespace

KelvToolMagicSelectWidget::KelvToolMagicSelectWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolMagicSelectWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->thresholdEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kThresholdPattern)), this));
}

KelvToolMagicSelectWidget::~KelvToolMagicSelectWidget() = default;

QLineEdit *KelvToolMagicSelectWidget::thresholdEdit() const
{
    return m_ui->thresholdEdit;
}

void KelvToolMagicSelectWidget::on_thresholdEdit_textChanged(const QString &text)
{
    if (m_tool)
        m_tool->setThreshold(text.toInt()); // 0 for an empty text
}
