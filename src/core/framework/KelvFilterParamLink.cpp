/*
 * Turns a control's double, int or bool signal into a call of controlChanged() with the
 * parameter's index, a bool going as 1 or 0.
 */
#include "KelvFilterParamLink.h"

#include "KelvFilterParams.h"

KelvFilterParamLink::KelvFilterParamLink(QObject *control, KelvFilterParams *params, int index)
    : QObject(control)
    , m_params(params)
    , m_index(index)
{
}

void KelvFilterParamLink::takeDouble(double value)
{
    m_params->controlChanged(m_index, value);
}

void KelvFilterParamLink::takeInt(int value)
{
    m_params->controlChanged(m_index, value);
}

void KelvFilterParamLink::takeBool(bool value)
{
    m_params->controlChanged(m_index, value ? 1 : 0);
}
