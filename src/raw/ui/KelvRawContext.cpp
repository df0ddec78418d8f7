#include "KelvRawContext.h"

#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawHistory.h"
#include "KelvRawParamHandler.h"

KelvRawContext::KelvRawContext(KelvRawData *data, KelvRaw *)
    : m_data(data)
    , m_params(new KelvRawParamHandler(this))
    , m_history(new KelvRawHistory(this))
{
    if (m_data) {
        m_params->whiteBalance.temperature = m_data->getTemperature();
        m_params->whiteBalance.tint = asShotTint(m_data->getGreen());
    }
}

KelvRawContext::~KelvRawContext()
{
    // A deleted context is never left listed or current.
    KelvRawContextManager *manager = KelvRawContextManager::getInstance();
    while (manager->indexOf(this) >= 0)
        manager->removeContext(this);
    if (manager->getCurrentContext() == this)
        manager->removeContext(this);
    // The history and the parameters are children; the picture releases its textures.
    delete m_history;
    delete m_params;
    delete m_data;
}

double KelvRawContext::asShotTint(double green)
{
    return green <= 0.1 ? 1.0 : green;
}
