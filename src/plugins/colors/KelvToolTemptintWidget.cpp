/*
 * Links the temperature and tint controls to the tool and runs the spot pick. A slider writes into
 * its spin box; the spin box's slot moves the slider, stores the value in the tool and previews.
 * Code that sets both boxes switches updating off first, so that one explicit apply follows. A
 * pick starts in the button's toggled slot, follows the canvas signals and ends at a mouse
 * release, whose mean colour goes back through the same spin boxes.
 */
#include "KelvToolTemptintWidget.h"

#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvToolTemptint.h"
#include "ui_KelvToolTemptintWidget.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

KelvToolTemptintWidget::KelvToolTemptintWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolTemptintWidgetClass>())
{
    // setupUi also connects the on_object_signal slots by name, so renaming a control or its slot
    // drops the connection without a compile error.
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_pickerCursor = KelvConfig::getInstance()->loadCursor(QStringLiteral("cursor-color-picker.png"));
}

KelvToolTemptintWidget::~KelvToolTemptintWidget() = default;

KelvCanvas *KelvToolTemptintWidget::canvas() const
{
    KelvContext *document = m_tool ? m_tool->document() : nullptr;
    return document ? document->getCanvas() : nullptr;
}

void KelvToolTemptintWidget::previewIfUpdating()
{
    if (m_tool && isUpdating())
        m_tool->apply();
}

void KelvToolTemptintWidget::updateWidget()
{
    if (!m_tool)
        return;
    // The spin box slots still store into the tool while updating is off; they just skip their
    // previews.
    setUpdating(false);
    m_ui->tempSpin->setValue(int(m_tool->getTemp()));
    m_ui->tintSpin->setValue(double(m_tool->getTint()));
    setUpdating(true);
    // Applied explicitly because a spin box emits nothing when its value does not change.
    m_tool->apply();
}

double KelvToolTemptintWidget::tintOfSlider(int position)
{
    // Both branches meet at 1 for position 0; position -50 gives 0.5, 50 gives 2 and 100 gives 5.
    return position < 0 ? 1 + 0.01 * position : 1 + 0.0004 * position * position;
}

int KelvToolTemptintWidget::sliderOfTint(double tint)
{
    // Inverts tintOfSlider, 2500 being 1 / 0.0004: a tint of 2 gives sqrt(2500) = 50, and 0.5
    // gives -50.
    return int(tint > 1 ? std::sqrt((tint - 1) * 2500) : (tint - 1) * 100);
}

void KelvToolTemptintWidget::on_tempSlider_valueChanged(int value)
{
    if (!m_syncing)
        m_ui->tempSpin->setValue(value);
}

void KelvToolTemptintWidget::on_tempSpin_valueChanged(int value)
{
    m_syncing = true;
    m_ui->tempSlider->setValue(value);
    m_syncing = false;
    if (!m_tool)
        return;
    m_tool->setTemp(float(value));
    previewIfUpdating();
}

void KelvToolTemptintWidget::on_tintSlider_valueChanged(int value)
{
    if (!m_syncing)
        m_ui->tintSpin->setValue(double(float(tintOfSlider(value))));
}

void KelvToolTemptintWidget::on_tintSpin_valueChanged(double value)
{
    // Slider positions are coarser than tints: 1.5 lands on position 35, which would write 1.49
    // back into the spin box without this flag.
    m_syncing = true;
    m_ui->tintSlider->setValue(sliderOfTint(value));
    m_syncing = false;
    if (!m_tool)
        return;
    m_tool->setTint(float(value));
    previewIfUpdating();
}

void KelvToolTemptintWidget::on_spotSize_valueChanged(int value)
{
    m_spotRadius = value;
}

void KelvToolTemptintWidget::on_resetBtn_clicked()
{
    m_ui->spotSize->setValue(8);
}

bool KelvToolTemptintWidget::isPicking() const
{
    return m_ui->spotBtn->isChecked();
}

void KelvToolTemptintWidget::endSpotPick()
{
    // Unchecking emits toggled, and that slot does the actual cleanup.
    if (m_ui && m_ui->spotBtn->isChecked())
        m_ui->spotBtn->setChecked(false);
}

void KelvToolTemptintWidget::on_spotBtn_toggled(bool checked)
{
    // Each toggle first takes down the previous pick, so a canvas is never connected twice; the
    // guarded pointer is null if the canvas has been destroyed meanwhile.
    if (m_pickCanvas) {
        disconnect(m_pickCanvas, nullptr, this, nullptr);
        m_pickCanvas->setCursor(QCursor());
        m_pickCanvas = nullptr;
    }
    KelvContext *document = m_tool ? m_tool->document() : nullptr;
    if (document)
        document->setColorPickerMode(false);
    m_captured = QImage();
    if (!checked || !document || !canvas())
        return;
    m_pickCanvas = canvas();
    m_captured = m_pickCanvas->toQimage();
    connect(m_pickCanvas, &KelvCanvas::mouseRelease, this, &KelvToolTemptintWidget::onCanvasMouseReleased);
    connect(m_pickCanvas, &KelvCanvas::mouseEnter, this, &KelvToolTemptintWidget::onCanvasMouseEntered);
    connect(m_pickCanvas, &KelvCanvas::mouseWheel, this, &KelvToolTemptintWidget::onCanvasWheeled);
    document->setColorPickerMode(true);
}

void KelvToolTemptintWidget::onCanvasMouseEntered()
{
    if (m_pickCanvas)
        m_pickCanvas->setCursor(m_pickerCursor);
}

void KelvToolTemptintWidget::onCanvasWheeled()
{
    if (m_pickCanvas)
        m_captured = m_pickCanvas->toQimage(); // the zoom changed what the view shows
}

std::array<int, 3> KelvToolTemptintWidget::spotMean(const QImage &image, int x, int y, int radius, int *count)
{
    // With x = 3 and radius 8 the columns run from 0 to 11. An empty image gives right = -1, so
    // the loops do not run and the mean is 0.
    const int left = std::max(0, x - radius), right = std::min(image.width() - 1, x + radius);
    const int top = std::max(0, y - radius), bottom = std::min(image.height() - 1, y + radius);
    qint64 sums[3] = {0, 0, 0};
    int pixels = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const QRgb c = image.pixel(column, row);
            sums[0] += qRed(c);
            sums[1] += qGreen(c);
            sums[2] += qBlue(c);
            ++pixels;
        }
    }
    if (count)
        *count = pixels;
    if (pixels == 0)
        return {0, 0, 0};
    return {int(sums[0] / pixels), int(sums[1] / pixels), int(sums[2] / pixels)};
}

void KelvToolTemptintWidget::onCanvasMouseReleased(int x, int y)
{
    KelvContext *document = m_tool ? m_tool->document() : nullptr;
    if (!document || !document->isColorPickerMode())
        return;
    // A release outside the captured view picks nothing; the pick goes on.
    if (!m_captured.rect().contains(x, y))
        return;
    // endSpotPick clears m_captured through the toggled slot, so the image has to be held here
    // first.
    const QImage captured = m_captured;
    endSpotPick();
    const std::array<int, 3> mean = spotMean(captured, x, y, m_spotRadius);
    double temperature = 0, tint = 0;
    // A spot without red or green has no temperature: the values stay.
    if (!KelvToolTemptint::mul2temp(mean[0], mean[1], mean[2], temperature, tint))
        return;
    setUpdating(false);
    m_ui->tempSpin->setValue(int(temperature));
    m_ui->tintSpin->setValue(tint);
    setUpdating(true);
    m_tool->apply();
}
