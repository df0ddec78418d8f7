#ifndef KELVRAWHISTOGRAMWIDGET_H
#define KELVRAWHISTOGRAMWIDGET_H

#include "KelvRawGlobal.h"

#include <QWidget>

#include <memory>

class KelvHistogram;
class KelvHistogramWidget;
class QComboBox;
class QPushButton;

namespace Ui {
class KelvRawHistogramWidgetClass;
}

// The develop dialog's histogram panel: the counts of the mapped picture with a channel
// choice and a switch between curves and bars.
class KELVRAW_EXPORT KelvRawHistogramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvRawHistogramWidget(QWidget *parent = nullptr);
    ~KelvRawHistogramWidget() override;

    // The histogram to draw; not owned.
    void setHistogram(KelvHistogram *histogram);
    bool isPlotMode() const { return m_plot; }

    KelvHistogramWidget *histogramView() const;
    QPushButton *modeButton() const;
    QComboBox *channelBox() const;

private slots:
    void on_channel_currentIndexChanged(int index);
    void on_modeBtn_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::KelvRawHistogramWidgetClass> m_ui;
    bool m_plot = true;
};

#endif // KELVRAWHISTOGRAMWIDGET_H
