#ifndef KELVINSIDETOOLDELETE_H
#define KELVINSIDETOOLDELETE_H

#include "KelvInsideToolBase.h"

// The built-in command "Delete": deletes the selected pixels of the active layer.
class KelvInsideToolDelete : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolDelete(QObject *parent);
};

#endif // KELVINSIDETOOLDELETE_H
