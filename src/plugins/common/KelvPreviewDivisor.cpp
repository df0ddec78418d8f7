/*
 * Turns a canvas scale into a divisor of at least 1.
 */
#include "KelvPreviewDivisor.h"

#include "KelvCanvas.h"

float kelvPreviewDivisor(bool fullSize, const KelvCanvas *canvas)
{
    if (fullSize || !canvas)
        return 1.0f;
    const float scale = canvas->getScale();
    return scale >= 1.0f ? scale : 1.0f;
}
