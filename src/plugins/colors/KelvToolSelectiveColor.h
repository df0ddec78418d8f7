#ifndef KELVTOOLSELECTIVECOLOR_H
#define KELVTOOLSELECTIVECOLOR_H

#include "KelvFilterTool.h"
#include "KelvToolSelectiveColorWidget.h"

#include <QVector3D>
#include <QVector4D>

#include <array>

// Adds or removes cyan, magenta, yellow and black in one target range of the layer:
// 0 red, 1 green, 2 blue, 3 cyan, 4 magenta, 5 yellow, 6 whites, 7 middle tones,
// 8 blacks, in relative or absolute mode. Each target keeps its own four amounts
// (fractions, not clamped), but the filter applies only those of the current target.
// The parameter bytes are the nine targets' amounts, two vectors and two scalars kept
// for the stored format, the mode and the current target (357 bytes).
class KelvToolSelectiveColor : public KelvFilterTool<KelvToolSelectiveColorWidget>
{
    Q_OBJECT

public:
    static constexpr int kTargetCount = 9;

    explicit KelvToolSelectiveColor(QObject *parent);

    void initParamWidget() override;
    void initParams() override;
    void setToolInfo() override;
    void passParamsToShader() override;
    // A damaged step's target outside 0 to 8 is taken as red.
    void deserializeParams(QDataStream &stream) override;

    // The current target's amounts.
    void setParams(const QVector4D &params) { m_targets[size_t(m_currentTarget)] = params; }
    QVector4D getParams() const { return m_targets[size_t(m_currentTarget)]; }
    // An index outside 0 to 8 is ignored.
    void setColor(int index);
    int currentColor() const { return m_currentTarget; }
    void setRelative(bool relative) { m_relative = relative; }
    bool isRelative() const { return m_relative; }

private:
    std::array<QVector4D, kTargetCount> m_targets;
    QVector3D m_reservedVector1;
    float m_reservedScalar1 = 0;
    QVector3D m_reservedVector2{1, 1, 1};
    float m_reservedScalar2 = 1;
    int m_currentTarget = 0;
    bool m_relative = true;
};

#endif // KELVTOOLSELECTIVECOLOR_H
