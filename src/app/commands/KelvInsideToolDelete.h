#ifndef KELVINSIDETOOLDELETE_H
#define KELVINSIDETOOLDELETE_H

#include "KelvInsideToolBase.h"

// The built-in command "Delete": deletes the selected pixels of the active layer.
class KelvInsideToolDelete : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolDelete(QObject *parent);

    using KelvInsideToolBase::active;
    // Makes the selected pixels transparent by the mask (one undo step).
    void active(KelvContext *context, IKelvUIManager *ui) override;
};

#endif // KELVINSIDETOOLDELETE_H
