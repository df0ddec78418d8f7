#ifndef KELVTABLETOOL_H
#define KELVTABLETOOL_H

#include "KelvMappingTable.h"

#include <QOpenGLShaderProgram>

class KelvContext;

// The table kind of colour tool: a filter that maps colours through a KelvMappingTable
// with the curves program. The texture exists while the tool is active (made before the
// base activation, whose defaults already preview through it, and dropped on
// deactivation) and is made again on demand, so a never-activated tool replays a stored
// step from its fields alone. Each preview and the full application upload the table
// as it stands; the tool builds it. Derive as
//   class KelvToolX : public KelvTableTool<KelvFilterTool<KelvToolXWidget>>
// or over any other base derived from KelvToolBase.
template <class Base>
class KelvTableTool : public Base
{
public:
    KelvTableTool(QObject *parent, KelvMappingTable::Components componentOfColumn)
        : Base(parent)
        , m_table(componentOfColumn)
    {
    }

    void active(KelvContext *context) override
    {
        initMappingTableTexture();
        Base::active(context);
        if (!this->isActive())
            m_table.releaseTexture(); // refused: nothing deactivates it
    }
    void disActive() override
    {
        m_table.releaseTexture();
        Base::disActive();
    }
    void passTextures() override
    {
        Base::passTextures();
        m_table.bind();
    }
    void passParamsToShader() override
    {
        Base::passParamsToShader();
        this->m_program->setUniformValue("table", KelvMappingTable::kTextureUnit);
    }
    void preApply() override
    {
        Base::preApply();
        updateMappingTableTexture();
    }
    void preApplyEntire() override
    {
        Base::preApplyEntire();
        updateMappingTableTexture();
    }

    float *getMappingTable() { return m_table.values(); }
    const KelvMappingTable &mappingTable() const { return m_table; }
    void initMappingTableTexture() { m_table.createTexture(); }
    void updateMappingTableTexture() { m_table.upload(); }

protected:
    KelvMappingTable m_table;
};

#endif // KELVTABLETOOL_H
