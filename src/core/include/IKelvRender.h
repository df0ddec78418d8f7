#ifndef IKELVRENDER_H
#define IKELVRENDER_H

#include "KelvCoreGlobal.h"

class KelvContext;

// Re-composites a document on the canvas view; callers that only need that use this.
class KELVCORE_EXPORT IKelvRender
{
public:
    virtual ~IKelvRender() = default;
    virtual void Render(KelvContext *context) = 0;
};

#endif // IKELVRENDER_H
