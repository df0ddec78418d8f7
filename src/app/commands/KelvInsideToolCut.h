#ifndef KELVINSIDETOOLCUT_H
#define KELVINSIDETOOLCUT_H

#include "KelvInsideToolBase.h"

// The built-in command "Cut": cuts the selected pixels of the active layer.
class KelvInsideToolCut : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolCut(QObject *parent);

    using KelvInsideToolBase::active;
    // Copies the selected pixels, then makes them transparent by the mask (one undo step).
    void active(KelvContext *context, IKelvUIManager *ui) override;
};

#endif // KELVINSIDETOOLCUT_H
