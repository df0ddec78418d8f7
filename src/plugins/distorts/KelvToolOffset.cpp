/*
 * Declares the two shifts and the edge mode of the offset filter, all sent as uniforms without any
 * override for the render.
 */
#include "KelvToolOffset.h"

KelvToolOffset::KelvToolOffset(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/offset.glsl_");
    // A fraction here, a percentage on the panel: 0.25 shows as 25. The uniform and control names
    // must stay as the program and the panel spell them.
    m_params.add("horizontal", &m_horizontal, 0.0f).range(-1, 1).uniform("horizental").control("horizental", 100.0);
    m_params.add("vertical", &m_vertical, 0.0f).range(-1, 1).uniform("vertical").control("vertical", 100.0);
    // The panel's two radio buttons show the mode by hand.
    m_params.add("mode", &m_mode, int(Wrap)).uniform("mode");
}

void KelvToolOffset::setToolInfo()
{
    m_GUID = QStringLiteral("BF3220BE-A497-4130-9844-6E3B6CF4A843");
    m_name = QStringLiteral("Offset");
    m_info = tr("Add an Offset to the image");
    m_version = QStringLiteral("1.0");
}
