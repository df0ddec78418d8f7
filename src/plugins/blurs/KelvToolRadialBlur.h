#ifndef KELVTOOLRADIALBLUR_H
#define KELVTOOLRADIALBLUR_H

#include "KelvFilterTool.h"
#include "KelvToolBlockDivided.h"
#include "KelvToolRadialBlurWidget.h"

#include <QPointF>

// Blurs the layer around a centre (fractions of the picture, from its top left corner),
// along circles around it (spin, method 0) or along rays from it (zoom, method 1), by an
// amount of 1 to 100 (for spin the sweep in degrees), in quality 1 best, 2 good or 3
// draft; rendered in blocks. Each method has its own program, rebuilt when the method
// changes, also when stored bytes are read.
class KelvToolRadialBlur : public KelvFilterTool<KelvToolRadialBlurWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    enum Method { Spin = 0, Zoom = 1 };

    explicit KelvToolRadialBlur(QObject *parent);

    void initParams() override;
    void setToolInfo() override;
    void passParamsToShader() override;
    void deserializeParams(QDataStream &stream) override;

    // Stored as given.
    void setAmount(float amount) { m_amount = amount; }
    void setQuality(int quality) { m_quality = quality; }
    void setBlurCenter(QPointF center) { m_center = center; }
    // Stores the method and builds its program at once (another method keeps the program
    // it names).
    void setMethod(int method);

    float amount() const { return m_amount; }
    int method() const { return m_method; }
    int quality() const { return m_quality; }
    QPointF blurCenter() const { return m_center; }

private:
    void rebuildProgram();

    float m_amount = 10.0f;
    int m_method = Spin;
    int m_quality = 2;
    QPointF m_center{0.0, 0.0};
};

#endif // KELVTOOLRADIALBLUR_H
