/*
 * Connects the controls of the histogram panel to the view that draws the counts. setupUi creates
 * the widgets and connects the on_ slots by their names, so renaming a slot or a widget breaks the
 * link silently at compile time. m_plot holds the drawing mode, and the constructor and the
 * button's slot both pass it on to the view.
 */
#include "KelvRawHistogramWidget.h"

#include "KelvHistogramWidget.h"
#include "ui_KelvRawHistogramWidget.h"

#include <QListView>
#include <QPainter>
#include <QStyleOption>

KelvRawHistogramWidget::KelvRawHistogramWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvRawHistogramWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->channel->setView(new QListView(m_ui->channel)); // the combo box takes it
    m_ui->modeBtn->setProperty("class", tr("Histogram"));
    m_ui->histogram->setPlotMode(m_plot);
}

KelvRawHistogramWidget::~KelvRawHistogramWidget() = default;

void KelvRawHistogramWidget::setHistogram(KelvHistogram *histogram)
{
    m_ui->histogram->setHistogram(histogram);
}

KelvHistogramWidget *KelvRawHistogramWidget::histogramView() const
{
    return m_ui->histogram;
}

QPushButton *KelvRawHistogramWidget::modeButton() const
{
    return m_ui->modeBtn;
}

QComboBox *KelvRawHistogramWidget::channelBox() const
{
    return m_ui->channel;
}

void KelvRawHistogramWidget::on_channel_currentIndexChanged(int index)
{
    // The index is cast straight to a Mode, so the box's entries must stand in the order of that
    // enum.
    if (index >= KelvHistogramWidget::AllColors && index <= KelvHistogramWidget::Luminosity)
        m_ui->histogram->setMode(KelvHistogramWidget::Mode(index));
}

void KelvRawHistogramWidget::on_modeBtn_clicked()
{
    m_plot = !m_plot;
    // The button names the mode the next click brings, not the one now drawn.
    m_ui->modeBtn->setText(m_plot ? tr(" Bar Mode ") : tr(" Plot Mode "));
    m_ui->histogram->setPlotMode(m_plot);
}

void KelvRawHistogramWidget::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass draws style sheet backgrounds and borders only when it paints
    // PE_Widget itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
