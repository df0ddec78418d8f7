#ifndef KELVTOOLSHARPEN_H
#define KELVTOOLSHARPEN_H

#include "KelvOneShotTool.h"
#include "KelvToolGaussianBlurBased.h"

// Sharpen once: unsharp masking with amount 100 %, no threshold and a radius of 2
// pixels over the whole layer, with its undo step, leaving no tool active. It stores no
// parameters.
class KelvToolSharpen : public KelvOneShotTool<KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolSharpen(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;
};

#endif // KELVTOOLSHARPEN_H
