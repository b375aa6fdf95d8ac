// The protected form of a stage: its cells stored in a random order, and a stamp that ties the file to its stage number
// and to this game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vessimor {

struct Stage;

class SecurityStageData {
public:
    SecurityStageData(std::string stageText, std::string srKeyText);

    // The random number of one file, 4 to 15.
    static int CreateSRKey();

    // The stamp before it is enciphered.
    static std::string CreateSEKey(std::string_view stageText, std::string_view srKeyText);

    std::string Encrypt() const;
    static std::optional<std::string> Decrypt(std::string_view stamp);

    // False for an empty field or another file's stamp. Throws when the text is no stamp at all.
    static bool CheckKey(std::string_view stageText, std::string_view srKeyText, std::string_view stamp);

private:
    std::string m_StageText;
    std::string m_SRKeyText;
};

struct ObfuscationBoardData {
    // A random order of 0 to length - 1, mixed `rounds` + 1 times.
    static std::vector<int> Obfuscate(int length, int rounds);

    // Each number followed by a space.
    static std::string ToText(const std::vector<int>& order);
    // Pieces that are no number are skipped.
    static std::vector<int> Revert(std::string_view text);
};

// Stamps the record for that stage number and shuffles its cells.
void StampStage(Stage& record, int stage);

// Puts the cells of a shuffled record back. False, changing nothing, unless all three stored orders fit.
bool UnshuffleStage(Stage& record);

void ClearStamp(Stage& record);

} // namespace vessimor
