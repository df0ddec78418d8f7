#ifndef KELVTOOLREVERSALFILM_H
#define KELVTOOLREVERSALFILM_H

#include "KelvFilterTool.h"
#include "KelvTableTool.h"
#include "KelvToolReversalFilmWidget.h"

// A reversal-film look: red, green and blue through the tone curves T0, T1 and T2,
// carried with the fourth curve T3 in a table texture (texel i: red T3, green T0, blue
// T1, alpha T2, on unit 2), and blended with the picture by the strength `alpha`, 0 to 1.
// The texture exists while the tool is active and is made again for a replay.
class KelvToolReversalFilm : public KelvTableTool<KelvFilterTool<KelvToolReversalFilmWidget>>
{
    Q_OBJECT

public:
    explicit KelvToolReversalFilm(QObject *parent);

    void setToolInfo() override;
    // The default strength, the slider from it, then one preview.
    void initParams() override;
    // The three curves at full strength; null for a missing or null picture.
    QImage *getPreview(QImage *image) override;

    // Clamped to 0 to 1.
    void setAlpha(float alpha) { m_params.set(m_alpha, alpha); }
    float getAlpha() const { return m_alpha; }
    // The table texture's GL name, 0 while there is none.
    unsigned mappingTexture() const { return m_table.textureHandle(); }

private:
    float m_alpha = 1.0f;
};

#endif // KELVTOOLREVERSALFILM_H
