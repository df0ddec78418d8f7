/*
 * Holds the placement that logo and text actions share and streams it in two separate parts. The
 * margin, the two side choices and the opacity are in files of any version. The alignment flags
 * exist only in files newer than kLastVersionWithoutAlignment; for older ones they are derived
 * from the side choices.
 */
#include "KelvBatchActionLogoBase.h"

#include "KelvGlobalSettings.h"

#include <QDataStream>

namespace {
// The same bits as Qt::AlignLeft, AlignRight, AlignTop and AlignBottom. They are stored in files,
// so the values must stay.
constexpr int kAlignLeft = 0x1;
constexpr int kAlignRight = 0x2;
constexpr int kAlignTop = 0x20;
constexpr int kAlignBottom = 0x40;
}

KelvBatchActionLogoBase::KelvBatchActionLogoBase(int type)
    : KelvBatchAction(type)
{
}

void KelvBatchActionLogoBase::setAccordingToLeft(bool left)
{
    m_accordingToLeft = left;
    m_hAlignment = left ? kAlignLeft : kAlignRight;
}

void KelvBatchActionLogoBase::setAccordingToTop(bool top)
{
    m_accordingToTop = top;
    m_vAlignment = top ? kAlignTop : kAlignBottom;
}

void KelvBatchActionLogoBase::writePlacement(QDataStream &stream) const
{
    stream << m_margin << m_accordingToLeft << m_accordingToTop << m_opacity;
}

bool KelvBatchActionLogoBase::readPlacement(QDataStream &stream)
{
    stream >> m_margin >> m_accordingToLeft >> m_accordingToTop >> m_opacity;
    return stream.status() == QDataStream::Ok;
}

void KelvBatchActionLogoBase::writeAlignment(QDataStream &stream) const
{
    // Writing goes by the program's version, reading by the version of the loaded document.
    if (KelvGlobalSettings::getInstance()->getKbaVersion() > kLastVersionWithoutAlignment)
        stream << qint32(m_hAlignment) << qint32(m_vAlignment);
}

bool KelvBatchActionLogoBase::readAlignment(QDataStream &stream)
{
    // Needed before the old-version branch, which reads nothing and would otherwise report success
    // after an earlier failed read.
    if (stream.status() != QDataStream::Ok)
        return false;
    if (KelvGlobalSettings::getInstance()->getKbaDocVersion() <= kLastVersionWithoutAlignment) {
        m_hAlignment = m_accordingToLeft ? kAlignLeft : kAlignRight;
        m_vAlignment = m_accordingToTop ? kAlignTop : kAlignBottom;
        return true;
    }
    // Read into locals so that a cut-off stream leaves the members unchanged.
    qint32 horizontal = 0;
    qint32 vertical = 0;
    stream >> horizontal >> vertical;
    if (stream.status() != QDataStream::Ok)
        return false;
    m_hAlignment = horizontal;
    m_vAlignment = vertical;
    return true;
}
