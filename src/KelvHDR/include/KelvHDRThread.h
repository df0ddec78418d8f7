#ifndef KELVHDRTHREAD_H
#define KELVHDRTHREAD_H

#include "KelvHDRGlobal.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QThread>

#include <memory>

// Merges bracketed exposures on a thread of its own while the GUI thread waits in the
// busy indicator: optionally aligns them, merges them on the CPU or on the selected
// OpenCL device, releases them and, as its last step, closes the indicator.
//
// When the OpenCL merge cannot run (no runtime or device, a failed build or launch) the
// thread logs why and merges on the CPU, so a result is never handed on unfilled.
class KELVHDR_EXPORT KelvHDRThread : public QThread
{
    Q_OBJECT

public:
    explicit KelvHDRThread(QObject *parent = nullptr);
    ~KelvHDRThread() override;

    // Takes the exposures (32 bits a pixel, in merge order) and `result`, the caller's
    // current result if any, as the thread's own. `indicator` is closed at the end.
    // `cuda` selects the OpenCL merge, `alignment` aligns the exposures first.
    void setParameters(QList<QImage *> pictures, QImage *result, QObject *indicator, bool cuda, bool alignment);

    // Hands the merged RGB32 picture to the caller, who owns it from then on; null when
    // the run failed or the result was taken already.
    QImage *getResult();
    int getElapsedTime() const { return m_elapsed; }
    bool isFailed() const { return m_failed; }
    // Whether the last run's merge ran on the OpenCL device.
    bool isOpenCLUsed() const { return m_openCLUsed; }

    // The enciphered kernel resource the OpenCL merge builds (":/hdr.cl_" by default).
    void setKernelResource(const QString &resource) { m_kernelResource = resource; }

protected:
    void run() override;

private:
    bool merge();
    bool mergeOnDevice(const QVector<QRect> &covered, qint64 startMs, qint64 *elapsedMs);
    void releasePictures();
    void closeIndicator();

    QList<QImage *> m_pictures;
    std::unique_ptr<QImage> m_result;
    QObject *m_indicator = nullptr;
    QString m_kernelResource;
    int m_elapsed = 0;
    bool m_failed = false;
    bool m_cuda = true;
    bool m_alignment = true;
    bool m_openCLUsed = false;
};

#endif // KELVHDRTHREAD_H
