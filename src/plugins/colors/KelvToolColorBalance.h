#ifndef KELVTOOLCOLORBALANCE_H
#define KELVTOOLCOLORBALANCE_H

#include "KelvFilterTool.h"
#include "KelvToolColorBalanceWidget.h"

#include <QVector3D>

#include <array>

// Shifts the colours along the axes cyan to red, magenta to green and yellow to blue,
// separately for the shadows (0), midtones (1) and highlights (2), optionally keeping
// each pixel's luminosity. A range is (x, y, z) along the three axes, positive toward
// red, green and blue; the panel reaches multiples of 1/256 up to 100/256.
// The parameter bytes are the three ranges and the flag (73 bytes).
class KelvToolColorBalance : public KelvFilterTool<KelvToolColorBalanceWidget>
{
    Q_OBJECT

public:
    explicit KelvToolColorBalance(QObject *parent);

    void initParamWidget() override;
    void setToolInfo() override;
    void passParamsToShader() override;

    // Range 1 midtones, 2 highlights; 0 and any other range the shadows.
    void setParams(int range, const QVector3D &values);
    QVector3D getParams(int range) const;
    void setPreserveLuminsity(bool preserve) { m_preserveLuminsity = preserve; }
    bool isPreserveLuminsity() const { return m_preserveLuminsity; }

private:
    static int rangeIndex(int range);

    std::array<QVector3D, 3> m_ranges;
    bool m_preserveLuminsity = true;
};

#endif // KELVTOOLCOLORBALANCE_H
