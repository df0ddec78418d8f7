#ifndef KELVINSIDETOOLSELECTIONDISPLAY_H
#define KELVINSIDETOOLSELECTIONDISPLAY_H

#include "KelvInsideToolBase.h"

// The built-in commands that show the selection as marching ants only (mode 0), as a mask
// only (1) or as both (2).
class KelvInsideToolSelectionDisplay : public KelvInsideToolBase
{
    Q_OBJECT
    Q_PROPERTY(int displayMode READ displayMode CONSTANT)

public:
    KelvInsideToolSelectionDisplay(QObject *parent, int displayMode);

    int displayMode() const { return m_displayMode; }

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;

private:
    int m_displayMode;
};

#endif // KELVINSIDETOOLSELECTIONDISPLAY_H
