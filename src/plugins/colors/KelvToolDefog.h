#ifndef KELVTOOLDEFOG_H
#define KELVTOOLDEFOG_H

#include "KelvOneShotTool.h"

// Clears haze from the active layer in one step: each colour channel goes through a
// contrast curve steep in the middle tones (0.25 to 0.75 spread onto 0.125 to 0.875),
// then the HSL saturation rises by 0.04. No panel and no parameters. The sharpen
// plug-in has an advanced tool of the same class name; the plug-ins export no class
// symbols, so the two never meet.
class KelvToolDefog : public KelvOneShotTool<>
{
    Q_OBJECT

public:
    explicit KelvToolDefog(QObject *parent);

    void setToolInfo() override;
    QImage *getPreview(QImage *source) override;

    // The contrast curve of one channel (0 to 1).
    static double curve(double x);
};

#endif // KELVTOOLDEFOG_H
