// Build-time tool: enciphers a plain source into the resource form the library
// deciphers at run time.  Usage: kelvencipher <key> <plain file> <enciphered file>
#include "KelvDesCipher.h"

#include <cstdio>
#include <fstream>
#include <iterator>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <key> <plain file> <enciphered file>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    const std::string cipher = KelvDesCipher::encrypt(plain, argv[1]);
    out.write(cipher.data(), std::streamsize(cipher.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
