#ifndef KELVONESHOTTOOL_H
#define KELVONESHOTTOOL_H

#include "KelvToolBase.h"

class KelvContext;

// The one-shot kind of filter: choosing it applies the filter to the whole active
// layer at once, with its undo step, and leaves no tool active. It has no panel, and a
// zoom of the canvas view shows the plain document (wheel support off). The base's
// refusals (text layer, mask or selection being edited) apply as to every filter.
// Derive as class KelvToolX : public KelvOneShotTool<> (or over another base).
template <class Base = KelvToolBase>
class KelvOneShotTool : public Base
{
public:
    explicit KelvOneShotTool(QObject *parent)
        : Base(parent)
    {
        this->m_supportWheel = false;
    }

    void active(KelvContext *context) override
    {
        Base::active(context);
        if (!this->isActive() || !this->m_layer)
            return;
        this->applyEntire(false);
        this->disActive();
        this->refreshHistogram(); // with the histogram panel shown, it counts the result
    }
};

#endif // KELVONESHOTTOOL_H
