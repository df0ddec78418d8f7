/*
 * Merges one set of pictures on a worker thread and keeps the result until it is collected.
 * setParameters stores the job; run then checks and converts the pictures, aligns them if asked,
 * tries OpenCL if asked and falls back to the CPU when that fails. No lock guards the members, so
 * set the parameters before starting the thread and read the result after it has finished. run
 * deletes its input, so each job needs a new setParameters call.
 */
#include "KelvHDRThread.h"

#include "KelvHDRAlignment.h"
#include "KelvHDRMerge.h"
#include "KelvLog.h"
#include "KelvProgressIndicator.h"

#include <QElapsedTimer>

#include <vector>

KelvHDRThread::KelvHDRThread(QObject *parent) : QThread(parent), m_kernelResource(hdrKernelResource()) {}

KelvHDRThread::~KelvHDRThread()
{
    releasePictures();
}

// Takes ownership of the pictures and of result, deleting what an earlier call left behind.
void KelvHDRThread::setParameters(QList<QImage *> pictures, QImage *result, QObject *indicator, bool cuda,
                                  bool alignment)
{
    releasePictures();
    m_pictures = pictures;
    m_result.reset(result);
    m_indicator = indicator;
    m_cuda = cuda;
    m_alignment = alignment;
}

// Ownership passes to the caller, so a second call returns null, as does a call after a failed
// merge.
QImage *KelvHDRThread::getResult()
{
    return m_result.release();
}

void KelvHDRThread::run()
{
    m_openCLUsed = false;
    m_failed = !merge();
    if (m_failed)
        m_result.reset();
    releasePictures();
    closeIndicator();
}

bool KelvHDRThread::merge()
{
    if (m_pictures.isEmpty()) {
        KelvLog::Instance()->Log("HDR merge: no pictures\n");
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Both merges read 32-bit pixels of one size; anything else fails before any work.
    const QSize size = m_pictures.first()->size();
    // The reference lets a converted copy replace the original in the list, so releasePictures
    // later deletes the copy.
    for (QImage *&picture : m_pictures) {
        if (picture->size() != size) {
            KelvLog::Instance()->Log("HDR merge: the pictures differ in size\n");
            return false;
        }
        if (picture->format() != QImage::Format_RGB32 && picture->format() != QImage::Format_ARGB32) {
            auto *converted = new QImage(picture->convertToFormat(QImage::Format_ARGB32));
            delete picture;
            picture = converted;
        }
    }
    if (size.isEmpty()) {
        KelvLog::Instance()->Log("HDR merge: the pictures are empty\n");
        return false;
    }

    // A picture without a computed shift keeps the full rectangle.
    QVector<QRect> covered(m_pictures.size(), QRect(QPoint(0, 0), size));
    if (m_alignment) {
        const QVector<QPoint> shifts = mtbAlignExposures(m_pictures);
        for (int j = 0; j < shifts.size(); ++j)
            covered[j] = coveredRect(size, shifts[j]);
    }

    qint64 elapsed = 0;
    // The time so far is read before the device starts, and only kernel time is added: 120 ms of
    // preparation and 35 ms in the kernel give 155. The CPU path reports the whole span, including
    // a failed OpenCL attempt.
    if (m_cuda && mergeOnDevice(covered, clock.elapsed(), &elapsed)) {
        m_openCLUsed = true;
        m_elapsed = int(elapsed);
        return true;
    }
    QImage merged;
    QString error;
    if (!cpuHdrMerge(m_pictures, covered, &merged, &error)) {
        KelvLog::Instance()->Log("HDR merge failed: %s\n", qPrintable(error));
        return false;
    }
    m_result = std::make_unique<QImage>(merged);
    m_elapsed = int(clock.elapsed());
    return true;
}

bool KelvHDRThread::mergeOnDevice(const QVector<QRect> &covered, qint64 startMs, qint64 *elapsedMs)
{
    const QSize size = m_pictures.first()->size();
    const int n = m_pictures.size();
    auto result = std::make_unique<QImage>(size, QImage::Format_RGB32);
    // Borrowed pointers, valid because run releases the pictures only after merge returns.
    std::vector<const uchar *> inputs;
    for (const QImage *picture : m_pictures)
        inputs.push_back(picture->constBits());
    QString error;
    const qint64 kernelMs = openclHdrMerge(result->bits(), inputs.data(), covered.constData(), size.width(),
                                           size.height(), n, hdrRowsPerBand(size.width(), n), m_kernelResource,
                                           &error);
    if (kernelMs < 0) {
        KelvLog::Instance()->Log("HDR merge: the OpenCL merge failed (%s); merging on the CPU\n", qPrintable(error));
        return false;
    }
    m_result = std::move(result);
    *elapsedMs = startMs + kernelMs;
    return true;
}

// Clearing the list makes repeated calls harmless; run, setParameters and the destructor all come
// through here.
void KelvHDRThread::releasePictures()
{
    qDeleteAll(m_pictures);
    m_pictures.clear();
}

void KelvHDRThread::closeIndicator()
{
    if (m_indicator)
        KelvProgressIndicator::postClose(m_indicator);
}
