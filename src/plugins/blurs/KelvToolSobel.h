#ifndef KELVTOOLSOBEL_H
#define KELVTOOLSOBEL_H

#include "KelvOneShotTool.h"

// Edge detection with the Sobel operator: each colour channel becomes the strength of
// its gradient. A one-shot command without panel or parameters: starting it renders
// the whole layer with its undo step and ends it.
class KelvToolSobel : public KelvOneShotTool<>
{
    Q_OBJECT

public:
    explicit KelvToolSobel(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;
};

#endif // KELVTOOLSOBEL_H
