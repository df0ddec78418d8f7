#ifndef KELVIMAGEOPTIONJPEG_H
#define KELVIMAGEOPTIONJPEG_H

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

class KelvClampingSpinBox;
class KelvDialog;
class KelvSaveThread;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

// The JPEG options shown before a JPEG file is written: the quality, an optional
// estimate of the file size at that quality, and the background that partly
// transparent pixels are flattened on. Quality, estimate switch and background carry
// over from one save to the next.
//
// The estimate runs on a worker of its own over its own copy of the picture, so the
// dialog stays responsive and the caller may change or release the picture once
// finishEstimate() has returned.
class KelvImageOptionJPEG : public QWidget
{
    Q_OBJECT

public:
    explicit KelvImageOptionJPEG(QWidget *parent = nullptr);
    ~KelvImageOptionJPEG() override;

    // The composite whose size is estimated; not owned.
    void setImage(QImage *picture);
    // Shows the options and runs them modally; any close but OK emits onCanceled().
    virtual int execDialog();
    // Hides the frame, which ends the modal run.
    virtual void closeDialog();
    // Waits for a running estimate and lets go of the picture.
    void finishEstimate();

    // The quality taken at OK.
    int getQuality() const { return m_quality; }
    QColor getBackgroundColor() const { return m_background; }
    bool isAccepted() const { return m_accepted; }
    KelvDialog *getFrame() const { return m_frame.get(); }

signals:
    void onCanceled();

public slots:
    void calcSize();
    void on_quality_valueChanged();
    void on_quality_sliderReleased();
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_estimateCheck_stateChanged(int state);
    void onSizeGot(QByteArray *array, int size);
    void on_bgColorBtn_clicked();
    void onTimeout();

private:
    void buildForm();
    void paintBackgroundButton();

    std::unique_ptr<KelvDialog> m_frame;
    int m_quality = 100;
    bool m_estimate = false;
    QImage *m_picture = nullptr;
    // What the size worker reads: shares the picture's pixels until either changes.
    QImage m_estimatePicture;
    KelvSaveThread *m_sizeWorker = nullptr;
    // Estimates started whose size has not arrived yet; only the last one is shown.
    int m_pendingEstimates = 0;
    QColor m_background = QColor(QStringLiteral("#ffffff"));
    QTimer m_retryTimer;
    bool m_idle = true;
    bool m_accepted = false;

    QSlider *m_qualitySlider = nullptr;
    KelvClampingSpinBox *m_qualitySpin = nullptr;
    QCheckBox *m_estimateCheck = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QPushButton *m_bgColorBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
};

#endif // KELVIMAGEOPTIONJPEG_H
