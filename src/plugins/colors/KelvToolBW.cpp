/*
 * Registers one contrast parameter for the shader and the panel, and computes a plain grey icon
 * that ignores the contrast.
 */
#include "KelvToolBW.h"

#include "KelvPixelPreview.h"

KelvToolBW::KelvToolBW(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/bw.glsl_");
    m_params.add("contrast", &m_contrast, 0.0f).range(-1, 1).uniform("contrast").control("contrast", 100);
}

void KelvToolBW::setToolInfo()
{
    m_GUID = QStringLiteral("6D00AFED-1F33-47f4-BC2D-3CC5A659ACE0");
    m_name = QStringLiteral("Black and White");
    m_info = tr("Black and White Style, drag the silde to adjust contrast");
    m_version = QStringLiteral("1.1");
}

void KelvToolBW::setContrast(float contrast)
{
    m_params.set(m_contrast, contrast);
}

QImage *KelvToolBW::getPreview(QImage *source)
{
    return kelvPixelPreview(source, [](const uchar *in, uchar *out) {
        // The weights apply to red, green and blue, stored in reverse order, and add up to 1. The
        // cast truncates: pure red gives 76.245, stored as 76.
        const uchar grey = uchar(0.299 * in[2] + 0.587 * in[1] + 0.114 * in[0]);
        out[0] = out[1] = out[2] = grey;
    });
}
