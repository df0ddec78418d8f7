#include "KelvToolRotateWidget.h"

#include "KelvToolRotate.h"
#include "ui_KelvToolRotateWidget.h"

#include <QIntValidator>

namespace {

// Whole degrees from 0 to 360. Unlike the plain integer validator, which lets a number
// with no more digits than the top (such as 400) stand as unfinished, anything above the
// top is refused as it is typed.
class AngleValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;

    State validate(QString &input, int &position) const override
    {
        const State state = QIntValidator::validate(input, position);
        bool number = false;
        const int value = input.toInt(&number);
        return state == Intermediate && number && value > top() ? Invalid : state;
    }
};

} // namespace

KelvToolRotateWidget::KelvToolRotateWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolRotateWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->angleEdit->setValidator(new AngleValidator(0, 360, m_ui->angleEdit));
}

KelvToolRotateWidget::~KelvToolRotateWidget() = default;

void KelvToolRotateWidget::setTool(KelvToolRotate *tool)
{
    m_tool = tool;
}

QSlider *KelvToolRotateWidget::angleSlider() const
{
    return m_ui->angleSlider;
}

QLineEdit *KelvToolRotateWidget::angleEdit() const
{
    return m_ui->angleEdit;
}

void KelvToolRotateWidget::on_angleSlider_valueChanged(int value)
{
    if (m_tool)
        m_tool->setAngle(float(value));
    m_ui->angleEdit->setText(QString::number(value));
}

void KelvToolRotateWidget::on_angleEdit_textChanged(QString text)
{
    m_ui->angleSlider->setValue(text.toInt());
}

void KelvToolRotateWidget::on_okBtn_clicked()
{
    if (m_tool)
        m_tool->disActive();
}

void KelvToolRotateWidget::on_cancelBtn_clicked()
{
    if (!m_tool)
        return;
    m_tool->setNeedApply(false);
    m_tool->disActive();
}
