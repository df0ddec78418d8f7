#ifndef KELVTOOLTEMPTINTWIDGET_H
#define KELVTOOLTEMPTINTWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <QCursor>
#include <QImage>
#include <QPointer>

#include <array>
#include <memory>

class KelvCanvas;
class KelvToolTemptint;

namespace Ui {
class KelvToolTemptintWidgetClass;
}

// The white balance panel: temperature (2500 to 10000 K) and tint (0.02 to 5) each as a
// slider with a spin box, and the spot pick. The tint slider is piecewise: -99 to 0
// maps linearly onto 0.01 to 1, 0 to 100 quadratically onto 1 to 5. While a spin box
// moves its slider the syncing flag keeps the slider from writing back.
//
// The spot pick captures the canvas view as shown and puts the document into colour
// picker mode; a left click there takes the mean colour of a square of 2 x radius + 1
// pixels around it (cut at the edges) as the colour that should be neutral, shows the
// temperature and tint that make it so and previews once. A second click on the button
// or the tool's deactivation ends a pick.
class KelvToolTemptintWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolTemptintWidget(QWidget *parent = nullptr);
    ~KelvToolTemptintWidget() override;

    void setTool(KelvToolTemptint *tool) { m_tool = tool; }
    // The spin boxes from the tool, then one preview.
    void updateWidget() override;
    // Ends a pending pick, releasing the button.
    void endSpotPick();
    bool isPicking() const;

    // The tint of a tint slider position and the position of a tint (truncated).
    static double tintOfSlider(int position);
    static int sliderOfTint(double tint);
    // The mean red, green and blue (truncated) of `image` over the square of `radius`
    // around (x, y), cut at the image's edges; `count` receives the number of pixels.
    static std::array<int, 3> spotMean(const QImage &image, int x, int y, int radius, int *count = nullptr);

private slots:
    void on_tempSlider_valueChanged(int value);
    void on_tempSpin_valueChanged(int value);
    void on_tintSlider_valueChanged(int value);
    void on_tintSpin_valueChanged(double value);
    void on_spotBtn_toggled(bool checked);
    void on_spotSize_valueChanged(int value);
    // Reset also brings the spot size back to 8; the tool's reset does the rest.
    void on_resetBtn_clicked();
    void onCanvasMouseReleased(int x, int y);
    void onCanvasMouseEntered();
    void onCanvasWheeled();

private:
    KelvCanvas *canvas() const;
    void previewIfUpdating();

    std::unique_ptr<Ui::KelvToolTemptintWidgetClass> m_ui;
    KelvToolTemptint *m_tool = nullptr;
    bool m_syncing = false;
    int m_spotRadius = 8;
    QImage m_captured;
    QCursor m_pickerCursor;
    QPointer<KelvCanvas> m_pickCanvas; // the view whose signals a pending pick follows
};

#endif // KELVTOOLTEMPTINTWIDGET_H
