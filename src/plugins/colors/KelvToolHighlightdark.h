#ifndef KELVTOOLHIGHLIGHTDARK_H
#define KELVTOOLHIGHLIGHTDARK_H

#include "KelvFilterTool.h"
#include "KelvToolHighlightdarkWidget.h"

// Highlight and shadow detail: lifts the shadows by `low` and holds back the highlights
// by `high`, both 0 to 1 from the panel. Stored values outside that range are kept.
class KelvToolHighlightdark : public KelvFilterTool<KelvToolHighlightdarkWidget>
{
    Q_OBJECT

public:
    explicit KelvToolHighlightdark(QObject *parent);

    void setToolInfo() override;

    void setHigh(float high);
    void setLow(float low);
    float getHigh() const { return m_high; }
    float getLow() const { return m_low; }

private:
    float m_low = 0.5f;
    float m_high = 0.0f;
};

#endif // KELVTOOLHIGHLIGHTDARK_H
