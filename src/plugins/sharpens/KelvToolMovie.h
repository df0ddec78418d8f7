#ifndef KELVTOOLMOVIE_H
#define KELVTOOLMOVIE_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolMovieWidget.h"

// Film looks: the layer overlaid with its copy blurred by the radius, through one look's
// tone curves per colour channel (KelvMovieLook), mixed in by the amount. The radius is the
// base's blur radius itself, so every activation renders at the radius the panel shows;
// the curves' weights follow the style at every render. It works on the colour as a
// whole, so it leaves the channel choice aside.
class KelvToolMovie : public KelvFilterTool<KelvToolMovieWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolMovie(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;
    // The tool list's icon: the picture's 3 x 3 mean overlaid and graded in the current
    // style, a quarter of the way; a new image the caller owns, null for none.
    QImage *getPreview(QImage *source) override;

    void setRadius(float radius);
    void setAmount(float amount);
    void setStyle(int style);
    float getRadius() const { return m_blurRadius; }
    float getAmount() const { return m_amount; }
    int getStyle() const { return m_style; }

    // The 3 x 3 mean of blue, green and red around (x, y) of a 32-bit picture, over the
    // pixels inside it, in integer division.
    static void boxMean(const QImage &image, int x, int y, int mean[3]);

private:
    float m_amount = 0.25f;
    int m_style = 0;
};

#endif // KELVTOOLMOVIE_H
