/*
 * Keeps two lookup tables in memory, lets tools rewrite them in place and loads them into GL
 * textures. Edits chain because each stored value serves as the index into the next mapping, so
 * every value must stay below the dimension; neither mapChannel() nor composeWith() checks this.
 * Edits reach the textures only through upload(), which neither reads nor clears the change flags.
 */
#include "KelvRawColorTable.h"

#include "KelvGLContext.h"
#include "KelvRawCanvas.h"

#include <QtGui/qopengl.h>

#include <QtGlobal>

#include <algorithm>

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace {

int tableDimensionFor(int requested)
{
    // Every value must fit 16 bits and stage at least one segment.
    const int segment = KelvRawColorTable::kSegment;
    // 5000 becomes 8192, 100 becomes 4096 and 70000 becomes 65536.
    const int clamped = qBound(segment, requested, 65536);
    return (clamped + segment - 1) / segment * segment;
}

void createTableTexture(unsigned &name, int width, int height)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default minifying filter expects mipmaps; as none are loaded, the texture would be
    // incomplete without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB16, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    name = texture;
}

void deleteTableTexture(unsigned &name)
{
    if (!name)
        return;
    const GLuint texture = name;
    glDeleteTextures(1, &texture);
    glFinish();
    // Zeroed through the reference, so a second call does nothing and upload() sees that the
    // texture must be made again.
    name = 0;
}

} // namespace

void KelvRawColorTable::mapChannel(int k, int c, const std::vector<quint16> &mapping)
{
    quint16 *values = getTable(k);
    if (!values || c < 0 || c >= kChannels || mapping.size() != size_t(m_dimension))
        return;
    const int entries = m_dimension;
#pragma omp parallel for
    // Looks up the stored value, not the entry number, so the mapping acts on the result of
    // earlier edits: a value of 10 becomes mapping[10]. Each iteration writes its own element,
    // which allows the parallel loop.
    for (int e = 0; e < entries; ++e) {
        quint16 &value = values[e * kChannels + c];
        value = mapping[value];
    }
}

KelvRawColorTable::KelvRawColorTable(int dimension, QObject *parent)
    : QObject(parent)
    , m_dimension(tableDimensionFor(dimension))
{
    for (auto &values : m_values)
        values.resize(size_t(m_dimension) * kChannels);
    reset();
}

KelvRawColorTable::~KelvRawColorTable()
{
    // A table that never had textures needs no GL context to be destroyed.
    if (!m_rgbTexture && !m_hslTexture)
        return;
    // The textures live in the process's context, which outlives the canvas.
    if (KelvGLContext::getInstance()->makeCurrent()) {
        deleteTableTexture(m_rgbTexture);
        deleteTableTexture(m_hslTexture);
    }
}

void KelvRawColorTable::reset()
{
    // Only the values in memory change; existing textures keep their old contents until the next
    // upload().
    for (auto &values : m_values) {
        quint16 *entry = values.data();
        for (int e = 0; e < m_dimension; ++e, entry += kChannels)
            std::fill(entry, entry + kChannels, quint16(e));
    }
    m_rgbChanged = false;
    m_hslChanged = false;
}

quint16 *KelvRawColorTable::getTable(int k)
{
    return k == 0 || k == 1 ? m_values[k].data() : nullptr;
}

const quint16 *KelvRawColorTable::getTable(int k) const
{
    return k == 0 || k == 1 ? m_values[k].data() : nullptr;
}

void KelvRawColorTable::setChanged(int k, bool changed)
{
    if (k == 0)
        m_rgbChanged = changed;
    else if (k == 1)
        m_hslChanged = changed;
}

bool KelvRawColorTable::copyFrom(const KelvRawColorTable &other)
{
    if (other.m_dimension != m_dimension)
        return false;
    if (&other == this)
        return true;
    // The textures are not part of the copy, so this table needs its own upload() afterwards.
    m_values[0] = other.m_values[0];
    m_values[1] = other.m_values[1];
    m_rgbChanged = other.m_rgbChanged;
    m_hslChanged = other.m_hslChanged;
    return true;
}

bool KelvRawColorTable::composeWith(const KelvRawColorTable &other)
{
    if (other.m_dimension != m_dimension)
        return false;
    for (int k = 0; k < 2; ++k) {
        // A table composed with itself must not read what it already rewrote.
        std::vector<quint16> copy;
        if (&other == this)
            copy = m_values[k];
        const quint16 *outer = &other == this ? copy.data() : other.m_values[k].data();
        quint16 *values = m_values[k].data();
        const int count = m_dimension * kChannels;
#pragma omp parallel for
        // The other table acts on this table's output, so the order of composition matters. i %
        // kChannels is the channel: a green value of 100 reads outer[100 * 3 + 1], which is
        // outer[301].
        for (int i = 0; i < count; ++i)
            values[i] = outer[size_t(values[i]) * kChannels + size_t(i % kChannels)];
    }
    m_rgbChanged = m_rgbChanged || other.m_rgbChanged;
    m_hslChanged = m_hslChanged || other.m_hslChanged;
    return true;
}

bool KelvRawColorTable::makeCanvasCurrent()
{
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    return canvas && canvas->makeCurrent();
}

bool KelvRawColorTable::createTextures()
{
    if (!makeCanvasCurrent())
        return false;
    // The old textures go first so that they do not leak. Names fetched earlier are no longer
    // valid after this call.
    deleteTableTexture(m_rgbTexture);
    deleteTableTexture(m_hslTexture);
    createTableTexture(m_rgbTexture, getTextureWidth(), getTextureHeight());
    createTableTexture(m_hslTexture, getTextureWidth(), getTextureHeight());
    return true;
}

void KelvRawColorTable::fillStaging(int k, std::vector<quint16> &staging) const
{
    // Stretches table values to the 16-bit texture range: with 4096 entries the factor is 16 and
    // 4095 becomes 65520; with 65536 entries it is 1.
    const int scale = 65536 / m_dimension;
    const size_t rowValues = size_t(kSegment) * kChannels;
    const quint16 *values = m_values[k].data();
    for (int segment = 0; segment < m_dimension / kSegment; ++segment) {
        quint16 *row = staging.data() + size_t(2 * segment) * rowValues;
        const quint16 *source = values + size_t(segment) * rowValues;
        for (size_t i = 0; i < rowValues; ++i)
            row[i] = quint16(source[i] * scale);
        // The segment's second row repeats its first, so linear filtering between the two returns
        // the same values and does not mix in the neighbouring segment. Segment 1 fills rows 2 and
        // 3.
        std::copy(row, row + rowValues, row + rowValues);
    }
}

bool KelvRawColorTable::upload()
{
    if (!makeCanvasCurrent())
        return false;
    if ((!m_rgbTexture || !m_hslTexture) && !createTextures())
        return false;
    KelvGLContext::clearErrors();
    // Two rows per segment make twice the table's size, which fillStaging() relies on without
    // checking. One buffer serves both tables because glTexImage2D has read the data by the time
    // it returns.
    std::vector<quint16> staging(size_t(2) * m_dimension * kChannels);
    const unsigned textures[2] = {m_rgbTexture, m_hslTexture};
    for (int k = 0; k < 2; ++k) {
        fillStaging(k, staging);
        glBindTexture(GL_TEXTURE_2D, textures[k]);
        // A row is 4096 * 3 * 2 = 24576 bytes, a multiple of 4, so the tightly packed rows suit
        // GL's default unpack alignment.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB16, getTextureWidth(), getTextureHeight(), 0, GL_RGB,
                     GL_UNSIGNED_SHORT, staging.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    KelvGLContext::clearErrors();
    return true;
}
