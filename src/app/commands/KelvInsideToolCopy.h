#ifndef KELVINSIDETOOLCOPY_H
#define KELVINSIDETOOLCOPY_H

#include "KelvInsideToolBase.h"

// The built-in command "Copy": copies the selected pixels of the active layer.
class KelvInsideToolCopy : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolCopy(QObject *parent);
};

#endif // KELVINSIDETOOLCOPY_H
