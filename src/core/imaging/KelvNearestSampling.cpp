/*
 * Remembers the texture's two filters, switches both to nearest and restores them on destruction.
 * A GL context must be current at both ends, and the texture must outlive the object, because the
 * destructor binds it again.
 */
#include "KelvNearestSampling.h"

KelvNearestSampling::KelvNearestSampling(GLuint texture)
    : m_texture(texture)
{
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &m_min);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &m_mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

KelvNearestSampling::~KelvNearestSampling()
{
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_mag);
    glBindTexture(GL_TEXTURE_2D, 0);
}
