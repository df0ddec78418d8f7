#ifndef KELVCOLORTOOLPROBE_H
#define KELVCOLORTOOLPROBE_H

#include "KelvColorToolFixture.h"

// A colour tool with its program in reach, for its uniforms, and its preview requests
// counted.
template <class Tool>
class KelvColorToolProbe : public Tool
{
public:
    using Tool::Tool;
    QVector4D uniform(const char *name)
    {
        return KelvColorTools::uniformAfter(*this->m_program, name, [this] { this->passParamsToShader(); });
    }
    void apply() override
    {
        ++applies;
        Tool::apply();
    }
    int applies = 0;
};

#endif // KELVCOLORTOOLPROBE_H
