/*
 * Turns byte strings into cipher text and back, one 8-byte block at a time. Both directions share
 * one path: the key is cut or filled to 8 bytes, key and blocks are packed into 64-bit numbers,
 * and each block runs through sixteen rounds before it is unpacked again. Deciphering differs only
 * in taking the round subkeys in reverse. Padding is added before the blocks are enciphered and
 * removed after they are deciphered, so the block code sees whole blocks only. Nothing is kept
 * between calls, and no block depends on another.
 */
#include "KelvDesCipher.h"

namespace {

const unsigned char kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// The inverse of kInitialPermutation, so the two must change together. For example, the first
// table moves bit 1 to place 40, and the first entry here, 40, brings it back.
const unsigned char kFinalPermutation[64] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

// Each group of six takes four bits and the neighbour on either side, wrapping round at the ends
// (32 before 1, and 1 after 32). This widens 32 bits to the 48 of a subkey.
const unsigned char kExpansion[48] = {
    32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

const unsigned char kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

// The first 28 entries fill one key half, the last 28 the other. Multiples of 8 do not occur, and
// with low-bit-first packing those are the top bits of the key bytes, so they have no effect on
// the result.
const unsigned char kKeyPermutation[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
    10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
    14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// The shifts add up to 28, a full turn of each key half.
const unsigned char kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

const unsigned char kSBoxes[8][64] = {
    {14, 4,  13, 1,  2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0,  7,
     0,  15, 7,  4,  14, 2,  13, 1,  10, 6,  12, 11, 9,  5,  3,  8,
     4,  1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,  3,  10, 5,  0,
     15, 12, 8,  2,  4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7,  2,  13, 12, 0,  5,  10,
     3,  13, 4,  7,  15, 2,  8,  14, 12, 0,  1,  10, 6,  9,  11, 5,
     0,  14, 7,  11, 10, 4,  13, 1,  5,  8,  12, 6,  9,  3,  2,  15,
     13, 8,  10, 1,  3,  15, 4,  2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6,  3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,
     13, 7,  0,  9,  3,  4,  6,  10, 2,  8,  5,  14, 12, 11, 15, 1,
     13, 6,  4,  9,  8,  15, 3,  0,  11, 1,  2,  12, 5,  10, 14, 7,
     1,  10, 13, 0,  6,  9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3,  0,  6,  9,  10, 1,  2,  8,  5,  11, 12, 4,  15,
     13, 8,  11, 5,  6,  15, 0,  3,  4,  7,  2,  12, 1,  10, 14, 9,
     10, 6,  9,  0,  12, 11, 7,  13, 15, 1,  3,  14, 5,  2,  8,  4,
     3,  15, 0,  6,  10, 1,  13, 8,  9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0,  14, 9,
     14, 11, 2,  12, 4,  7,  13, 1,  5,  0,  15, 10, 3,  9,  8,  6,
     4,  2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,  6,  3,  0,  14,
     11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11,
     10, 15, 4,  2,  7,  12, 9,  5,  6,  1,  13, 14, 0,  11, 3,  8,
     9,  14, 15, 5,  2,  8,  12, 3,  7,  0,  4,  10, 1,  13, 11, 6,
     4,  3,  2,  12, 9,  5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0,  8,  13, 3,  12, 9,  7,  5,  10, 6,  1,
     13, 0,  11, 7,  4,  9,  1,  10, 14, 3,  5,  12, 2,  15, 8,  6,
     1,  4,  11, 13, 12, 3,  7,  14, 10, 15, 6,  8,  0,  5,  9,  2,
     6,  11, 13, 8,  1,  4,  10, 7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4,  6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7,
     1,  15, 13, 8,  10, 3,  7,  4,  12, 5,  6,  11, 0,  14, 9,  2,
     7,  11, 4,  1,  9,  12, 14, 2,  0,  6,  10, 13, 15, 3,  5,  8,
     2,  1,  14, 7,  4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11}};

// Output bit i (counted from the most significant of `outBits`) is input bit table[i]
// (one-based, counted from the most significant of `inBits`).
uint64_t permute(uint64_t in, int inBits, const unsigned char *table, int outBits)
{
    uint64_t out = 0;
    // Entry 58 of a 64-bit input, for instance, reads the bit at shift 6. Entries must lie between
    // 1 and inBits, or the shift count goes out of range. A table may repeat or omit positions.
    for (int i = 0; i < outBits; ++i)
        out = (out << 1) | ((in >> (inBits - table[i])) & 1u);
    return out;
}

// Expects `half` to fit in 28 bits, since higher bits would be shifted down into the result. The
// mask drops what leaves at the top: 0x8000001 turned by 1 gives 0x0000003.
uint32_t rotate28(uint32_t half, int count)
{
    return ((half << count) | (half >> (28 - count))) & 0x0FFFFFFFu;
}

uint32_t roundFunction(uint32_t right, uint64_t subkey)
{
    const uint64_t mixed = permute(right, 32, kExpansion, 48) ^ subkey;
    uint32_t substituted = 0;
    for (int box = 0; box < 8; ++box) {
        // Box 0 takes the topmost six bits, box 7 the lowest. The outer two bits choose the row
        // and the middle four the column: 011011 gives row 1, column 13, which in box 0 holds 5.
        const unsigned six = unsigned(mixed >> (42 - 6 * box)) & 0x3Fu;
        const unsigned row = ((six >> 4) & 2u) | (six & 1u);
        const unsigned column = (six >> 1) & 0xFu;
        substituted = (substituted << 4) | kSBoxes[box][row * 16 + column];
    }
    return uint32_t(permute(substituted, 32, kRoundPermutation, 32));
}

} // namespace

const KelvDesCipher::Compression KelvDesCipher::kDesCompression = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
    26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// As the standard table but for its last entry: key bit 29 is taken twice, 32 never.
const KelvDesCipher::Compression KelvDesCipher::kOwnCompression = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
    26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 29};

uint64_t KelvDesCipher::processBlock(uint64_t block, uint64_t key, bool decipher,
                                     const Compression &compression)
{
    uint64_t subkeys[16];
    const uint64_t cd = permute(key, 64, kKeyPermutation, 56);
    uint32_t c = uint32_t(cd >> 28) & 0x0FFFFFFFu;
    uint32_t d = uint32_t(cd) & 0x0FFFFFFFu;
    for (int round = 0; round < 16; ++round) {
        // The halves turn before the subkey is taken and carry their position into the next round,
        // so the subkeys must be made in this order, even for deciphering.
        c = rotate28(c, kShifts[round]);
        d = rotate28(d, kShifts[round]);
        subkeys[round] = permute((uint64_t(c) << 28) | d, 56, compression, 48);
    }

    const uint64_t permuted = permute(block, 64, kInitialPermutation, 64);
    uint32_t left = uint32_t(permuted >> 32);
    uint32_t right = uint32_t(permuted);
    for (int round = 0; round < 16; ++round) {
        const uint64_t subkey = subkeys[decipher ? 15 - round : round];
        // The new right half needs the old left one, so it is computed before `left` is
        // overwritten.
        const uint32_t next = left ^ roundFunction(right, subkey);
        left = right;
        right = next;
    }
    // The halves go back in swapped order, which undoes the exchange of the last round. Without
    // this, running the same rounds with reversed subkeys would not restore the block.
    return permute((uint64_t(right) << 32) | left, 64, kFinalPermutation, 64);
}

uint64_t KelvDesCipher::packLowBitFirst(const unsigned char *bytes)
{
    uint64_t value = 0;
    // The lowest bit of the first byte ends up as the most significant bit of the number: a first
    // byte of 0x41 becomes a top byte of 0x82.
    for (int i = 0; i < 64; ++i)
        value = (value << 1) | ((bytes[i / 8] >> (i % 8)) & 1u);
    return value;
}

void KelvDesCipher::unpackLowBitFirst(uint64_t value, unsigned char *bytes)
{
    // Bits are only ever set below, so old contents have to be cleared first.
    for (int i = 0; i < kBlockSize; ++i)
        bytes[i] = 0;
    for (int i = 0; i < 64; ++i) {
        if ((value >> (63 - i)) & 1u)
            bytes[i / 8] |= (unsigned char)(1u << (i % 8));
    }
}

std::string KelvDesCipher::keyBlock(const std::string &key)
{
    std::string block = key.substr(0, kBlockSize);
    block.resize(kBlockSize, '\0');
    return block;
}

namespace {

// `in` must be a whole number of blocks, because each step reads and writes a full eight bytes.
// Both callers ensure this beforehand.
void processBlocks(const std::string &in, const std::string &key, bool decipher, std::string &out)
{
    const std::string keyBytes = KelvDesCipher::keyBlock(key);
    const uint64_t keyValue =
        KelvDesCipher::packLowBitFirst(reinterpret_cast<const unsigned char *>(keyBytes.data()));
    out.resize(in.size());
    for (size_t offset = 0; offset < in.size(); offset += KelvDesCipher::kBlockSize) {
        const auto *source = reinterpret_cast<const unsigned char *>(in.data() + offset);
        // No table is passed, so both directions use kOwnCompression; text enciphered with another
        // table would not decipher here.
        const uint64_t result = KelvDesCipher::processBlock(
            KelvDesCipher::packLowBitFirst(source), keyValue, decipher);
        KelvDesCipher::unpackLowBitFirst(result, reinterpret_cast<unsigned char *>(&out[offset]));
    }
}

} // namespace

std::string KelvDesCipher::encrypt(const std::string &plain, const std::string &key)
{
    std::string padded = plain;
    const size_t rest = plain.size() % kBlockSize;
    if (rest != 0) {
        // 13 bytes leave a rest of 5, so the text grows to 16 bytes: two zeros and then the count
        // 3. Text that already fills its blocks, or is empty, gets no padding.
        padded.resize(plain.size() - rest + kBlockSize, '\0');
        padded.back() = char(kBlockSize - rest);
    }
    std::string cipher;
    processBlocks(padded, key, false, cipher);
    return cipher;
}

// `plain` must not be the same string as `cipher` or `key`, as it is emptied before they are read.
// On failure it stays empty.
bool KelvDesCipher::decrypt(const std::string &cipher, const std::string &key, std::string &plain)
{
    plain.clear();
    if (cipher.size() % kBlockSize != 0)
        return false;
    processBlocks(cipher, key, true, plain);
    if (plain.empty())
        return true;

    // A last block whose eighth byte n (1 to 7) follows zeros from position 8 - n on
    // carries n bytes of padding.
    const size_t last = plain.size() - kBlockSize;
    // Read as signed, bytes from 0x80 up become negative and fail the range test below, so they
    // count as data.
    const int n = static_cast<signed char>(plain[last + 7]);
    if (n < 1 || n > 7)
        return true;
    // With n = 3 this checks positions 5 and 6 of the block; with n = 1 there is nothing to check.
    // A nonzero byte here means the block is kept whole as data.
    for (size_t i = last + kBlockSize - n; i < last + 7; ++i) {
        if (plain[i] != '\0')
            return true;
    }
    plain.resize(plain.size() - n);
    return true;
}
