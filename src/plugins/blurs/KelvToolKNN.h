#ifndef KELVTOOLKNN_H
#define KELVTOOLKNN_H

#include "KelvNeighbourDenoise.h"
#include "KelvToolKNNWidget.h"

// K-nearest-neighbours denoising, rendered in blocks: each pixel becomes the mean of its
// neighbours within a search radius (1 to 10), weighted by their likeness through the
// threshold, blended with the pixel by the lerp factor.
class KelvToolKNN : public KelvNeighbourDenoise<KelvToolKNNWidget>
{
    Q_OBJECT

public:
    explicit KelvToolKNN(QObject *parent);

    void setToolInfo() override;
};

#endif // KELVTOOLKNN_H
