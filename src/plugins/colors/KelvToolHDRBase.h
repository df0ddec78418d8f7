#ifndef KELVTOOLHDRBASE_H
#define KELVTOOLHDRBASE_H

#include "KelvFilterTool.h"

// What the two HDR looks share: the strength k, 0.5 to 2.0, shown on a 0 to 100
// slider ("strengthSlider") as (k - 0.5) / 1.5 x 100 and stored unclamped as one
// double; an icon preview that is the picture unchanged.
template <class Panel>
class KelvToolHDRBase : public KelvFilterTool<Panel>
{
public:
    explicit KelvToolHDRBase(QObject *parent)
        : KelvFilterTool<Panel>(parent)
    {
        this->m_params.add("k", &m_k, kLowest).uniform("k").control("strengthSlider", kToSlider, kFromSlider);
    }

    // A copy of the picture, owned by the caller; null for a missing or null picture.
    QImage *getPreview(QImage *image) override
    {
        return image && !image->isNull() ? new QImage(image->copy()) : nullptr;
    }

    void setK(float k) { m_k = k; }
    float getK() const { return m_k; }

    static double kToSlider(double k) { return (k - kLowest) / kSpan * 100; }
    static double kFromSlider(double position) { return position / 100 * kSpan + kLowest; }

private:
    static constexpr float kLowest = 0.5f;
    static constexpr double kSpan = 1.5;

    float m_k = kLowest;
};

#endif // KELVTOOLHDRBASE_H
