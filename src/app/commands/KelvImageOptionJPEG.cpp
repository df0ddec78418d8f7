/*
 * Asks for JPEG quality and background in a modal dialog and, when wanted, shows the file size the
 * current quality would give. For each save the order is setImage, execDialog, finishEstimate.
 * Changes to the controls lead to calcSize, which starts the worker thread on a shared copy of the
 * picture or, while the worker is busy, arms a retry timer. The size comes back to onSizeGot
 * through a queued signal, so everything but the encoding happens on the GUI thread.
 */
#include "KelvImageOptionJPEG.h"

#include "KelvClampingSpinBox.h"
#include "KelvDialog.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageSink.h"
#include "KelvNamedWidget.h"
#include "KelvSaveThread.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

const char kJpegOptionContext[] = "KelvImageOptionJPEGClass";
constexpr int kRetryMs = 100;

QString jpegOptionText(const char *source)
{
    return QCoreApplication::translate(kJpegOptionContext, source);
}

} // namespace

KelvImageOptionJPEG::KelvImageOptionJPEG(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Connects slots named on_object_signal to children by object name. It must follow buildForm,
    // which names the widgets, and renaming an object or its slot breaks the connection without a
    // compile error.
    QMetaObject::connectSlotsByName(this);
    // The two controls follow each other without looping, since setValue signals only a real
    // change: the slider moving to 80 sets the spin box to 80, which finds the slider already
    // there.
    connect(m_qualitySlider, &QSlider::valueChanged, m_qualitySpin, &QSpinBox::setValue);
    connect(m_qualitySpin, &QSpinBox::valueChanged, m_qualitySlider, &QSlider::setValue);

    m_frame = std::make_unique<KelvDialog>(this, KelvTitleWidget::TitleButtonFlag(0), true);
    // Made the default once it is in its dialog, which only then knows it: Return
    // confirms wherever the focus is, also after Cancel or the swatch held it.
    m_okBtn->setDefault(true);

    m_estimate = KelvGlobalSettings::getInstance()->isJpgEstimateSize();
    // Loading the stored setting must not count as the user ticking the box, so the slot stays
    // silent here.
    m_estimateCheck->blockSignals(true);
    m_estimateCheck->setChecked(m_estimate);
    m_estimateCheck->blockSignals(false);
    paintBackgroundButton();

    m_sizeWorker = new KelvSaveThread(this);
    m_sizeWorker->setEstimateOnly(true);
    // Queued, not blocking: the GUI thread may then wait for the worker without a deadlock.
    connect(m_sizeWorker, &KelvSaveThread::gotSize, this, &KelvImageOptionJPEG::onSizeGot, Qt::QueuedConnection);
    // The timer repeats every kRetryMs until calcSize finds the worker free or the estimate is
    // dropped.
    connect(&m_retryTimer, &QTimer::timeout, this, &KelvImageOptionJPEG::onTimeout);
}

KelvImageOptionJPEG::~KelvImageOptionJPEG()
{
    m_retryTimer.stop();
    // The worker reads m_estimatePicture, a member of this object, so it must have ended before
    // the members are destroyed.
    m_sizeWorker->wait();
    // The frame holds this widget in its layout: leave it before it goes.
    setParent(nullptr);
    m_frame.reset();
}

void KelvImageOptionJPEG::buildForm()
{
    setObjectName(QLatin1String(kJpegOptionContext));
    setWindowTitle(jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "JPEG Image Option")));
    resize(400, 300);
    setMinimumSize(400, 300);

    auto *qualityBox = kelvNamed(
        new QGroupBox(jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "Quality setting"))), "groupBox");
    m_qualitySlider = kelvNamed(new QSlider(Qt::Horizontal), "quality");
    m_qualitySlider->setRange(0, 100);
    m_qualitySlider->setValue(100);
    m_qualitySlider->setMinimumWidth(170);
    m_qualitySpin = kelvNamed(new KelvClampingSpinBox, "qualitySpin");
    m_qualitySpin->setRange(0, 100);
    m_qualitySpin->setValue(100);
    m_qualitySpin->setSuffix(QStringLiteral(" %"));
    m_qualitySpin->setMinimumWidth(60);
    auto *sliderRow = new QHBoxLayout;
    sliderRow->addWidget(
        kelvNamed(new QLabel(jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "Low/Small"))), "label"));
    sliderRow->addWidget(m_qualitySlider, 1);
    sliderRow->addWidget(
        kelvNamed(new QLabel(jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "High/Large"))), "label_2"));
    sliderRow->addWidget(m_qualitySpin);
    m_estimateCheck
        = kelvNamed(new QCheckBox(jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "Calculate file size"))),
            "estimateCheck");
    m_sizeLabel = kelvNamed(new QLabel, "sizeLabel");
    auto *estimateRow = new QHBoxLayout;
    estimateRow->addWidget(m_estimateCheck);
    estimateRow->addWidget(m_sizeLabel, 1);
    auto *qualityLayout = new QVBoxLayout(qualityBox);
    qualityLayout->addLayout(sliderRow);
    qualityLayout->addLayout(estimateRow);

    auto *backgroundBox = kelvNamed(
        new QGroupBox(jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "Background"))), "groupBox_2");
    m_bgColorBtn = kelvNamed(new QPushButton, "bgColorBtn");
    m_bgColorBtn->setMinimumSize(40, 40);
    m_bgColorBtn->setStyleSheet(QStringLiteral("border:1px solid  rgb(0, 0, 0);"));
    m_bgColorBtn->setProperty("class", jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "no_image")));
    // The swatch often keeps the focus after its colour dialog: Return must not open
    // that dialog again but confirm.
    m_bgColorBtn->setAutoDefault(false);
    auto *backgroundLayout = new QHBoxLayout(backgroundBox);
    backgroundLayout->addWidget(m_bgColorBtn);
    backgroundLayout->addStretch();

    m_okBtn = kelvNamed(new QPushButton(jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "Ok"))), "okBtn");
    auto *ok = m_okBtn;
    auto *cancel = kelvNamed(
        new QPushButton(jpegOptionText(QT_TRANSLATE_NOOP("KelvImageOptionJPEGClass", "Cancel"))), "cancelBtn");
    ok->setMinimumWidth(80);
    cancel->setMinimumWidth(80);
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // Most widgets are created without a parent; the layouts hand them to their group box or to
    // this form. That makes them children, which the connection by name relies on.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(qualityBox);
    layout->addWidget(backgroundBox);
    layout->addStretch();
    layout->addLayout(buttons);
}

void KelvImageOptionJPEG::paintBackgroundButton()
{
    // QColor::name gives the form #rrggbb, so the white default yields "background:#ffffff".
    m_bgColorBtn->setStyleSheet(QStringLiteral("background:") + m_background.name());
}

void KelvImageOptionJPEG::setImage(QImage *picture)
{
    m_picture = picture;
    // The label may still show the size of the previous picture.
    m_sizeLabel->hide();
    if (m_estimate)
        calcSize();
}

int KelvImageOptionJPEG::execDialog()
{
    // The dialog is reused from save to save, so an earlier OK must not carry over. Just
    // on_okBtn_clicked sets the flag again, which makes every other way of closing count as a
    // cancel.
    m_accepted = false;
    show();
    // The keyboard starts on the quality, whatever held it at the last save.
    m_qualitySlider->setFocus();
    const int result = KelvMessageSink::getInstance()->execDialog(m_frame.get());
    m_frame->hide();
    if (!m_accepted)
        emit onCanceled();
    return result;
}

void KelvImageOptionJPEG::closeDialog()
{
    m_frame->hide();
}

void KelvImageOptionJPEG::finishEstimate()
{
    // The timer stops and the worker ends before the pictures go, as a running estimate still
    // reads its copy. Clearing m_picture keeps calcSize from starting another estimate until
    // setImage is called. A size signal still queued may arrive afterwards; onSizeGot needs no
    // picture.
    m_retryTimer.stop();
    m_idle = true;
    m_sizeWorker->wait();
    m_picture = nullptr;
    m_estimatePicture = QImage();
}

void KelvImageOptionJPEG::calcSize()
{
    if (!m_estimate) {
        // A retry still waiting ends here: sizes are no longer wanted.
        m_sizeLabel->hide();
        m_retryTimer.stop();
        m_idle = true;
        return;
    }
    if (!m_picture || m_picture->isNull())
        return;
    // Changes made during a run are merged. If the worker is busy with quality 90 while the user
    // goes to 80 and then 70, the retry reads the slider when it starts and estimates 70 alone.
    if (m_sizeWorker->isRunning()) {
        m_idle = false;
        m_sizeLabel->setText(QStringLiteral("..."));
        m_sizeLabel->show();
        m_retryTimer.start(kRetryMs);
        return;
    }
    // Assigned only while the worker is idle, because the worker reads this very object. QImage
    // shares the pixels, so nothing is copied until one side changes.
    m_estimatePicture = *m_picture;
    m_sizeWorker->setParams(&m_estimatePicture, m_qualitySlider->value(), QString(), QStringLiteral("jpg"), nullptr,
                            nullptr, KelvGlobalSettings::getInstance()->getKvdVersion());
    ++m_pendingEstimates;
    m_sizeWorker->start();
    m_idle = true;
    m_retryTimer.stop();
}

void KelvImageOptionJPEG::on_quality_valueChanged()
{
    // During a drag the old size is hidden and nothing is calculated; the release of the slider
    // starts the estimate. Changes by keyboard or spin box start it at once.
    if (!m_estimate || m_qualitySlider->isSliderDown())
        m_sizeLabel->hide();
    else
        calcSize();
}

void KelvImageOptionJPEG::on_quality_sliderReleased()
{
    if (m_estimate)
        calcSize();
}

void KelvImageOptionJPEG::on_estimateCheck_stateChanged(int state)
{
    m_estimate = state == Qt::Checked;
    if (m_estimate)
        calcSize();
}

void KelvImageOptionJPEG::onSizeGot(QByteArray *array, int size)
{
    // The receiver owns the array and needs only the size.
    delete array;
    // A worker can have finished while its size is still queued, and a new estimate may start in
    // between. With two pending, the first result lowers the count to 1 and is dropped; the second
    // brings it to 0 and is shown.
    m_pendingEstimates = qMax(0, m_pendingEstimates - 1);
    if (m_pendingEstimates > 0)
        return; // a newer estimate is on its way
    // Whole-number division rounds down: 2047 is shown as 1 k.
    m_sizeLabel->setText(QString::number(size / 1024) + QStringLiteral(" k"));
    m_sizeLabel->show();
}

void KelvImageOptionJPEG::on_bgColorBtn_clicked()
{
    const QColor colour = KelvMessageSink::getColor(m_background);
    // An invalid colour means none was chosen, so the old background stays.
    if (!colour.isValid())
        return;
    m_background = colour;
    paintBackgroundButton();
}

void KelvImageOptionJPEG::onTimeout()
{
    if (!m_idle)
        calcSize();
}

void KelvImageOptionJPEG::on_okBtn_clicked()
{
    // A number still being typed counts, as it would once editing ends.
    m_qualitySpin->interpretText();
    // interpretText passes a typed number on to the slider through the connected signals, so the
    // slider already holds it here.
    m_quality = m_qualitySlider->value();
    m_accepted = true;
    closeDialog();
}

void KelvImageOptionJPEG::on_cancelBtn_clicked()
{
    // execDialog reports the cancel once the run has ended, as for every other close.
    closeDialog();
}
