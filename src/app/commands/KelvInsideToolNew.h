#ifndef KELVINSIDETOOLNEW_H
#define KELVINSIDETOOLNEW_H

#include "KelvInsideToolBase.h"

// The built-in command "New": creates a new document.
class KelvInsideToolNew : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolNew(QObject *parent);
};

#endif // KELVINSIDETOOLNEW_H
