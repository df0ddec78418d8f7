#ifndef KELVTOOLLASSO_H
#define KELVTOOLLASSO_H

#include "KelvToolSelectionBase.h"

// The free-hand lasso: records the pointer's path while the button is held and, on
// release, adds the closed outline to the selection. Outlines of fewer than 3 points
// (a click) add nothing; in mode new the press has already removed the selection.
// Ignores the mouse while the document picks colours.
class KelvToolLasso : public KelvToolSelectionBase
{
    Q_OBJECT

public:
    explicit KelvToolLasso(QObject *parent);

    // The base's, and a stroke cut short by leaving the tool ends with it.
    void disActive() override;

    // Whether a stroke is being recorded.
    bool isStroking() const { return m_stroking; }

public slots:
    void onMousePressed(int x, int y) override;
    void onMouseMoved(int x, int y) override;
    void onMouseReleased(int x, int y) override;
    void onDrawFeedback() override;
    void onMouseEntered() override;

private:
    bool ignoresPointer() const;

    bool m_stroking = false; // its own flag: the base's drawing flag stays unused
};

#endif // KELVTOOLLASSO_H
