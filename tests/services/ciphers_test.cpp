/*
 * Checks the ciphers against fixed answers and against their own reverse: Rijndael256 by itself,
 * QuibCrypt's sealed messages, and Encrypt's backups and password texts. The tests also damage
 * what was enciphered and look at how the failure is reported, which differs: QuibCrypt gives an
 * empty string or throws, Encrypt gives nullopt.
 */
#include "platform/crypto/crypto.h"
#include "platform/crypto/rijndael256.h"
#include "platform/current.h"
#include "platform/devices.h"
#include "platform/settings.h"
#include "services/server/encrypt.h"
#include "services/server/quib_crypt.h"

#include <gtest/gtest.h>

namespace vessimor {
namespace {

std::string Open(const std::string& message) {
    return QuibCrypt::AESDecrypt256(ToBase64(message), "secret", 32);
}

TEST(Rijndael256, MatchesTheKnownAnswer) {
    const std::string zeros(32, '\0');
    EXPECT_EQ(ToHex(Rijndael256(zeros).EncryptCbc(zeros, zeros)),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
}

TEST(QuibCrypt, PadsWithZerosToWholeBlocks) {
    for (const auto& [length, padded] : {std::pair(5u, 32u), {32u, 32u}, {33u, 64u}}) {
        const std::string text(length, 'x');
        const std::string message = FromBase64(QuibCrypt::AESEncrypt256(text, "secret", 32)).value();
        // The 64 bytes beyond the cipher text are a 32-byte vector and a 32-byte tag, so 5 bytes
        // of text make 32 + 64 = 96.
        EXPECT_EQ(message.size(), padded + 64);
        EXPECT_EQ(Open(message), text + std::string(padded - length, '\0'));
    }
}

TEST(QuibCrypt, TheTagCoversTheCipherTextButNotTheVector) {
    const std::string text(64, 'x');
    const std::string message = FromBase64(QuibCrypt::AESEncrypt256(text, "secret", 32)).value();
    for (std::size_t place = 0; place < message.size(); ++place) {
        std::string changed = message;
        changed[place] ^= 1;
        // The 64 bytes of cipher text come first, then the vector, then the tag. In CBC a bit
        // flipped in the vector flips the same bit in the first block of text, so 'x' (0x78) comes
        // out as 'y' (0x79).
        const bool inVector = place >= 64 && place < 96;
        EXPECT_EQ(Open(changed), inVector ? std::string(text).replace(place - 64, 1, "y") : "") << place;
    }
    EXPECT_THROW(Open(message.substr(0, 63)), std::runtime_error);
    // This leaves 127 bytes, of which 63 would be cipher text: not a whole number of 32-byte
    // blocks.
    EXPECT_THROW(Open(message.substr(1)), std::runtime_error);
    EXPECT_THROW(QuibCrypt::AESDecrypt256("<html>", "secret", 32), std::runtime_error);
    EXPECT_FALSE(QuibCrypt::checkHmac("", "tag"));
}

TEST(Encrypt, BackupsAreWhatTheOpensslCommandMakes) {
    const Devices devices;
    CurrentSettings().Set("platform_cipher.backup_key", "0123456789012345");
    const std::string backup = Encrypt::EncryptByteArray("sixteen bytes..!").value();
    EXPECT_EQ(ToBase64(backup), "hU9dB70aTRanAAhU6T+5CrHCJDYiWtlXQh195P9DPug=");
    EXPECT_EQ(Encrypt::DecryptByteArray(backup), "sixteen bytes..!");
    // Padding gives a full 16-byte text a second block. Without that block the padding check
    // fails, and 31 bytes are no whole blocks.
    EXPECT_EQ(Encrypt::DecryptByteArray(backup.substr(0, 16)), std::nullopt);
    EXPECT_EQ(Encrypt::DecryptByteArray(backup.substr(0, 31)), std::nullopt);
    EXPECT_EQ(Encrypt::EncryptByteArray(""), std::nullopt);
}

TEST(Encrypt, ATextComesBackOnlyUnderItsPassword) {
    const std::string enciphered = Encrypt::EncryptString("보석 💎", "open").value();
    EXPECT_EQ(Encrypt::DecryptString(enciphered, "open"), "보석 💎");
    EXPECT_NE(Encrypt::DecryptString(enciphered, "shut"), "보석 💎");
}

} // namespace
} // namespace vessimor
