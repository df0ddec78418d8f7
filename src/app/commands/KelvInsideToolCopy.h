#ifndef KELVINSIDETOOLCOPY_H
#define KELVINSIDETOOLCOPY_H

#include "KelvInsideToolBase.h"

// The built-in command "Copy": copies the selected pixels of the active layer.
class KelvInsideToolCopy : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolCopy(QObject *parent);

    using KelvInsideToolBase::active;
    // Puts the selected pixels of the active image layer on the clipboard.
    void active(KelvContext *context, IKelvUIManager *ui) override;
};

#endif // KELVINSIDETOOLCOPY_H
