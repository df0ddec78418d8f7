#ifndef KELVINSIDETOOLPRINT_H
#define KELVINSIDETOOLPRINT_H

#include "KelvInsideToolBase.h"

// The built-in command "Print": prints the document.
class KelvInsideToolPrint : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolPrint(QObject *parent);
};

#endif // KELVINSIDETOOLPRINT_H
