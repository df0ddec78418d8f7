/*
 * Edits the image size limits of the global settings. A moved slider passes its value to its spin
 * box, whose slot stores it. refresh() has to run before the page is used, since the ranges come
 * from there; it sets a range before its value because Qt clamps a value to the range in force.
 */
#include "KelvPerformanceSettings.h"

#include "KelvConfig.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "ui_KelvPerformanceSettings.h"

#include <algorithm>

namespace {
const int kMinimumSide = 4096;
// In units of kMegaPixel: 20 stands for 20 x 1048576 = 20971520 pixels.
const int kMinimumPixels = 20;
const qint64 kMegaPixel = 1048576;
}

KelvPerformanceSettings::KelvPerformanceSettings(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::KelvPerformanceSettings>())
{
    ui->setupUi(this);
    // One way only: a typed value is stored but leaves its slider where it is.
    connect(ui->widthSlider, &QSlider::valueChanged, ui->widthSpin, &QSpinBox::setValue);
    connect(ui->heightSlider, &QSlider::valueChanged, ui->heightSpin, &QSpinBox::setValue);
    connect(ui->pixelSlider, &QSlider::valueChanged, ui->pixelSpin, &QSpinBox::setValue);
}

KelvPerformanceSettings::~KelvPerformanceSettings() = default;

int KelvPerformanceSettings::pixelCeiling(QSize maxTexture)
{
    // In 64 bits: 65536 x 65536 overflows a 32-bit product.
    const qint64 pixels = qint64(qMax(0, maxTexture.width())) * qint64(qMax(0, maxTexture.height()));
    // Rounds down to whole units: 8192 x 8192 gives 64, which is cut to 60 where IsWow64() is
    // false. A side of zero or less gives 0.
    const qint64 ceiling = pixels / kMegaPixel;
    return int(std::min<qint64>(ceiling, IsWow64() ? 256 : 60));
}

void KelvPerformanceSettings::refresh()
{
    const QSize maxTexture = KelvGpuManager::getInstance()->getMaxTextureSize();
    KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    // Read both before either slider moves: moving one stores the pair.
    const QSize limit = settings->getImageLimitSize();
    const int pixelLimit = settings->getImageLimitPixel();

    // A range whose maximum is below its minimum collapses onto the minimum.
    ui->widthSlider->setRange(kMinimumSide, maxTexture.width());
    ui->widthSpin->setRange(kMinimumSide, maxTexture.width());
    ui->widthSlider->setValue(limit.width());
    // The slider has clamped the limit, so its value is the one to copy. The copy is needed
    // because a slider that did not move emits nothing, while a typed value may have left the spin
    // box elsewhere.
    ui->widthSpin->setValue(ui->widthSlider->value());

    ui->heightSlider->setRange(kMinimumSide, maxTexture.height());
    ui->heightSpin->setRange(kMinimumSide, maxTexture.height());
    ui->heightSlider->setValue(limit.height());
    ui->heightSpin->setValue(ui->heightSlider->value());

    const int ceiling = pixelCeiling(maxTexture);
    ui->pixelSlider->setRange(kMinimumPixels, ceiling);
    ui->pixelSpin->setRange(kMinimumPixels, ceiling);
    ui->pixelSlider->setValue(pixelLimit);
    ui->pixelSpin->setValue(ui->pixelSlider->value());
}

void KelvPerformanceSettings::on_widthSpin_valueChanged(int value)
{
    KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    // Both sides are stored as one size, so the height is read back and kept.
    settings->setImageLimitSize(QSize(value, settings->getImageLimitSize().height()));
}

void KelvPerformanceSettings::on_heightSpin_valueChanged(int value)
{
    KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    settings->setImageLimitSize(QSize(settings->getImageLimitSize().width(), value));
}

void KelvPerformanceSettings::on_pixelSpin_valueChanged(int value)
{
    KelvGlobalSettings::getInstance()->setImageLimitPixel(value);
}
