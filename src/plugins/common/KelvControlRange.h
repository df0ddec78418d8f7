#ifndef KELVCONTROLRANGE_H
#define KELVCONTROLRANGE_H

#include <initializer_list>

class SliderAndSpinBox;

// The settings of one numeric control of a filter's option panel.
struct KelvControlRange {
    double minimum;
    double maximum;
    int decimals;
    double step;
    const char *suffix = nullptr;

    // Range, decimals, step and suffix, in the order the control needs them.
    void applyTo(SliderAndSpinBox *control) const;

    // One minimum width for the spin boxes of `aligned`, so that their sliders line up:
    // the widest size hint among the spin boxes of `measured`, plus `extra` pixels.
    static void alignSpinBoxes(std::initializer_list<SliderAndSpinBox *> measured,
                               std::initializer_list<SliderAndSpinBox *> aligned, int extra);
};

#endif // KELVCONTROLRANGE_H
