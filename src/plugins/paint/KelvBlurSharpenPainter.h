#ifndef KELVBLURSHARPENPAINTER_H
#define KELVBLURSHARPENPAINTER_H

#include "KelvBrushPainter.h"

#include <QStringList>

class KelvChannel;
class KelvPictureHost;

// The dab of the blur and the sharpen brushes. Each painted pixel takes a 7 x 7 Gaussian
// average B of a snapshot of the stroke's target taken before the stroke (coordinates
// clamped to the snapshot, so the border repeats), and moves towards B (blur) or towards
// 2o - B, o the snapshot's own value (sharpen). The weight is the strength times the tip
// times the selection; results are rounded half up. Layer pixels read the picture
// snapshot, layer masks and the edited selection the channel snapshot; a dab whose
// target has no matching snapshot paints nothing.
class KelvBlurSharpenPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    explicit KelvBlurSharpenPainter(bool blurMode = true);

    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;

    void setBlurMode(bool blurMode) { m_blurMode = blurMode; }
    bool isBlurMode() const { return m_blurMode; }
    void setPaintStrength(float strength) { m_paintStrength = strength; }
    float getPaintStrength() const { return m_paintStrength; }
    // Neither is owned.
    void setSourcePicture(KelvPictureHost *source) { m_sourcePicture = source; }
    KelvPictureHost *getSourcePicture() const { return m_sourcePicture; }
    void setSourceChannel(KelvChannel *source) { m_sourceChannel = source; }
    KelvChannel *getSourceChannel() const { return m_sourceChannel; }

    // The single mode "Normal", translated; the retouching brushes' bars list it.
    static QStringList getModeNames();

    // The Gaussian weights of offsets -3 to 3, used as a separable 7 x 7 kernel by the
    // retouching painters.
    static constexpr int kKernelRadius = 3;
    static constexpr double kKernel[2 * kKernelRadius + 1] = {0.014746603, 0.083423577, 0.2354867, 0.33268625,
                                                              0.2354867,   0.083423577, 0.014746603};

private:
    // Where the snapshot's rows lie and how far apart, as one dab reads them.
    struct Source {
        const unsigned char *data = nullptr;
        int width = 0, height = 0;
        qint64 stride = 0; // in components
    };

    template <class T, int Components>
    void filterValue(T *value, const T *source, const Source &snapshot, int x, int y, float weight, int full) const;

    bool m_blurMode = true;
    float m_paintStrength = 1.0f;
    KelvPictureHost *m_sourcePicture = nullptr;
    KelvChannel *m_sourceChannel = nullptr;
};

#endif // KELVBLURSHARPENPAINTER_H
