#ifndef KELVTOOLADDNOISE_H
#define KELVTOOLADDNOISE_H

#include "KelvFilterTool.h"
#include "KelvGLTexture2D.h"
#include "KelvToolAddNoiseWidget.h"
#include "KelvToolBlockDivided.h"

#include <memory>
#include <vector>

// Adds uniform or gaussian noise, in colour or monochrome, at 1 % to 400 %, rendered in
// blocks. The program draws its noise from a table of 65 536 random values sent as a
// 1024 x 64 texture on unit 2; each activation draws a new table. A zoomed-out preview
// divides the amount by the view's scale, as the reduced picture averages noise away.
class KelvToolAddNoise : public KelvFilterTool<KelvToolAddNoiseWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    static constexpr int kTableWidth = 1024;
    static constexpr int kTableHeight = 64;

    explicit KelvToolAddNoise(QObject *parent);
    ~KelvToolAddNoise() override;

    // The table is drawn before the base's checks: a refused text layer deactivates the
    // tool at once, which drops the texture again.
    void active(KelvContext *context) override;
    void disActive() override;
    void initParams() override;
    void setToolInfo() override;
    void passTextures() override;
    void passParamsToShader() override;

    // Stored as given; mono is the "Mono" box's check state (0 or 2).
    void setAmount(float amount) { m_amount = amount; }
    void setDistribution(int distribution) { m_distribution = distribution; }
    void setMono(int mono) { m_mono = mono; }
    float amount() const { return m_amount; }
    int distribution() const { return m_distribution; }
    int mono() const { return m_mono; }

    // The table's texture, or null while none is built.
    KelvGLTexture2D *randomTexture() const { return m_randomTexture.get(); }

private:
    void buildRandomTexture();

    float m_amount = 0.3f;
    int m_distribution = 0;
    int m_mono = 0;
    std::vector<unsigned> m_randomTable;
    std::unique_ptr<KelvGLTexture2D> m_randomTexture;
};

#endif // KELVTOOLADDNOISE_H
