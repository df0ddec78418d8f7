#ifndef KELVTOOLELLIPSESELECT_H
#define KELVTOOLELLIPSESELECT_H

#include "KelvToolBoxSelectionBase.h"

// The ellipse selection: the ellipse inscribed in a dragged box, whose corners keep
// their fractions. Unlike the rectangle it also works while the document picks colours.
class KelvToolEllipseSelect : public KelvToolBoxSelectionBase
{
    Q_OBJECT

public:
    explicit KelvToolEllipseSelect(QObject *parent);

    void active(KelvContext *context) override;

    // A line strip around the ellipse with centre (cx, cy) and radii rx, ry, in steps
    // of rx / 100 (at least 0.01) along x.
    static void drawEllipse(float cx, float cy, float rx, float ry);

public slots:
    void onDrawFeedback() override;
    void onMouseEntered() override;

protected:
    std::unique_ptr<KelvSelectionPath> makePath() const override;
};

#endif // KELVTOOLELLIPSESELECT_H
