#ifndef KELVLOOKUPTEXTURE_H
#define KELVLOOKUPTEXTURE_H

#include <memory>
#include <vector>

class KelvGLTexture2D;

// A table a filter builds on the CPU and samples on the GPU: width x height 32-bit words
// that live as long as the owner, and their 8-bit BGRA texture with linear filtering,
// which exists only while the owner needs it. Each word's low byte lands in the blue
// channel, bits 8 to 15 in green, 16 to 23 in red and the top byte in alpha.
// GUI thread, with the process's GL context, for everything that touches the texture.
class KelvLookupTexture
{
public:
    KelvLookupTexture(int width, int height);
    ~KelvLookupTexture();
    KelvLookupTexture(const KelvLookupTexture &) = delete;
    KelvLookupTexture &operator=(const KelvLookupTexture &) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Row-major, width x height words.
    unsigned *words() { return m_words.data(); }
    const unsigned *words() const { return m_words.data(); }

    KelvGLTexture2D *texture() const { return m_texture.get(); }
    // Creates the texture from the words when there is none; true when one exists.
    bool ensureTexture();
    // The words into the texture, which is created when missing.
    void upload();
    // Makes `unit` the active texture unit and binds the texture there (created when
    // missing); the unit stays selected.
    void bind(int unit);
    // Deletes the texture; the words stay.
    void dropTexture();

private:
    int m_width;
    int m_height;
    std::vector<unsigned> m_words;
    std::unique_ptr<KelvGLTexture2D> m_texture;
};

#endif // KELVLOOKUPTEXTURE_H
