#ifndef KELVDODGEBURNPAINTER_H
#define KELVDODGEBURNPAINTER_H

#include "KelvBrushPainter.h"

#include <vector>

class KelvPictureHost;

// The dodge and burn dab: each current colour channel of a layer pixel is moved towards
// the tone curve's value of the same channel in a snapshot of the layer, weighted by the
// tip and the selection (the opacity is not used). Reading the snapshot keeps the dabs
// of one stroke from compounding: a pixel moves at most to the toned value of its colour
// at stroke start. Alpha never changes.
class KelvDodgeBurnPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    enum ToneRange { Shadows = 0, Midtones = 1, Highlights = 2 };

    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;

    // Not owned; a dab without a snapshot, or with one of another size or depth, paints
    // nothing.
    void setSourcePicture(KelvPictureHost *source) { m_source = source; }
    KelvPictureHost *getSourcePicture() const { return m_source; }
    void setToneRange(int range);
    int getToneRange() const { return m_toneRange; }
    // 0 to 1.
    void setExposure(float exposure);
    float getExposure() const { return m_exposure; }
    // On: dodge (lighten), off: burn (darken).
    void setDodgeMode(bool dodge);
    bool isDodgeMode() const { return m_dodge; }

    // The tone curve of the range at exposure e for v in 0..1; the result may leave 0..1.
    static double tone(int range, bool dodge, double e, double v);

private:
    // The curve times the channel maximum for every value of the depth, rebuilt when a
    // setting or the depth changed.
    const std::vector<float> &toneTable(int full);
    template <class T>
    void tonePixel(T *pixel, const T *source, float s, int full, const std::vector<float> &table) const;

    KelvPictureHost *m_source = nullptr;
    int m_toneRange = Shadows;
    float m_exposure = 1.0f;
    bool m_dodge = true;
    std::vector<float> m_table;
    int m_tableFull = 0; // the maximum m_table was built for; 0: stale
};

#endif // KELVDODGEBURNPAINTER_H
