#ifndef KELVTOOLTEMPTINT_H
#define KELVTOOLTEMPTINT_H

#include "KelvFilterTool.h"
#include "KelvToolTemptintWidget.h"

class KelvContext;

// White balance by colour temperature (kelvin) and a green tint: the light of that
// temperature, its green divided by the tint, is turned into channel multipliers whose
// inverses, normalised to keep the luma of a grey, go to the program as "mul". The
// panel also finds the temperature and tint that make a picked spot neutral.
class KelvToolTemptint : public KelvFilterTool<KelvToolTemptintWidget>
{
    Q_OBJECT

public:
    explicit KelvToolTemptint(QObject *parent);

    // Ends a pending spot pick first.
    void disActive() override;
    void initParamWidget() override;
    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given; the conversions keep 1200 to 12000 K and a tint of 0.02 to 5.
    void setTemp(float temperature);
    void setTint(float tint);
    float getTemp() const { return m_temperature; }
    float getTint() const { return m_tint; }
    KelvContext *document() const { return m_document; }

    // The relative red, green and blue of the light (the largest 1).
    static void temp2mul(double temperature, double tint, double &r, double &g, double &b);
    // The temperature and tint under which the colour (r, g, b) is neutral. False, with
    // both left as they were, when red or green is 0: no light makes that colour grey.
    static bool mul2temp(double r, double g, double b, double &temperature, double &tint);
    static void clip(double &temperature, double &tint);
    // "mul": the inverses of temp2mul, scaled so that a grey keeps its luma.
    QVector3D multipliers() const;

private:
    float m_temperature = 6500.0f;
    float m_tint = 1.0f;
};

#endif // KELVTOOLTEMPTINT_H
