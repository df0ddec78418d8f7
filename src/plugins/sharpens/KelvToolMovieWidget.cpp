/*
 * Sets up the movie look's panel, which holds no logic of its own: it fills in the form, then
 * gives its radius and amount sliders their ranges.
 */
#include "KelvToolMovieWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolMovieWidget.h"

#include <QListView>

KelvToolMovieWidget::KelvToolMovieWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolMovieWidgetClass>())
{
    // Creates the controls, so it must run before any line that reaches one through m_ui.
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->hueCBox->setView(new QListView(m_ui->hueCBox));
    KelvControlRange{0.01, 12, 2, 0.01}.applyTo(m_ui->radiusSlider);
    m_ui->radiusSlider->setSuffix(tr("Pixels"));
    KelvControlRange{1, 100, 0, 1, "%"}.applyTo(m_ui->amountSlider);
    const auto controls = {m_ui->radiusSlider, m_ui->amountSlider};
    KelvControlRange::alignSpinBoxes(controls, controls, 6);
}

KelvToolMovieWidget::~KelvToolMovieWidget() = default;
