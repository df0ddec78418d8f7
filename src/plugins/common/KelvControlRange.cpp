/*
 * Passes numeric limits on to slider and spin box controls and evens out their spin box widths.
 */
#include "KelvControlRange.h"

#include "SliderAndSpinBox.h"

#include <algorithm>

void KelvControlRange::applyTo(SliderAndSpinBox *control) const
{
    control->setRange(minimum, maximum);
    control->setDecimals(decimals);
    control->setSingleStep(step);
    // A null suffix leaves the control's present one alone.
    if (suffix)
        control->setSuffix(QString::fromLatin1(suffix));
}

void KelvControlRange::alignSpinBoxes(std::initializer_list<SliderAndSpinBox *> measured,
                                      std::initializer_list<SliderAndSpinBox *> aligned, int extra)
{
    // With nothing in `measured`, the width is just `extra`.
    int width = 0;
    for (SliderAndSpinBox *control : measured)
        width = std::max(width, control->spinBoxSizeHint().width());
    for (SliderAndSpinBox *control : aligned)
        control->setSpinBoxMinimumWidth(width + extra);
}
