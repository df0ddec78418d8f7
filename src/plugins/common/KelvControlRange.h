#ifndef KELVCONTROLRANGE_H
#define KELVCONTROLRANGE_H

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
};

#endif // KELVCONTROLRANGE_H
