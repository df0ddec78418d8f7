#include "KelvControlRange.h"

#include "SliderAndSpinBox.h"

void KelvControlRange::applyTo(SliderAndSpinBox *control) const
{
    control->setRange(minimum, maximum);
    control->setDecimals(decimals);
    control->setSingleStep(step);
    if (suffix)
        control->setSuffix(QString::fromLatin1(suffix));
}
