/*
 * Switches how a selection is shown, with one class serving the different modes. The mode is fixed
 * at construction, where it picks the command's identity, and is turned into two display flags
 * when the command runs.
 */
#include "KelvInsideToolSelectionDisplay.h"

#include "KelvContext.h"
#include "KelvSelection.h"

namespace {

KelvInsideToolBase::Identity displayIdentity(int displayMode)
{
    if (displayMode == 0)
        return {QStringLiteral("SEL755A-D795-4c41-A7AB-35EB1FE70031"), QStringLiteral("Marching Ants Line Only"),
                QStringLiteral("Selection Display Mode")};
    if (displayMode == 1)
        return {QStringLiteral("SEL755A-D795-4c41-A7AB-35EB1FE70032"), QStringLiteral("Mask Only"),
                QStringLiteral("Selection Display Mode")};
    // Any mode other than 0 or 1 lands here, matching active(), where such a mode turns both flags
    // on.
    return {QStringLiteral("SEL755A-D795-4c41-A7AB-35EB1FE70033"), QStringLiteral("Marching Ants Line and Mask"),
            QStringLiteral("Selection Display Mode")};
}

} // namespace

// The base is initialised before m_displayMode, so the identity is taken from the parameter.
KelvInsideToolSelectionDisplay::KelvInsideToolSelectionDisplay(QObject *parent, int displayMode)
    : KelvInsideToolBase(parent, displayIdentity(displayMode))
    , m_displayMode(displayMode)
{
}

void KelvInsideToolSelectionDisplay::active(KelvContext *context, IKelvUIManager *)
{
    KelvSelection *selection = context ? context->getSelection() : nullptr;
    if (!selection)
        return;
    // 0 marching ants only, 1 the mask only, 2 both.
    selection->setDisplayMarchingAnts(m_displayMode != 1);
    selection->setDisplayMask(m_displayMode != 0);
}
