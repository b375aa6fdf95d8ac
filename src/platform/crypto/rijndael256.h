// Rijndael with a block and a key of 256 bits, in CBC mode. The platform server speaks it; it is not AES, so OpenSSL
// does not have it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vessimor {

class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    // All three throw unless the key and the vector are one block long, and the bytes a whole number of blocks.
    explicit Rijndael256(std::string_view key);
    std::string EncryptCbc(std::string_view bytes, std::string_view iv) const;
    std::string DecryptCbc(std::string_view bytes, std::string_view iv) const;

private:
    static constexpr int kRounds = 14;

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

    std::array<Block, kRounds + 1> m_RoundKeys{};
};

} // namespace vessimor
