#ifndef KELVNEARESTSAMPLING_H
#define KELVNEARESTSAMPLING_H

#include <QtGui/qopengl.h>

// Samples a texture at its nearest texel while the object lives, then puts its filters
// back. For draws that take each texel to exactly one target texel: a linear sample a
// hair off a texel's centre mixes in a little of its neighbour (which shows in 16-bit
// channels), and a software rasteriser spends much of a pass on linear filtering.
// Texture unit 0's binding is left at 0.
class KelvNearestSampling
{
public:
    explicit KelvNearestSampling(GLuint texture);
    ~KelvNearestSampling();
    KelvNearestSampling(const KelvNearestSampling &) = delete;
    KelvNearestSampling &operator=(const KelvNearestSampling &) = delete;

private:
    GLuint m_texture;
    GLint m_min = GL_LINEAR;
    GLint m_mag = GL_LINEAR;
};

#endif // KELVNEARESTSAMPLING_H
