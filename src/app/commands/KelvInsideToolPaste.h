#ifndef KELVINSIDETOOLPASTE_H
#define KELVINSIDETOOLPASTE_H

#include "KelvInsideToolBase.h"

// The built-in command "Paste": pastes the clipboard's picture as a new layer.
class KelvInsideToolPaste : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolPaste(QObject *parent);
};

#endif // KELVINSIDETOOLPASTE_H
