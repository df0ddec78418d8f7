#ifndef KELVINSIDETOOLCUT_H
#define KELVINSIDETOOLCUT_H

#include "KelvInsideToolBase.h"

// The built-in command "Cut": cuts the selected pixels of the active layer.
class KelvInsideToolCut : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolCut(QObject *parent);
};

#endif // KELVINSIDETOOLCUT_H
