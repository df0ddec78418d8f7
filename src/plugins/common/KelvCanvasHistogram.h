#ifndef KELVCANVASHISTOGRAM_H
#define KELVCANVASHISTOGRAM_H

class KelvHistogram;

// The histogram that the panels of levels tools show: the canvas view's, of the current
// document.
class KelvCanvasHistogram
{
public:
    // Null without a current document or canvas view.
    static KelvHistogram *current();
};

#endif // KELVCANVASHISTOGRAM_H
