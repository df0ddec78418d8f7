#ifndef KELVHISTOGRAMWINDOWWIDGET_H
#define KELVHISTOGRAMWINDOWWIDGET_H

#include <QWidget>

class KelvHistogram;
class KelvHistogramWidget;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The histogram panel of the right dock: a mode button and a channel chooser above the
// drawing of the current document's histogram. The panel only switches the drawing; the
// main window hands it the canvas's histogram and its update signal.
class KelvHistogramWindowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvHistogramWindowWidget(QWidget *parent = nullptr);

    // Not owned; null clears the drawing.
    void setHistogram(KelvHistogram *histogram);
    KelvHistogramWidget *histogramWidget() const { return m_histogram; }
    bool isPlotMode() const { return m_plot; }

private slots:
    void on_channel_currentIndexChanged(int index);
    void on_modeBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QVBoxLayout *m_verticalLayout = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;
    QPushButton *m_modeBtn = nullptr;
    QLabel *m_label = nullptr;
    QComboBox *m_channel = nullptr;
    KelvHistogramWidget *m_histogram = nullptr;
    bool m_plot = true;
};

#endif // KELVHISTOGRAMWINDOWWIDGET_H
