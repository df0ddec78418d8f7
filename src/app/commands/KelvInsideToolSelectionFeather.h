#ifndef KELVINSIDETOOLSELECTIONFEATHER_H
#define KELVINSIDETOOLSELECTIONFEATHER_H

#include "KelvInsideToolBase.h"

// The built-in command "Feather": feathers the selection.
class KelvInsideToolSelectionFeather : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolSelectionFeather(QObject *parent);
};

#endif // KELVINSIDETOOLSELECTIONFEATHER_H
