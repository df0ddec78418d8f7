#ifndef KELVRAWCOLORTABLE_H
#define KELVRAWCOLORTABLE_H

#include "KelvRawGlobal.h"

#include <QObject>

#include <vector>

// The two per-channel lookup tables of the raw colour tools: table 0 maps red, green and
// blue, table 1 hue, saturation and lightness. Each holds N entries of three 16-bit values
// (channel fastest); entry e of channel c is the output for input e on that channel. A
// flag per table tells whether some tool changed it. The tables upload to two 4096-wide
// GL_RGB16 textures of the process's GL context, each segment of 4096 entries filling two
// rows. GUI thread only.
class KELVRAW_EXPORT KelvRawColorTable : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSegment = 4096;
    static constexpr int kChannels = 3;

    // N must be a multiple of 4096 from 4096 to 65536; another value is raised to the
    // next multiple within that range.
    explicit KelvRawColorTable(int dimension, QObject *parent = nullptr);
    ~KelvRawColorTable() override;

    // Both tables to the identity, both flags clear.
    void reset();
    int getDimension() const { return m_dimension; }
    // The N x 3 values of table k (0 RGB, 1 HSL) for editing in place; null for another k.
    quint16 *getTable(int k);
    const quint16 *getTable(int k) const;

    // Every value of channel c (0 to 2) of table k becomes mapping[value]; `mapping` holds
    // one value per entry. Nothing for another k or c or a mapping of another size.
    void mapChannel(int k, int c, const std::vector<quint16> &mapping);

    // k 0 sets the RGB flag, k 1 the HSL flag; other k are ignored.
    void setChanged(int k, bool changed);
    bool isRgbChanged() const { return m_rgbChanged; }
    bool isHslChanged() const { return m_hslChanged; }

    // Values and flags of a table of the same dimension; false, nothing copied, otherwise.
    bool copyFrom(const KelvRawColorTable &other);
    // Every stored value v of entry e, channel c becomes other[v][c], in both tables; a
    // flag set in the other table is set here. False, nothing changed, for a table of
    // another dimension.
    bool composeWith(const KelvRawColorTable &other);

    // Makes the two textures on the raw canvas's context, storage without data; false
    // without a usable canvas.
    bool createTextures();
    // Loads both tables into their textures (creating them first when needed); false
    // without a usable canvas. A failing GL upload is not reported.
    bool upload();
    unsigned getRgbTexture() const { return m_rgbTexture; }
    unsigned getHslTexture() const { return m_hslTexture; }
    int getTextureWidth() const { return kSegment; }
    int getTextureHeight() const { return 2 * m_dimension / kSegment; }

    KelvRawColorTable(const KelvRawColorTable &) = delete;
    KelvRawColorTable &operator=(const KelvRawColorTable &) = delete;

private:
    bool makeCanvasCurrent();
    void fillStaging(int k, std::vector<quint16> &staging) const;

    int m_dimension;
    std::vector<quint16> m_values[2];
    bool m_rgbChanged = false;
    bool m_hslChanged = false;
    unsigned m_rgbTexture = 0;
    unsigned m_hslTexture = 0;
};

#endif // KELVRAWCOLORTABLE_H
