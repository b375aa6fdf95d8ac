/*
 * Computes the cipher from field arithmetic: the substitution tables are built at compile time,
 * and the constructor expands the key into fifteen round keys that the other methods only read.
 * EncryptCbc and DecryptCbc cut the input into blocks and chain them, while Encrypt and Decrypt
 * carry a single block through the rounds. No padding is added or removed, so callers bring whole
 * blocks and must keep track of the true length themselves. ToBlock enforces that for key, vector
 * and data alike.
 */
#include "platform/crypto/rijndael256.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace vessimor {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Box = std::array<Byte, 256>;
using Column = std::array<Byte, 4>;

// A block is eight columns of four bytes, column after column.
constexpr std::size_t kRows = 4;
constexpr std::size_t kSize = Rijndael256::kBlockSize;
// How many columns each row moves. With eight columns the last two rows move 3 and 4, where AES
// moves them 2 and 3.
constexpr Column kRowShifts = {0, 1, 3, 4};
constexpr Column kMix = {2, 3, 1, 1};
// Undoes kMix. In the field 2*14 ^ 3*9 ^ 1*13 ^ 1*11 is 28 ^ 27 ^ 13 ^ 11 = 1, so each byte gets
// itself back.
constexpr Column kUnmix = {14, 11, 13, 9};

// In the field of 256 elements with the modulus x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        product ^= (b & 1) != 0 ? a : 0;
        // Doubles a; a bit pushed out at the top is folded back with 0x1B, so 0x80 doubled is
        // 0x1B.
        a = static_cast<Byte>(a << 1 ^ ((a & 0x80) != 0 ? 0x1B : 0));
    }
    return product;
}

// An affine map of each element's inverse. The powers of 3 run through the field while those of 0xF6 give their
// inverses.
constexpr Box kBox = [] {
    // Zero has no inverse and the loop never reaches it, so its entry is set here. The first pass
    // fills entry 1 with 0x1F ^ 0x63 = 0x7C.
    Box box{0x63};
    Byte element = 1;
    Byte inverse = 1;
    do {
        box[element] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                       std::rotl(inverse, 4) ^ 0x63;
        element = Multiply(element, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (element != 1);
    return box;
}();

constexpr Box kInverseBox = [] {
    Box box{};
    for (std::size_t i = 0; i < box.size(); ++i) {
        box[kBox[i]] = static_cast<Byte>(i);
    }
    return box;
}();

Block ToBlock(std::string_view bytes) {
    if (bytes.size() != kSize) {
        throw std::invalid_argument("Rijndael works on whole blocks of 32 bytes");
    }
    Block block;
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

Block Xor(Block a, const Block& b) {
    for (std::size_t i = 0; i < kSize; ++i) {
        a[i] ^= b[i];
    }
    return a;
}

// Where the byte at this place comes from when the rows are shifted.
std::size_t Shifted(std::size_t place) {
    // A place is 4 * column + row. Place 1 (row 1) takes from 5, and place 31 (row 3) wraps round
    // to (31 + 16) % 32 = 15.
    return (place + kRows * kRowShifts[place % kRows]) % kSize;
}

Block MixColumns(const Block& block, const Column& factors) {
    Block mixed{};
    for (std::size_t place = 0; place < kSize; ++place) {
        for (std::size_t i = 0; i < kRows; ++i) {
            mixed[place] ^= Multiply(block[place - place % kRows + (place + i) % kRows], factors[i]);
        }
    }
    return mixed;
}

// The key is as long as a block, so each round key follows from the one before it.
Block NextRoundKey(Block key, Byte roundConstant) {
    for (std::size_t row = 0; row < kRows; ++row) {
        // Reads the last column turned by one row. Only the first column changes in this loop, so
        // those bytes still belong to the previous key.
        key[row] ^= kBox[key[kSize - kRows + (row + 1) % kRows]];
    }
    key[0] ^= roundConstant;
    // Must run upwards: each column builds on the one before it, already renewed.
    for (std::size_t place = kRows; place < kSize; ++place) {
        const bool inMiddleColumn = place / kRows == kSize / kRows / 2;
        key[place] ^= inMiddleColumn ? kBox[key[place - kRows]] : key[place - kRows];
    }
    return key;
}

} // namespace

Rijndael256::Rijndael256(std::string_view key) {
    m_RoundKeys[0] = ToBlock(key);
    Byte roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        m_RoundKeys[round] = NextRoundKey(m_RoundKeys[round - 1], roundConstant);
        // The constants double from round to round: 1, 2, 4 up to 0x80 in round 8, then 0x1B in
        // round 9.
        roundConstant = Multiply(roundConstant, 2);
    }
}

std::string Rijndael256::EncryptCbc(std::string_view bytes, std::string_view iv) const {
    std::string result;
    Block chain = ToBlock(iv);
    for (std::size_t at = 0; at < bytes.size(); at += kSize) {
        chain = Encrypt(Xor(ToBlock(bytes.substr(at, kSize)), chain));
        result.append(chain.begin(), chain.end());
    }
    return result;
}

std::string Rijndael256::DecryptCbc(std::string_view bytes, std::string_view iv) const {
    std::string result;
    Block chain = ToBlock(iv);
    for (std::size_t at = 0; at < bytes.size(); at += kSize) {
        const Block enciphered = ToBlock(bytes.substr(at, kSize));
        const Block plain = Xor(Decrypt(enciphered), chain);
        result.append(plain.begin(), plain.end());
        // Chaining goes by the enciphered block, as in EncryptCbc, not by the plain one.
        chain = enciphered;
    }
    return result;
}

Block Rijndael256::Encrypt(Block block) const {
    block = Xor(block, m_RoundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        Block shifted;
        for (std::size_t place = 0; place < kSize; ++place) {
            shifted[place] = kBox[block[Shifted(place)]];
        }
        // The last round leaves out the column mixing, and Decrypt leaves it out in the same
        // round.
        block = Xor(round < kRounds ? MixColumns(shifted, kMix) : shifted, m_RoundKeys[round]);
    }
    return block;
}

Block Rijndael256::Decrypt(Block block) const {
    for (int round = kRounds; round >= 1; --round) {
        const Block mixed = Xor(block, m_RoundKeys[round]);
        const Block shifted = round < kRounds ? MixColumns(mixed, kUnmix) : mixed;
        for (std::size_t place = 0; place < kSize; ++place) {
            // Writes to the place that Encrypt read from, which undoes the row shift and the
            // substitution together.
            block[Shifted(place)] = kInverseBox[shifted[place]];
        }
    }
    return Xor(block, m_RoundKeys[0]);
}

} // namespace vessimor
