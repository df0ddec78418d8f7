#ifndef KELVTOOLPOSTERIZE_H
#define KELVTOOLPOSTERIZE_H

#include "KelvFilterTool.h"
#include "KelvToolPosterizeWidget.h"

// Posterize: `level` tone levels per colour, 2 to 255 from the panel, 10 on every
// activation. A stored level outside that range is kept as read; the program gets it
// held within 2 to 255, so it never divides by zero.
class KelvToolPosterize : public KelvFilterTool<KelvToolPosterizeWidget>
{
    Q_OBJECT

public:
    explicit KelvToolPosterize(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    void setLevel(int level) { m_level = level; }
    int getLevel() const { return m_level; }

private:
    int m_level = 10;
};

#endif // KELVTOOLPOSTERIZE_H
