/*
 * Stamps a stage record and shuffles its cells, and undoes the shuffle on reading. StampStage
 * draws a small key, enciphers it with the stage number as the stamp, then gives items, colors and
 * panels an order each and keeps those orders enciphered in the record. UnshuffleStage reads the
 * orders back and returns the cells to their places; CheckKey tests the stamp separately. The
 * stamp has its own cipher, while the orders use that of SecurityPlayerPrefs, so reading a stage
 * needs the same settings for both as stamping it.
 */
#include "data/stage/stage_stamp.h"

#include "core/stage.h"
#include "data/save/security_player_prefs.h"
#include "platform/crypto/crypto.h"
#include "platform/current.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr int kLowestSRKey = 4;
constexpr int kHighestSRKey = 15;
constexpr int kMixingRounds = 3;
// The key, the stage, a 0 and the package id, as CreateSEKey joins them.
constexpr std::size_t kStampParts = 4;

// The key and the vector are the first 32 characters of the pass phrase written in hexadecimal.
AesCbc StampCipher() {
    std::string hex;
    // The unsigned type keeps bytes above 127 from being written as negative numbers. An 'A' adds
    // "41"; a byte below 16 adds a single digit. The digits themselves serve as key bytes and are
    // not converted back.
    for (const unsigned char byte : CurrentSettings().GetString("stage_stamp.pass_phrase")) {
        hex += fmt::format("{:X}", byte);
    }
    const std::string key = hex.substr(0, AesCbc::kBlockSize);
    return {key, hex.substr(key.size(), AesCbc::kBlockSize)};
}

std::vector<int> InOrder(int length) {
    std::vector<int> order(length);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Gives the enciphered order.
template <class T>
std::string Shuffle(PerCell<T>& cells) {
    const std::vector<int> order = ObfuscationBoardData::Obfuscate(kCellCount, kMixingRounds);
    PerCell<T> before{};
    before.swap(cells);
    for (int i = 0; i < kCellCount; ++i) {
        // With order 2, 0, 1 the cells a, b, c become c, a, b. Unshuffle writes through the same
        // index instead of reading through it, which gives a, b, c again.
        cells[i] = std::move(before[order[i]]);
    }
    return SecurityPlayerPrefs::Encrypt(ObfuscationBoardData::ToText(order));
}

// The order must hold each cell index exactly once, as ReadOrder ensures; the indexing itself does
// not check it.
template <class T>
void Unshuffle(PerCell<T>& cells, const std::vector<int>& order) {
    PerCell<T> stored{};
    stored.swap(cells);
    for (int i = 0; i < kCellCount; ++i) {
        cells[order[i]] = std::move(stored[i]);
    }
}

std::optional<std::vector<int>> ReadOrder(const std::string& enciphered) {
    const std::vector<int> order = ObfuscationBoardData::Revert(SecurityPlayerPrefs::Decrypt(enciphered).value_or(""));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, a valid order is 0, 1, 2 and so on up to the last cell. This one comparison rejects
    // a wrong length, a repeated index and one out of range.
    return sorted == InOrder(kCellCount) ? std::optional(order) : std::nullopt;
}

} // namespace

SecurityStageData::SecurityStageData(std::string stageText, std::string srKeyText)
    : m_StageText(std::move(stageText)), m_SRKeyText(std::move(srKeyText)) {}

int SecurityStageData::CreateSRKey() {
    // The upper end of Range is exclusive, so the + 1 lets 15 be drawn.
    return DecorRandom().Range(kLowestSRKey, kHighestSRKey + 1);
}

std::string SecurityStageData::CreateSEKey(std::string_view stageText, std::string_view srKeyText) {
    // The key goes before the stage, opposite to the parameters: stage 12 with key 7 begins
    // "7,12,0,".
    return fmt::format("{},{},0,{}", srKeyText, stageText, CurrentSettings().GetString("app.package_id"));
}

std::string SecurityStageData::Encrypt() const {
    return StampCipher().EncryptToBase64(CreateSEKey(m_StageText, m_SRKeyText));
}

std::optional<std::string> SecurityStageData::Decrypt(std::string_view stamp) {
    return StampCipher().DecryptFromBase64(stamp);
}

bool SecurityStageData::CheckKey(std::string_view stageText, std::string_view srKeyText, std::string_view stamp) {
    if (stageText.empty() || srKeyText.empty() || stamp.empty()) {
        return false;
    }
    const std::string plain = Decrypt(stamp).value_or("");
    if (Split(plain, ',').size() < kStampParts) {
        // A stamp that does not decipher to enough parts throws, whereas empty input or a mere
        // mismatch gives false.
        throw std::runtime_error("its stamp cannot be read");
    }
    // The comma added to both sides makes the last part match as a whole, so "ab" does not match
    // "abc". Further parts after it are allowed.
    return (plain + ',').starts_with(CreateSEKey(stageText, srKeyText) + ',');
}

std::vector<int> ObfuscationBoardData::Obfuscate(int length, int rounds) {
    std::vector<int> order = InOrder(length);
    // The bound is inclusive, so 3 rounds make four passes. Entries are only swapped, which keeps
    // each index in the list exactly once.
    for (int round = 0; round <= rounds; ++round) {
        for (int& entry : order) {
            std::swap(entry, order[DecorRandom().Range(0, length)]);
        }
    }
    return order;
}

std::string ObfuscationBoardData::ToText(const std::vector<int>& order) {
    std::string text;
    for (const int number : order) {
        text += fmt::format("{} ", number);
    }
    return text;
}

std::vector<int> ObfuscationBoardData::Revert(std::string_view text) {
    std::vector<int> order;
    for (const std::string_view piece : Split(text, ' ')) {
        // ToText leaves a space after the last number; pieces that are not numbers are skipped
        // here.
        if (const std::optional<int> number = ParseNumber<int>(piece)) {
            order.push_back(*number);
        }
    }
    return order;
}

// Expects the cells in board order. A second call would shuffle them again and overwrite the
// orders needed to undo the first.
void StampStage(Stage& record, int stage) {
    record._SRKey = SecurityStageData::CreateSRKey();
    record._SecurityKey = SecurityStageData(std::to_string(stage), std::to_string(record._SRKey)).Encrypt();
    record._ORIKey = Shuffle(record.items);
    record._ORCKey = Shuffle(record.colors);
    record._ORPKey = Shuffle(record.panels);
}

bool UnshuffleStage(Stage& record) {
    const auto items = ReadOrder(record._ORIKey);
    const auto colors = ReadOrder(record._ORCKey);
    const auto panels = ReadOrder(record._ORPKey);
    // All three orders are checked before a cell moves, so a failure leaves the record unchanged.
    // After success the orders remain in the record, and another call would move the cells again.
    if (!items || !colors || !panels) {
        return false;
    }
    Unshuffle(record.items, *items);
    Unshuffle(record.colors, *colors);
    Unshuffle(record.panels, *panels);
    return true;
}

void ClearStamp(Stage& record) {
    // -1 lies outside the range of CreateSRKey, so it cannot be mistaken for a drawn key.
    record._SRKey = -1;
    record._SecurityKey = record._ORIKey = record._ORCKey = record._ORPKey = "";
}

} // namespace vessimor
