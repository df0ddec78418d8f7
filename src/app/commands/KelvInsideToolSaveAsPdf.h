#ifndef KELVINSIDETOOLSAVEASPDF_H
#define KELVINSIDETOOLSAVEASPDF_H

#include "KelvInsideToolBase.h"

// The built-in commands "Save As PDF" (eps false) and "Save As EPS" (true).
class KelvInsideToolSaveAsPdf : public KelvInsideToolBase
{
    Q_OBJECT
    Q_PROPERTY(bool eps READ isEps CONSTANT)

public:
    KelvInsideToolSaveAsPdf(QObject *parent, bool eps);

    bool isEps() const { return m_eps; }

private:
    bool m_eps;
};

#endif // KELVINSIDETOOLSAVEASPDF_H
