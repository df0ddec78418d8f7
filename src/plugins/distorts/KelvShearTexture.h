#ifndef KELVSHEARTEXTURE_H
#define KELVSHEARTEXTURE_H

#include "KelvShearTable.h"

#include <QtGui/qopengl.h>

// The shear table's 1024 x 32 GL_LUMINANCE16 texture on texture unit 2, clamped at its
// edges and filtered linearly. It owns its GL name: the texture goes with the object
// or with drop(). GUI thread, with the process's GL context.
class KelvShearTexture
{
public:
    static constexpr int kUnit = 2;

    KelvShearTexture() = default;
    ~KelvShearTexture();
    KelvShearTexture(const KelvShearTexture &) = delete;
    KelvShearTexture &operator=(const KelvShearTexture &) = delete;

    // Replaces the texture with a new one without texels.
    void create();
    // The texels into the texture, which is created first when there is none.
    void upload(const KelvShearTable::Texels &texels);
    // Makes unit 2 active and binds the texture there; the unit stays selected.
    void bind();
    void drop();
    GLuint name() const { return m_name; }

private:
    GLuint m_name = 0;
};

#endif // KELVSHEARTEXTURE_H
