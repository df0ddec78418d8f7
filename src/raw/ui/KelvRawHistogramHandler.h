#ifndef KELVRAWHISTOGRAMHANDLER_H
#define KELVRAWHISTOGRAMHANDLER_H

#include "KelvRawGlobal.h"

#include <QObject>
#include <QSize>

#include <memory>
#include <vector>

class KelvGLFramebufferObject;
class KelvGLTexture2D;
class KelvHistogram;
class KelvRawData;

// The develop dialog's histogram: a reduced copy of the picture (at most 131072 pixels) is
// run through the same colour mapping as the preview, read back and counted. A child of
// the raw canvas; its textures live in the process's GL context.
class KELVRAW_EXPORT KelvRawHistogramHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleBudget = 131072;

    explicit KelvRawHistogramHandler(QObject *parent = nullptr);
    ~KelvRawHistogramHandler() override;

    // The sample size of a picture: its size times sqrt(budget / pixels), at most 1.
    static QSize sampleSize(int width, int height);

    // Prepares the sample of the picture from its source texture; a picture without one
    // leaves no sample.
    void setRawData(KelvRawData *data);
    // Reads the mapped sample back and counts it; emits updated().
    void refresh();

    KelvHistogram *getHistogram() const { return m_histogram.get(); }
    KelvGLTexture2D *getSourceTexture() const { return m_source.get(); }
    KelvGLTexture2D *getTargetTexture() const { return m_target.get(); }
    KelvGLFramebufferObject *getFramebuffer() const { return m_fbo.get(); }
    QSize getSampleSize() const { return m_size; }

signals:
    void updated();

private:
    void releaseSample();

    QSize m_size;
    std::vector<uchar> m_pixels;
    std::unique_ptr<KelvGLTexture2D> m_source;
    std::unique_ptr<KelvGLTexture2D> m_target;
    std::unique_ptr<KelvGLFramebufferObject> m_fbo;
    std::unique_ptr<KelvHistogram> m_histogram;
};

#endif // KELVRAWHISTOGRAMHANDLER_H
