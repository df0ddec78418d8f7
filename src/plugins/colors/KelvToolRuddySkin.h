#ifndef KELVTOOLRUDDYSKIN_H
#define KELVTOOLRUDDYSKIN_H

#include "KelvFilterTool.h"
#include "KelvToolRuddySkinWidget.h"

#include <QVector4D>

// Shifts the cyan, magenta, yellow and black content of the layer by four amounts
// (fractions, -1 to 1, not clamped); the default mix takes cyan and yellow away and adds
// a little magenta, warming skin tones. The black share is added to each of the three
// colour amounts before they reach the program. The parameter bytes are the four
// amounts (32 bytes).
class KelvToolRuddySkin : public KelvFilterTool<KelvToolRuddySkinWidget>
{
    Q_OBJECT

public:
    explicit KelvToolRuddySkin(QObject *parent);

    void initParamWidget() override;
    void setToolInfo() override;
    void passParamsToShader() override;

    void setParams(const QVector4D &params) { m_amounts = params; }
    QVector4D getParams() const { return m_amounts; }

private:
    QVector4D m_amounts;
};

#endif // KELVTOOLRUDDYSKIN_H
