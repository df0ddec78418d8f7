#ifndef KELVNEIGHBOURDENOISE_H
#define KELVNEIGHBOURDENOISE_H

#include "KelvFilterTool.h"
#include "KelvPixelSize.h"
#include "KelvToolBlockDivided.h"

#include <QOpenGLShaderProgram>

// What the KNN and non-local-means denoisers share: a search radius in whole pixels, a
// likeness threshold that the program receives as "noise" and a blend factor ("lerp"),
// rendered in blocks, with the size of one picture pixel.
template <class Panel>
class KelvNeighbourDenoise : public KelvFilterTool<Panel, KelvToolBlockDivided>
{
public:
    // `treshold` holds until the first activation gives the panel's default.
    KelvNeighbourDenoise(QObject *parent, int radius, float treshold)
        : KelvFilterTool<Panel, KelvToolBlockDivided>(parent)
        , m_radius(radius)
        , m_treshold(treshold)
    {
    }

    void passParamsToShader() override
    {
        KelvFilterTool<Panel, KelvToolBlockDivided>::passParamsToShader();
        kelvUploadPixelSize(*this->m_program, this->m_layer);
    }

    // Stored as given.
    void setRadius(int radius) { m_radius = radius; }
    void setTreshold(float treshold) { m_treshold = treshold; }
    void setLerp(float lerp) { m_lerp = lerp; }
    int radius() const { return m_radius; }
    float treshold() const { return m_treshold; }
    float lerp() const { return m_lerp; }

protected:
    // The three parameters with their defaults; `noise` turns the threshold into the
    // program's "noise".
    void declare(int radius, float treshold, KelvFilterParams::Conversion noise)
    {
        this->m_params.add("radius", &m_radius, radius).uniform("radius").control("radius");
        this->m_params.add("treshold", &m_treshold, treshold).uniform("noise", std::move(noise)).control("treshold");
        this->m_params.add("lerp", &m_lerp, 0.2f).uniform("lerp").control("lerp");
    }

private:
    int m_radius;
    float m_treshold;
    float m_lerp = 0.2f;
};

#endif // KELVNEIGHBOURDENOISE_H
