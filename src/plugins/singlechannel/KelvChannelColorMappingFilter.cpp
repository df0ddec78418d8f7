/*
 * Maps a channel's levels through a lookup table that the program reads as a one-dimensional
 * texture. Before each apply the table is uploaded again, so changes to m_mappingTable take effect
 * with the next one. passTextures then binds the texture to its own unit, and passParamsToShader
 * tells the program which unit that is. Whatever touches the unit goes through onTableUnit, so
 * that unit 0 is the active one again for the code that follows.
 */
#include "KelvChannelColorMappingFilter.h"

#include "GLExtensionFunctions.h"
#include "KelvContext.h"
#include "KelvGLContext.h"
#include "KelvHistory.h"

#include <QOpenGLShaderProgram>

namespace {

// Runs `work` with the table's unit active, then makes unit 0 active again.
template <class Work>
void onTableUnit(Work work)
{
    const GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glActiveTexture(GL_TEXTURE0 + KelvChannelColorMappingFilter::kTableUnit);
    work();
    gl.glActiveTexture(GL_TEXTURE0);
}

} // namespace

KelvChannelColorMappingFilter::KelvChannelColorMappingFilter(QObject *parent)
    : KelvToolSingleChannelFilter(parent)
{
    m_toolType = QStringLiteral("Channel");
    m_shaderResource = QStringLiteral(":/Resources/channelColorMapping.glsl_");
    m_presetsEnabled = false;
}

KelvChannelColorMappingFilter::~KelvChannelColorMappingFilter()
{
    // Deleting a texture needs the context current; if that fails, the call is left out.
    if (m_tableTexture && KelvGLContext::getInstance()->makeCurrent())
        glDeleteTextures(1, &m_tableTexture);
}

void KelvChannelColorMappingFilter::initMappingTableTexture()
{
    // The texture is created once, on first use, and kept for later applies.
    if (m_tableTexture)
        return;
    onTableUnit([this] {
        glGenTextures(1, &m_tableTexture);
        glBindTexture(GL_TEXTURE_1D, m_tableTexture);
        glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Nearest filtering returns table entries unblended. The minifying filter must be set as
        // well, since GL's default expects mipmaps and the texture has none.
        glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage1D(GL_TEXTURE_1D, 0, GL_LUMINANCE8, kLevels, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_1D, 0);
    });
}

void KelvChannelColorMappingFilter::updateMappingTableTexture()
{
    initMappingTableTexture();
    std::array<GLubyte, kLevels> bytes{};
    // Entries have to lie within 0 to 255 to fit a byte; 254.9 becomes 254.
    for (int i = 0; i < kLevels; ++i)
        bytes[size_t(i)] = GLubyte(int(m_mappingTable[size_t(i)])); // toward zero, as the table asks
    onTableUnit([&] {
        glBindTexture(GL_TEXTURE_1D, m_tableTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage1D(GL_TEXTURE_1D, 0, GL_LUMINANCE8, kLevels, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, bytes.data());
        // Back to GL's default, as this setting would otherwise affect later uploads in the
        // context.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glBindTexture(GL_TEXTURE_1D, 0);
    });
}

void KelvChannelColorMappingFilter::passTextures()
{
    glColor4f(1, 1, 1, 1);
    onTableUnit([this] { glBindTexture(GL_TEXTURE_1D, m_tableTexture); });
    glColor4f(1, 1, 1, 1);
}

void KelvChannelColorMappingFilter::passParamsToShader()
{
    // A sampler takes the unit's plain number, not the texture's name or GL_TEXTURE0 plus the
    // number.
    m_program->setUniformValue("table", kTableUnit);
}

void KelvChannelColorMappingFilter::preApply()
{
    updateMappingTableTexture();
}

void KelvChannelColorMappingFilter::preApplyEntire()
{
    updateMappingTableTexture();
}

void KelvChannelColorMappingFilter::postApply()
{
    onTableUnit([] { glBindTexture(GL_TEXTURE_1D, 0); });
}

void KelvChannelColorMappingFilter::postApplyEntire()
{
}

void KelvChannelColorMappingFilter::pushMaskMemo(KelvHistoryMemo *memo)
{
    KelvHistory *history = m_document->getHistory();
    // Whatever is still pending goes in first, so the history keeps the order of the edits.
    history->pushPendingMemo();
    history->pushNewMemo(memo);
}
