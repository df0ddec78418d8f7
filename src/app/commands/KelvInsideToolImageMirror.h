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

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;
    // Mirrors every layer within the canvas in one "Canvas Change" step; the selection stays.
    void flipImage();

private:
    bool m_horizontal;
};

#endif // KELVINSIDETOOLIMAGEMIRROR_H
