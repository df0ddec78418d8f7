#ifndef KELVGLTEXTURESTAMPS_H
#define KELVGLTEXTURESTAMPS_H

#include "KelvCoreGlobal.h"

class KelvGLTexture;

// Which texels a texture holds, as a stamp: new storage renews the texture's serial, and
// every other write made through the core library (uploads into existing storage,
// storage copies, passes drawn through a framebuffer object) gives its GL name a number
// no write had before. Equal stamps of one texture mean unchanged texels, so work made
// from them (a blurred copy, say) can be kept. GUI thread, like all GL work.
class KELVCORE_EXPORT KelvGLTextureStamps
{
public:
    struct Stamp {
        quint64 serial = 0;
        quint64 written = 0;
        bool operator==(const Stamp &other) const { return serial == other.serial && written == other.written; }
        bool operator!=(const Stamp &other) const { return !(*this == other); }
    };

    // Records a write to the texels of the texture named `handle` (0 is ignored).
    static void noteWritten(unsigned handle);
    // The texture's stamp now; a null texture has the null stamp.
    static Stamp of(const KelvGLTexture *texture);
};

#endif // KELVGLTEXTURESTAMPS_H
