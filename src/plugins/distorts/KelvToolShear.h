#ifndef KELVTOOLSHEAR_H
#define KELVTOOLSHEAR_H

#include "KelvFilterTool.h"
#include "KelvShearTable.h"
#include "KelvShearTexture.h"
#include "KelvToolShearWidget.h"

#include <QDataStream>
#include <QList>
#include <QPointF>

#include <memory>

// Bends the layer sideways along a curve drawn in the panel's editor: key points (x a
// table index 0 to 255 down the picture, y the value there, 128 no shift) joined by
// cubic segments and sampled into a 256-entry table; before every render the table is
// smoothed up to 8192 samples and uploaded as a 16-bit texture on unit 2 ("table"). The
// areas uncovered by the shift wrap around ("wrap" 0) or repeat the edge pixels (1).
// Parameter bytes: the key points (count as quint32, then x and y as doubles), the type
// (qint32) and the table as 1024 raw little-endian float bytes.
class KelvToolShear : public KelvFilterTool<KelvToolShearWidget>
{
    Q_OBJECT

public:
    static constexpr int kMaxKeyPoints = 256;

    explicit KelvToolShear(QObject *parent);

    void active(KelvContext *context) override;
    void disActive() override;
    void setToolInfo() override;
    void initParamWidget() override;
    void passTextures() override;
    void passParamsToShader() override;
    void preApply() override;
    void preApplyEntire() override;
    void deserializeParams(QDataStream &stream) override;

    float *getMappingTable() { return m_table.data(); }
    QList<QPointF> *getKeyPoints() { return &m_keyPoints; }
    int shearType() const { return m_shearType; }
    void setShearType(int type) { m_shearType = type; }

    // The flat curve (0, 128), (255, 128) and its table.
    void initKeyPoints();
    // A point strictly inside the square at an x no point has: its index, else -1.
    int insertKeyPoint(QPointF point);
    bool deleteKeyPoint(int index);
    // An end point only takes the new value; another point is taken out and `point`
    // inserted: its new index, or -1 (the point gone) when the insertion is refused.
    int moveKeyPoint(int index, QPointF point);
    float interpolate(float x) const;
    float plotCurves(float x, int a, int b, int c, int d) const;
    void buildMappingTable();
    // A new texture without texels in place of the old one.
    void initMappingTableTexture();
    // The table smoothed and uploaded.
    void updateMappingTableTexture();

    // The texels the last upload sent, and the texture's GL name (0 for none).
    const KelvShearTable::Texels &texels() const { return *m_texels; }
    GLuint textureName() const { return m_texture.name(); }

private:
    void writeKeyPoints(QDataStream &stream) const;
    void readKeyPoints(QDataStream &stream);
    void writeTable(QDataStream &stream) const;
    void readTable(QDataStream &stream);
    // Why the fields just read cannot be used; empty when they can.
    QString storedFault(QDataStream::Status status) const;

    QList<QPointF> m_keyPoints;
    KelvShearTable::Table m_table{};
    int m_shearType = 0;
    bool m_tableShort = false; // the last read found fewer than 1024 table bytes
    quint32 m_storedCount = 0; // the count the last read found
    KelvShearTable m_upsampler;
    std::unique_ptr<KelvShearTable::Texels> m_texels;
    KelvShearTexture m_texture;
};

#endif // KELVTOOLSHEAR_H
