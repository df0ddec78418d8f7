#ifndef KELVINSIDETOOLABOUT_H
#define KELVINSIDETOOLABOUT_H

#include "KelvInsideToolBase.h"

// The built-in command "About": shows the About box.
class KelvInsideToolAbout : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolAbout(QObject *parent);
};

#endif // KELVINSIDETOOLABOUT_H
