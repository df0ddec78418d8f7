#ifndef KELVINSIDETOOLSAVE_H
#define KELVINSIDETOOLSAVE_H

#include "KelvInsideToolBase.h"

// The built-in commands "Save" (saveAs false) and "Save As" (true).
class KelvInsideToolSave : public KelvInsideToolBase
{
    Q_OBJECT
    Q_PROPERTY(bool saveAs READ isSaveAs CONSTANT)

public:
    KelvInsideToolSave(QObject *parent, bool saveAs);

    bool isSaveAs() const { return m_saveAs; }

private:
    bool m_saveAs;
};

#endif // KELVINSIDETOOLSAVE_H
