#ifndef KELVTOOLBLUR_H
#define KELVTOOLBLUR_H

#include "KelvOneShotTool.h"
#include "KelvToolGaussianBlurBased.h"

// Blur once: the whole layer blurred by 2 pixels, with its undo step, leaving no tool
// active. It stores no parameters.
class KelvToolBlur : public KelvOneShotTool<KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolBlur(QObject *parent);

    void setToolInfo() override;
};

#endif // KELVTOOLBLUR_H
