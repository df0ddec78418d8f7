#ifndef KELVTOOLNEGATIVE_H
#define KELVTOOLNEGATIVE_H

#include "KelvFilterTool.h"
#include "KelvToolNegativeWidget.h"

// A film-negative contrast curve: the colour weighted with its darkening reflection by
// `high` (the highlight details) and with its lifting curve by `low` (the shadow
// details), both stored as given.
class KelvToolNegative : public KelvFilterTool<KelvToolNegativeWidget>
{
    Q_OBJECT

public:
    explicit KelvToolNegative(QObject *parent);

    void setToolInfo() override;
    // The defaults, then both sliders back to 50 with one preview.
    void initParams() override;
    // The curve at both weights 0.5; null for a missing or null picture.
    QImage *getPreview(QImage *image) override;

    void setLow(float low) { m_low = low; }
    void setHigh(float high) { m_high = high; }
    float getLow() const { return m_low; }
    float getHigh() const { return m_high; }

private:
    float m_low = 0.5f;
    float m_high = 0.5f;
};

#endif // KELVTOOLNEGATIVE_H
