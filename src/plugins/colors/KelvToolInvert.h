#ifndef KELVTOOLINVERT_H
#define KELVTOOLINVERT_H

#include "KelvOneShotTool.h"

// Inverts the colours of the active layer in one step, within the selection and the
// edited channels; alpha is kept. No panel and no parameters: its parameter bytes are
// empty.
class KelvToolInvert : public KelvOneShotTool<>
{
    Q_OBJECT

public:
    explicit KelvToolInvert(QObject *parent);

    void setToolInfo() override;
};

#endif // KELVTOOLINVERT_H
