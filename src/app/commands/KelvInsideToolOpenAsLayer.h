#ifndef KELVINSIDETOOLOPENASLAYER_H
#define KELVINSIDETOOLOPENASLAYER_H

#include "KelvInsideToolBase.h"

// The built-in command "Open as a Layer": opens a picture as a new layer.
class KelvInsideToolOpenAsLayer : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolOpenAsLayer(QObject *parent);
};

#endif // KELVINSIDETOOLOPENASLAYER_H
