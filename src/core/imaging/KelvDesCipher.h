#ifndef KELVDESCIPHER_H
#define KELVDESCIPHER_H

#include <cstdint>
#include <string>

// The block cipher of the enciphered resources, in plain C++ so that the build-time
// enciphering tool shares this very code with the library.
//
// DES in electronic-codebook mode with three differences of its own: bits are
// numbered from the least significant bit of each byte, the subkey compression
// takes one key bit twice (and another not at all), and a short last block is
// padded with zeros and a count of the padding bytes in its eighth byte.
class KelvDesCipher
{
public:
    static constexpr int kBlockSize = 8;

    // The 48 one-based positions of the 56 key bits that form each subkey.
    using Compression = unsigned char[48];
    static const Compression kDesCompression;  // the standard table, for checks
    static const Compression kOwnCompression;  // the one every resource is made with

    // The first 8 bytes of the key, zero-filled when shorter.
    static std::string keyBlock(const std::string &key);

    static std::string encrypt(const std::string &plain, const std::string &key);
    // False when the cipher text is not a whole number of blocks.
    static bool decrypt(const std::string &cipher, const std::string &key, std::string &plain);

    // One block as a 64-bit number whose most significant bit is DES bit 1.
    static uint64_t processBlock(uint64_t block, uint64_t key, bool decipher,
                                 const Compression &compression = kOwnCompression);
    // Eight bytes to and from that number, each byte read from its lowest bit on.
    static uint64_t packLowBitFirst(const unsigned char *bytes);
    static void unpackLowBitFirst(uint64_t value, unsigned char *bytes);
};

#endif // KELVDESCIPHER_H
