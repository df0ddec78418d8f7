/*
 * Inverts the context's selection when there is one, then redraws the canvas; the constructor
 * passes a fixed identity to the base.
 */
#ifndef KELVINSIDETOOLSELECTIONINVERSE_H
#define KELVINSIDETOOLSELECTIONINVERSE_H

#include "KelvInsideToolBase.h"

// The built-in command "Inverse": inverts the selection.
class KelvInsideToolSelectionInverse : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolSelectionInverse(QObject *parent);

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;
};

#endif // KELVINSIDETOOLSELECTIONINVERSE_H
