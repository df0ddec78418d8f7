/*
 * Asks for a radius and applies it to the context's selection; the using-declaration keeps other
 * base overloads of active visible beside the override.
 */
#ifndef KELVINSIDETOOLSELECTIONFEATHER_H
#define KELVINSIDETOOLSELECTIONFEATHER_H

#include "KelvInsideToolBase.h"

// The built-in command "Feather": feathers the selection.
class KelvInsideToolSelectionFeather : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolSelectionFeather(QObject *parent);

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;
};

#endif // KELVINSIDETOOLSELECTIONFEATHER_H
