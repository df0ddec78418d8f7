#ifndef KELVMAPPINGTABLE_H
#define KELVMAPPINGTABLE_H

#include <QByteArray>

#include <array>
#include <memory>

class KelvGLTexture2D;
class QDataStream;

// The lookup table of the table-driven colour tools and the texture that carries it to
// the curves program (":/Resources/curves.glsl_"). The table holds 256 levels by 4 float
// columns, level-major (the four values of level L at 4L to 4L + 3), each value an
// output level 0 to 255 for input level L. The texture is 256 x 2 RGBA8 texels, nearest,
// clamped to the edge, both rows alike, bound on texture unit 2 ("table"); texel L holds
// the master curve in R and the red, green and blue curves in G, B and A. A tool keeps
// its columns in its own order and names the texel component of each.
// GUI thread, with the process's GL context.
class KelvMappingTable
{
public:
    static constexpr int kLevels = 256;
    static constexpr int kColumns = 4;
    static constexpr int kTextureUnit = 2;
    static constexpr int kRawBytes = kLevels * kColumns * 4;
    // Texel components.
    enum Component { Master = 0, Red = 1, Green = 2, Blue = 3 };
    // The texel component of each column.
    using Components = std::array<Component, kColumns>;

    explicit KelvMappingTable(Components componentOfColumn);
    ~KelvMappingTable();
    KelvMappingTable(const KelvMappingTable &) = delete;
    KelvMappingTable &operator=(const KelvMappingTable &) = delete;

    float *values() { return m_values.data(); }
    const float *values() const { return m_values.data(); }
    float &at(int level, int column) { return m_values[size_t(level * kColumns + column)]; }
    float at(int level, int column) const { return m_values[size_t(level * kColumns + column)]; }

    // The texel byte of a table value: above 255 cut to 255, then truncated toward zero;
    // below 0 or not a number (crafted stored steps) 0.
    static unsigned char toByte(float value);
    // The texture's 2048 bytes as uploaded: both rows of RGBA texels.
    QByteArray texels() const;

    // Creates the texture when there is none.
    void createTexture();
    // Uploads the table, creating the texture first when there is none.
    void upload();
    void releaseTexture();
    // Binds the texture on unit 2; unit 0 is the active unit again afterwards.
    void bind();
    // The texture's GL name, 0 while there is none.
    unsigned textureHandle() const;

    // The table as 4096 raw bytes, the 1024 floats in table order, each little-endian,
    // with no length in front. A short read leaves the table as it was and the stream
    // past its end.
    void writeRaw(QDataStream &stream) const;
    void readRaw(QDataStream &stream);

private:
    Components m_components;
    std::array<float, kLevels * kColumns> m_values{};
    std::unique_ptr<KelvGLTexture2D> m_texture;
};

#endif // KELVMAPPINGTABLE_H
