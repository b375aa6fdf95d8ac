/*
 * Builds two lists of picture rows from id and value records: a scrolling one for achievements and
 * a fixed one for leaderboards. Constant tables choose the order, text and picture of the rows,
 * while the records supply only progress and scores. An id without a record therefore still gets
 * its row, with the value 0.
 */
#include "services/sheets/record_lists.h"

#include "services/game_services/achievements.h"
#include "shell/localized.h"
#include "ui/theme.h"
#include "ui/ui_scroll_view.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vessimor {
namespace {

constexpr Vec2 kRowSize{490, 100};
// Rows are 100 high, so a step of 106 leaves a gap of 6.
constexpr float kRowStep = 106;
constexpr int kUnlocked = 100;

template <class Kind>
struct Look {
    Kind kind;
    int text;
    const char* picture;
};

constexpr auto kLadders = std::to_array<Look<AchievementType>>({
    {AchievementType::Stage, 1212, "icons/marker"},
    {AchievementType::Star, 1213, "theme/star"},
    {AchievementType::Combo, 1214, "icons/piece_rainbow"},
    {AchievementType::Score, 1215, "services/medal"},
});

constexpr auto kBoards = std::to_array<Look<Leaderboard>>({
    {Leaderboard::BestScore, 1216, "services/medal"},
    {Leaderboard::Stage, 1217, "icons/marker"},
    {Leaderboard::Stars, 1218, "theme/star"},
});

// 0 for an id without a record.
long long ValueOf(const std::vector<SandboxSheet::Row>& records, const std::string& id) {
    const auto record = std::ranges::find(records, id, &SandboxSheet::Row::name);
    // Parsing stops at the first character that is not part of the number, so "100%" gives 100.
    // Text that does not start with a number leaves this 0.
    long long value = 0;
    if (record != records.end()) {
        // A percentage ends in its sign.
        std::from_chars(record->value.data(), record->value.data() + record->value.size(), value);
    }
    return value;
}

Node& AddRow(Node& list, float y, const char* picture, LabelText caption, float captionWidth) {
    Node& row = AddImage(list, "Row", "theme/card", {0, y}, kRowSize).GetNode();
    AddImage(row, "Picture", picture, {-192, 3}).FitInto({68, 68});
    AddLabel(row, "Caption", std::move(caption), BodyText(26, TextAlign::Left), {-146, 3}, captionWidth);
    return row;
}

} // namespace

void AddAchievementList(Node& parent, const std::vector<SandboxSheet::Row>& records, Vec2 position, float height) {
    UIScrollView& scroll = AddScrollView(parent, "Achievements", position, {kRowSize.x, height});
    float listed = 0;
    for (const auto& look : kLadders) {
        // The rung restarts at 0 for each ladder and advances with its goals, since the
        // achievement's id is made from the ladder and the rung.
        for (int rung = 0; const GPGSAchivement& goal : AchievementLadder(look.kind)) {
            const bool unlocked = ValueOf(records, AchievementId(look.kind, rung++)) >= kUnlocked;
            // The first centre lies half a step below the top edge: a height of 680 gives 287,
            // then 181, and so on.
            Node& row = AddRow(scroll.Content(), (height - kRowStep) / 2 - listed, look.picture,
                               Localized(look.text, WithThousands(goal.value)), 300);
            AddImage(row, "State", unlocked ? "theme/tick" : "theme/lock", {196, 3}, Vec2{56});
            row.SetAlpha(unlocked ? 1 : 0.6F);
            listed += kRowStep;
        }
    }
    // Only the part that does not fit can be scrolled. Ten rows take 1060, so a height of 680
    // leaves 380; a list that fits gets a range of 0.
    scroll.SetRange(0, std::max(0.0F, listed - height));
}

void AddLeaderboardList(Node& parent, const std::vector<SandboxSheet::Row>& records, Vec2 position) {
    Node& list = parent.AddChild("Leaderboards", position);
    // Starting one step up puts three rows at 106, 0 and -106, centred on the position. Another
    // board would need a different start.
    for (float y = kRowStep; const auto& look : kBoards) {
        Node& row = AddRow(list, y, look.picture, Localized(look.text), 210);
        const std::string best = WithThousands(ValueOf(records, LeaderboardId(look.kind)));
        AddLabel(row, "Best", best, OutlinedText(34, TextAlign::Right), {222, 3}, 150);
        y -= kRowStep;
    }
}

} // namespace vessimor
