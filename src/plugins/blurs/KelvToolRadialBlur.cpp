/*
 * Runs the radial blur with one of two shader programs, one for each method. Changes of program go
 * through setMethod, which picks the source and rebuilds at once; activation, the panel's buttons
 * and stored parameters all lead there. The amount and quality travel as declared uniforms, while
 * the centre and the picture's proportions are added by hand in passParamsToShader.
 */
#include "KelvToolRadialBlur.h"

#include "KelvGLContext.h"
#include "KelvPictureHost.h"
#include "KelvPreviewDivisor.h"

#include <QDataStream>
#include <QOpenGLShaderProgram>

namespace {

const char *const kSpinProgram = ":/Resources/spin.glsl_";
const char *const kZoomProgram = ":/Resources/zoom.glsl_";

} // namespace

KelvToolRadialBlur::KelvToolRadialBlur(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QString::fromLatin1(kSpinProgram);
    // Sent as a fraction: the default 10 becomes 0.1.
    m_params.add("amount", &m_amount, 10.0f)
        .uniform("amount", [](double amount) { return double(float(amount) * 0.01f); })
        .control("amount");
    // Has no uniform, because the method selects the program instead of being a value inside it.
    m_params.add("method", &m_method, int(Spin));
    m_params.add("quality", &m_quality, 2).uniform("quality", [](double quality) { return quality; });
    // Both coordinates as doubles, read back into floats.
    m_params.custom(
        "center", [this](QDataStream &stream) { stream << m_center.x() << m_center.y(); },
        [this](QDataStream &stream) {
            double x = 0, y = 0;
            stream >> x >> y;
            m_center = QPointF(float(x), float(y));
        },
        [this] { m_center = QPointF(0.5, 0.5); });
}

void KelvToolRadialBlur::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989634");
    m_name = QStringLiteral("RadialBlur");
    m_info = tr("Zoom blur/Spin blur style, drag the graph in the box to move the blur center");
    m_version = QStringLiteral("1.0");
}

void KelvToolRadialBlur::initParams()
{
    // Every activation starts with the spin program, whatever was used before.
    m_params.reset();
    // The reset has to come first, since the panel reads the method back from this tool to decide
    // which button to click.
    if (panel())
        panel()->updateWidget(); // clicks the method's button, which builds its program
    else
        setMethod(m_method);
}

void KelvToolRadialBlur::setMethod(int method)
{
    m_method = method;
    if (method == Spin)
        m_shaderResource = QString::fromLatin1(kSpinProgram);
    else if (method == Zoom)
        m_shaderResource = QString::fromLatin1(kZoomProgram);
    rebuildProgram();
}

// The old program and shader own OpenGL objects, so the context is made current before they are
// deleted. The pointers are cleared so that they do not dangle when initShader runs.
void KelvToolRadialBlur::rebuildProgram()
{
    KelvGLContext::getInstance()->makeCurrent();
    delete m_program;
    delete m_shader;
    m_program = nullptr;
    m_shader = nullptr;
    initShader();
}

void KelvToolRadialBlur::deserializeParams(QDataStream &stream)
{
    KelvFilterTool::deserializeParams(stream);
    // The bytes just read may name another method than the one whose program is loaded, so the
    // program is rebuilt after the base class has read them.
    setMethod(m_method);
}

void KelvToolRadialBlur::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr;
    // Guards the division by the height below; the uniforms declared as parameters have been
    // passed by then.
    if (!host || host->getWidth() <= 0 || host->getHeight() <= 0)
        return;
    const float divisor = kelvPreviewDivisor(m_applyingEntire, m_document ? m_document->getCanvas() : nullptr);
    // Width over height: a picture of 800 x 400 gives 2.
    m_program->setUniformValue("wvh", float(host->getWidth()) / float(host->getHeight()));
    m_program->setUniformValue("scale", divisor);
    m_program->setUniformValue("height", int(host->getHeight()));
    m_program->setUniformValue("center_x", float(m_center.x()));
    m_program->setUniformValue("center_y", float(m_center.y()));
}
