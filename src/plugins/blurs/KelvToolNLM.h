#ifndef KELVTOOLNLM_H
#define KELVTOOLNLM_H

#include "KelvNeighbourDenoise.h"
#include "KelvToolNLMWidget.h"

// Non-local-means denoising, rendered in blocks: each pixel becomes the mean of the
// pixels around it whose small neighbourhoods look like its own, the likeness set by
// the threshold ("noise" is 0.25 / threshold²), blended with the pixel by the lerp factor.
class KelvToolNLM : public KelvNeighbourDenoise<KelvToolNLMWidget>
{
    Q_OBJECT

public:
    explicit KelvToolNLM(QObject *parent);

    void setToolInfo() override;
};

#endif // KELVTOOLNLM_H
