#ifndef KELVTOOLDEFOG_H
#define KELVTOOLDEFOG_H

#include "KelvFilterTool.h"
#include "KelvToolDefogWidget.h"

class KelvLayer;

// Haze removal with the dark channel (each pixel's darkest colour channel): its largest
// value over the full-size layer stands for the sky's brightness. The tool scans it on
// the CPU when it is activated and again as each whole-layer apply begins, before the
// base's passes; previews in between use the last scan. No preset list.
class KelvToolDefog : public KelvFilterTool<KelvToolDefogWidget>
{
    Q_OBJECT

public:
    explicit KelvToolDefog(QObject *parent);

    void active(KelvContext *context) override;
    void setToolInfo() override;
    void passParamsToShader() override;
    void applyEntire(bool replay) override;
    // The tool list's icon: the picture defogged at the default strength and threshold
    // against its own dark-channel maximum; a new image the caller owns, null for none.
    QImage *getPreview(QImage *source) override;

    void setStrength(float strength);
    void setThreshold(float threshold);
    void setBrightness(float brightness);
    float getStrength() const { return m_strength; }
    float getThreshold() const { return m_threshold; }
    float getBrightness() const { return m_brightness; }
    // The dark-channel maximum of the last scan, 0 to 255.
    int getDarkChannelMaximum() const { return m_darkMaximum; }

    // The largest dark value of `layer`'s full-size texture, read back band by band.
    static int darkChannelMaximum(KelvLayer *layer);

private:
    // Steps of a scan: the current document's active raster layer (a text layer refused
    // with a message), then its maximum. False when there is nothing to scan.
    bool scanActiveLayer();

    float m_strength = 0.65f;
    float m_threshold = 0.1f;
    float m_brightness = 1.0f;
    int m_darkMaximum = 0;
};

#endif // KELVTOOLDEFOG_H
