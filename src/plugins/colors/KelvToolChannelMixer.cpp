/*
 * Keeps four mixers and a monochrome flag, stores them as parameters and hands three mixers to the
 * shader, one for each output channel. The panel edits them through the index accessors.
 */
#include "KelvToolChannelMixer.h"

#include "KelvGlobalSettings.h"

#include <QDataStream>
#include <QOpenGLShaderProgram>

namespace {

// The grey weights add up to 1, so a neutral grey keeps its level in monochrome mode.
const QVector4D kDefaultMixers[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0.4f, 0.4f, 0.2f, 0}};
const char *const kMixerNames[] = {"redMixer", "greenMixer", "blueMixer", "grayMixer"};

} // namespace

KelvToolChannelMixer::KelvToolChannelMixer(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/channelmixer.glsl_");
    for (size_t i = 0; i < m_mixers.size(); ++i)
        m_params.add(kMixerNames[i], &m_mixers[i], kDefaultMixers[i]);
    m_params.custom(
        "gray",
        [this](QDataStream &stream) {
            // For the older batch version the flag is left out, which keeps the step in that
            // version's layout.
            if (KelvGlobalSettings::getInstance()->getKbaVersion() > kLastVersionWithoutFlag)
                stream << m_gray;
        },
        [this](QDataStream &stream) {
            if (!stream.atEnd())
                stream >> m_gray;
        },
        [this] { m_gray = false; });
}

void KelvToolChannelMixer::initParamWidget()
{
    KelvFilterTool::initParamWidget();
    // The panel reads and writes the mixers through this pointer, so it is set once the base has
    // made the panel.
    panel()->setTool(this);
}

void KelvToolChannelMixer::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632002");
    m_name = QStringLiteral("Channel Mixer");
    m_info = tr("Channel Mixer");
    m_version = QStringLiteral("1.1");
}

void KelvToolChannelMixer::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // In monochrome mode all three uniforms receive mixer 3, so the output channels come out
    // equal.
    for (int output = 0; output < 3; ++output)
        m_program->setUniformValue(kMixerNames[output], m_mixers[size_t(m_gray ? kGrayMixer : output)]);
}

int KelvToolChannelMixer::mixerIndex(int index)
{
    // Keeps the array access in range: 3 stays 3, while -1 and 4 become 0.
    return index >= 1 && index <= kGrayMixer ? index : 0;
}

void KelvToolChannelMixer::setChannelMixer(int index, const QVector4D &mixer)
{
    m_mixers[size_t(mixerIndex(index))] = mixer;
}

QVector4D KelvToolChannelMixer::getChannelMixer(int index) const
{
    return m_mixers[size_t(mixerIndex(index))];
}
