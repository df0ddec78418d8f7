/*
 * Keeps a slider and a text field in step for each of the two parameters and passes changes to the
 * tool. Edits in a field move the slider, and the slider's handler alone sets the tool's value.
 * The updating flag decides whether a change also previews.
 */
#include "KelvToolIsolatedNoiseReductionWidget.h"

#include "KelvFilterParams.h"
#include "KelvToolIsolatedNoiseReduction.h"
#include "ui_KelvToolIsolatedNoiseReductionWidget.h"

#include <QIntValidator>
#include <QRegularExpressionValidator>

#include <cmath>

KelvToolIsolatedNoiseReductionWidget::KelvToolIsolatedNoiseReductionWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolIsolatedNoiseReductionWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    // The field takes only the radii the filter uses (or nothing, while retyping), so it
    // never shows one that is not applied.
    m_ui->radiusEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-3]?")), this));
    m_ui->thresholdEdit->setValidator(new QIntValidator(0, 255, this));
    connect(m_ui->radiusSlider, &QSlider::valueChanged, this, &KelvToolIsolatedNoiseReductionWidget::radiusSliderChanged);
    connect(m_ui->thresholdSlider, &QSlider::valueChanged, this,
            &KelvToolIsolatedNoiseReductionWidget::thresholdSliderChanged);
    // textEdited fires for the user's typing but not for setText, so a slider handler that fills
    // its field does not come back here.
    connect(m_ui->radiusEdit, &QLineEdit::textEdited, this, &KelvToolIsolatedNoiseReductionWidget::radiusEdited);
    connect(m_ui->thresholdEdit, &QLineEdit::textEdited, this, &KelvToolIsolatedNoiseReductionWidget::thresholdEdited);
    for (QPushButton *button : {m_ui->okBtn, m_ui->cancelBtn})
        connect(button, &QPushButton::clicked, this, &QWidget::hide);
    setUpdating(false);
}

KelvToolIsolatedNoiseReductionWidget::~KelvToolIsolatedNoiseReductionWidget() = default;

KelvToolIsolatedNoiseReduction *KelvToolIsolatedNoiseReductionWidget::tool() const
{
    // The cast is unchecked, so this panel must only be bound to a KelvToolIsolatedNoiseReduction.
    // Null until parameters are attached.
    return params() ? static_cast<KelvToolIsolatedNoiseReduction *>(params()->tool()) : nullptr;
}

void KelvToolIsolatedNoiseReductionWidget::updateWidget()
{
    KelvToolIsolatedNoiseReduction *served = tool();
    if (!served)
        return;
    // The flag is down while the controls are filled and up before the single apply, so later
    // slider moves preview.
    setUpdating(false);
    showValues(served->getRadius(), int(std::lround(served->getThreshold() * 255)));
    setUpdating(true);
    served->apply();
}

void KelvToolIsolatedNoiseReductionWidget::showValues(int radius, int thresholdLevel)
{
    // Blocking both sliders keeps setValue from running the handlers, which would write to the
    // tool.
    const QSignalBlocker radiusQuiet(m_ui->radiusSlider), thresholdQuiet(m_ui->thresholdSlider);
    m_ui->radiusSlider->setValue(radius);
    m_ui->radiusEdit->setText(QString::number(radius));
    m_ui->thresholdSlider->setValue(thresholdLevel);
    m_ui->thresholdEdit->setText(QString::number(thresholdLevel));
}

void KelvToolIsolatedNoiseReductionWidget::radiusSliderChanged(int value)
{
    KelvToolIsolatedNoiseReduction *served = tool();
    if (!served)
        return;
    // Skipped while a radius is being typed, so the field keeps what the user entered: an emptied
    // field stays empty although the slider moves to 1.
    if (isUpdating())
        m_ui->radiusEdit->setText(QString::number(value));
    // Set whether or not previews are on, so a typed radius still reaches the tool.
    served->setRadius(value);
    if (isUpdating())
        served->apply();
}

void KelvToolIsolatedNoiseReductionWidget::thresholdSliderChanged(int value)
{
    KelvToolIsolatedNoiseReduction *served = tool();
    if (!served)
        return;
    m_ui->thresholdEdit->setText(QString::number(value));
    // Levels become the tool's fraction: 51 gives 0.2.
    served->setThreshold(value / 255.0f);
    if (isUpdating())
        served->apply();
}

void KelvToolIsolatedNoiseReductionWidget::radiusEdited(const QString &text)
{
    // An incomplete entry (an empty field) reads as 0, which the slider holds to 1.
    const bool wasUpdating = isUpdating();
    // setValue calls radiusSliderChanged at once, so the flag must be down before it and restored
    // after it.
    setUpdating(false);
    m_ui->radiusSlider->setValue(text.toInt());
    setUpdating(wasUpdating);
}

void KelvToolIsolatedNoiseReductionWidget::thresholdEdited(const QString &text)
{
    // The flag is left alone, so the slider's handler rewrites the field and previews. An emptied
    // field reads as 0.
    m_ui->thresholdSlider->setValue(text.toInt());
}
