/*
 * Creates the raw develop tools and their categories once and keeps them findable by GUID and by
 * name. The first getInstance call runs build, which lists each category and then hands it its
 * tools; the order of those calls becomes the order of the tool list. Lists carry the order and
 * hashes serve the lookups, so a new entry has to reach both. updateAllWidgets walks the tool list
 * to refresh the panels.
 */
#include "KelvRawToolManager.h"

#include "KelvRawRenderControl.h"
#include "KelvRawToolCategory.h"
#include "KelvRawToolColorDenoise.h"
#include "KelvRawToolCurves.h"
#include "KelvRawToolExposure.h"
#include "KelvRawToolHslAdjust.h"
#include "KelvRawToolHslCurves.h"
#include "KelvRawToolLuminanceDenoise.h"
#include "KelvRawToolUsm.h"
#include "KelvRawToolWhiteBalance.h"

const char KelvRawToolManager::kGuidPrefix[] = "78FA90D6-64AA-4FDD-8840-D5C8B463";

KelvRawToolManager *KelvRawToolManager::getInstance()
{
    static KelvRawToolManager *instance = nullptr;
    if (!instance) {
        // The pointer is set before build runs, so a getInstance call made while the tools are
        // being constructed gets this object and does not start a second one.
        instance = new KelvRawToolManager; // lives until the process ends
        instance->build();
    }
    return instance;
}

KelvRawToolManager::KelvRawToolManager() = default;

// Static, so tool constructors can call it while build is still running. The 32-character prefix
// and a suffix such as 2001 make a 36-character GUID.
QString KelvRawToolManager::guidFor(const char *suffix)
{
    return QLatin1String(kGuidPrefix) + QLatin1String(suffix);
}

// The tools in chain order, each category before its tools.
void KelvRawToolManager::build()
{
    // Moving a line here changes the tool order: HSL adjustment, for instance, is listed before
    // the HSL curves.
    KelvRawToolCategory *exposure = createCategory(tr("Exposure"));
    addTool(exposure, new KelvRawToolExposure(this));
    addTool(exposure, new KelvRawToolCurves(this));
    KelvRawToolCategory *color = createCategory(tr("Color"));
    addTool(color, new KelvRawToolHslAdjust(this));
    addTool(color, new KelvRawToolHslCurves(this));
    KelvRawToolCategory *detail = createCategory(tr("Detail"));
    addTool(detail, new KelvRawToolUsm(this));
    addTool(detail, new KelvRawToolLuminanceDenoise(this));
    addTool(detail, new KelvRawToolColorDenoise(this));
    addTool(createCategory(tr("White Balance")), new KelvRawToolWhiteBalance(this));
}

KelvRawToolCategory *KelvRawToolManager::createCategory(const QString &name)
{
    auto *category = new KelvRawToolCategory(name, this);
    addCategory(category);
    return category;
}

KelvRawTool *KelvRawToolManager::getTool(const QString &guid) const
{
    return m_toolsByGuid.value(guid, nullptr);
}

KelvRawToolCategory *KelvRawToolManager::getCategory(const QString &name) const
{
    return m_categoriesByName.value(name, nullptr);
}

void KelvRawToolManager::addCategory(KelvRawToolCategory *category)
{
    if (!category || m_categories.contains(category))
        return;
    m_categories.append(category);
    // The name is the translated one; a second category of the same name would take over this
    // index entry while both stay in the list.
    m_categoriesByName.insert(category->getName(), category);
}

void KelvRawToolManager::addTool(KelvRawToolCategory *category, KelvRawTool *tool)
{
    if (!category || !tool)
        return;
    // Runs before the duplicate check, so a tool that is already listed can be put into a further
    // category and still appears only once in the tool list.
    category->addTool(tool);
    if (!m_categories.contains(category))
        m_categories.append(category);
    if (!m_tools.contains(tool)) {
        m_tools.append(tool);
        m_toolsByGuid.insert(tool->getGuid(), tool);
    }
}

void KelvRawToolManager::updateAllWidgets()
{
    // Uses the render control only if it already exists; without one the panels are still
    // reloaded.
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    if (control)
        control->setEnabled(false);
    for (KelvRawTool *tool : m_tools)
        tool->updateWidget();
    if (control)
        control->setEnabled(true);
}
