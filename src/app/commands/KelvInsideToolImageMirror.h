#ifndef KELVINSIDETOOLIMAGEMIRROR_H
#define KELVINSIDETOOLIMAGEMIRROR_H

#include "KelvInsideToolBase.h"

// The built-in commands "Flip Canvas Horizontal" (horizontal true) and "Flip Canvas Vertical".
class KelvInsideToolImageMirror : public KelvInsideToolBase
{
    Q_OBJECT
    Q_PROPERTY(bool horizontal READ isHorizontal CONSTANT)

public:
    KelvInsideToolImageMirror(QObject *parent, bool horizontal);

    bool isHorizontal() const { return m_horizontal; }

private:
    bool m_horizontal;
};

#endif // KELVINSIDETOOLIMAGEMIRROR_H
