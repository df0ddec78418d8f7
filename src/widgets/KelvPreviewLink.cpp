/*
 * Passes the preview switch on to the callbacks given to bind(): until all three are set and the
 * hasCanvas callback answers true, reading gives false and setting does nothing.
 */
#include "KelvPreviewLink.h"

KelvPreviewLink *KelvPreviewLink::getInstance()
{
    static KelvPreviewLink instance;
    return &instance;
}

void KelvPreviewLink::bind(const Binding &binding)
{
    m_binding = binding;
}

bool KelvPreviewLink::hasCanvas() const
{
    return m_binding.hasCanvas && m_binding.isShowPreviewWhenApply
           && m_binding.setPreviewWhenApply && m_binding.hasCanvas();
}

bool KelvPreviewLink::isShowPreviewWhenApply() const
{
    return hasCanvas() && m_binding.isShowPreviewWhenApply();
}

void KelvPreviewLink::setPreviewWhenApply(bool show)
{
    if (hasCanvas())
        m_binding.setPreviewWhenApply(show);
}
