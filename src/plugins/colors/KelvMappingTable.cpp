/*
 * Turns a table of float output levels into RGBA8 texels for the curves program, and stores the
 * floats as raw bytes. Writers change only the floats; nothing reaches the texture until upload,
 * which converts the whole table and creates the texture if there is none. Texture work runs with
 * unit 2 active and ends with unit 0 active again.
 */
#include "KelvMappingTable.h"

#include "GLExtensionFunctions.h"
#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"

#include <QDataStream>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Both rows hold the same bytes, so the row that is sampled makes no difference.
constexpr int kTexelRows = 2;

// Work on the table's unit, then leave unit 0 active as the filter base expects.
template <class Work>
void onTableUnit(Work work)
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glActiveTexture(GL_TEXTURE0 + KelvMappingTable::kTextureUnit);
    work();
    gl.glActiveTexture(GL_TEXTURE0);
}

} // namespace

KelvMappingTable::KelvMappingTable(Components componentOfColumn)
    : m_components(componentOfColumn)
{
}

// Defined here because the header only declares KelvGLTexture2D, and unique_ptr needs the complete
// type to delete it.
KelvMappingTable::~KelvMappingTable() = default;

unsigned char KelvMappingTable::toByte(float value)
{
    if (!(value > 0)) // also not a number
        return 0;
    return value > 255 ? 255 : static_cast<unsigned char>(value);
}

QByteArray KelvMappingTable::texels() const
{
    QByteArray row(kLevels * kColumns, 0);
    for (int level = 0; level < kLevels; ++level) {
        // The column's component picks the byte within the texel: level 10 in a column mapped to
        // Green lands at 10 * 4 + 2 = 42.
        for (int column = 0; column < kColumns; ++column)
            row[level * kColumns + m_components[size_t(column)]] = char(toByte(at(level, column)));
    }
    return row.repeated(kTexelRows);
}

void KelvMappingTable::createTexture()
{
    if (m_texture)
        return;
    KelvGLContext::getInstance()->makeCurrent();
    onTableUnit([this] { m_texture = std::make_unique<KelvGLTexture2D>(kLevels, kTexelRows, GL_RGBA8, false); });
}

void KelvMappingTable::upload()
{
    createTexture();
    const QByteArray bytes = texels();
    onTableUnit([this, &bytes] {
        glBindTexture(GL_TEXTURE_2D, m_texture->getHandle());
        // A row is 256 * 4 = 1024 bytes, a multiple of 4, so this alignment expects no padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kLevels, kTexelRows, GL_RGBA, GL_UNSIGNED_BYTE, bytes.constData());
        glBindTexture(GL_TEXTURE_2D, 0);
    });
}

void KelvMappingTable::releaseTexture()
{
    if (!m_texture)
        return;
    KelvGLContext::getInstance()->makeCurrent();
    m_texture.reset();
}

void KelvMappingTable::bind()
{
    // Unlike upload, this leaves the texture bound for the draw; without a texture it binds 0.
    onTableUnit([this] { glBindTexture(GL_TEXTURE_2D, textureHandle()); });
}

unsigned KelvMappingTable::textureHandle() const
{
    return m_texture ? m_texture->getHandle() : 0;
}

void KelvMappingTable::writeRaw(QDataStream &stream) const
{
    QByteArray bytes(kRawBytes, 0);
    for (size_t i = 0; i < m_values.size(); ++i) {
        quint32 bits;
        // Copying the bit pattern keeps each float exact.
        std::memcpy(&bits, &m_values[i], sizeof bits);
        qToLittleEndian(bits, bytes.data() + i * sizeof(quint32));
    }
    stream.writeRawData(bytes.constData(), kRawBytes);
}

void KelvMappingTable::readRaw(QDataStream &stream)
{
    QByteArray bytes(kRawBytes, 0);
    if (stream.readRawData(bytes.data(), kRawBytes) != kRawBytes)
        return;
    for (size_t i = 0; i < m_values.size(); ++i) {
        const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + i * sizeof(quint32));
        std::memcpy(&m_values[i], &bits, sizeof bits);
    }
}
