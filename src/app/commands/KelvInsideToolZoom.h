#ifndef KELVINSIDETOOLZOOM_H
#define KELVINSIDETOOLZOOM_H

#include "KelvInsideToolBase.h"

// The built-in commands "Zoom to 100%" (actualPixels true) and "Adapt to the screen".
class KelvInsideToolZoom : public KelvInsideToolBase
{
    Q_OBJECT
    Q_PROPERTY(bool actualPixels READ isActualPixels CONSTANT)

public:
    KelvInsideToolZoom(QObject *parent, bool actualPixels);

    bool isActualPixels() const { return m_actualPixels; }

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;

private:
    bool m_actualPixels;
};

#endif // KELVINSIDETOOLZOOM_H
