#include "KelvGLTextureStamps.h"

#include "KelvGLTexture.h"

#include <mutex>
#include <unordered_map>

namespace {

// The newest write of each GL name. A name the driver hands out again comes with a new
// texture, whose new serial tells its writes apart from the old ones, so entries are
// never removed; GL reuses names, which keeps the map as small as the set of names.
struct KelvTextureWrites {
    std::mutex lock;
    std::unordered_map<unsigned, quint64> written;
    quint64 last = 0;
};

KelvTextureWrites &textureWrites()
{
    static KelvTextureWrites writes;
    return writes;
}

} // namespace

void KelvGLTextureStamps::noteWritten(unsigned handle)
{
    if (!handle)
        return;
    KelvTextureWrites &writes = textureWrites();
    const std::lock_guard<std::mutex> guard(writes.lock);
    writes.written[handle] = ++writes.last;
}

KelvGLTextureStamps::Stamp KelvGLTextureStamps::of(const KelvGLTexture *texture)
{
    if (!texture)
        return Stamp();
    KelvTextureWrites &writes = textureWrites();
    const std::lock_guard<std::mutex> guard(writes.lock);
    const auto found = writes.written.find(texture->getHandle());
    return {texture->getSerial(), found == writes.written.end() ? 0 : found->second};
}
