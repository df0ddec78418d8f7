#ifndef KELVINSIDETOOLDESELECT_H
#define KELVINSIDETOOLDESELECT_H

#include "KelvInsideToolBase.h"

// The built-in command "Deselect": drops the selection.
class KelvInsideToolDeselect : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolDeselect(QObject *parent);

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;
};

#endif // KELVINSIDETOOLDESELECT_H
