#ifndef KELVTOOLDIFFUSE_H
#define KELVTOOLDIFFUSE_H

#include "KelvFilterTool.h"
#include "KelvToolDiffuseWidget.h"

// Scatters the layer's pixels: each takes the colour of a neighbour picked at random
// (mode 1), only where that is darker (2) or only where it is lighter (3).
class KelvToolDiffuse : public KelvFilterTool<KelvToolDiffuseWidget>
{
    Q_OBJECT

public:
    enum Mode { Normal = 1, Darken = 2, Lighten = 3 };

    explicit KelvToolDiffuse(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }

private:
    int m_mode = Normal;
};

#endif // KELVTOOLDIFFUSE_H
