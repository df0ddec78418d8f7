#ifndef KELVINSIDETOOLSELECTALL_H
#define KELVINSIDETOOLSELECTALL_H

#include "KelvInsideToolBase.h"

// The built-in command "SelectAll": selects the whole canvas.
class KelvInsideToolSelectAll : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolSelectAll(QObject *parent);

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;
};

#endif // KELVINSIDETOOLSELECTALL_H
