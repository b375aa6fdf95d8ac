#include "platform/sdk/sandbox/game_services_sandbox.h"

#include "platform/strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

// Holds the player's name while signed in.
constexpr const char* kProfileFile = "sandbox/profile.txt";
constexpr const char* kPlayerName = "Local player";

// A record to a line: its id, a tab, its value.
constexpr const char* kAchievementsFile = "sandbox/achievements.txt";
constexpr const char* kScoresFile = "sandbox/scores.txt";

constexpr std::int64_t kUnlocked = 100;

} // namespace

std::optional<GameServices::Player> GameServicesSandbox::SignedInPlayer() const {
    const std::string name = Host().Read(kProfileFile).value_or("");
    return name.empty() ? std::nullopt : std::optional(Player{"local", name, ""});
}

void GameServicesSandbox::SignIn(std::function<void(bool, const std::string&)> done) {
    const auto finish = [this, done = std::move(done)](bool accepted) {
        const bool signedIn = accepted && Host().Write(kProfileFile, kPlayerName);
        Answer([done, signedIn] { done(signedIn, signedIn ? "" : "cancelled or unavailable"); });
    };
    if (misbehaviour.fail || SignedInPlayer()) {
        finish(!misbehaviour.fail);
    } else {
        ShowSheet({SandboxSheet::Kind::SignIn, {{kPlayerName, ""}}}, finish);
    }
}

void GameServicesSandbox::SignOut() {
    Host().Write(kProfileFile, "");
}

void GameServicesSandbox::ReportProgress(const std::string& achievement, int percent, Done done) {
    Complete(done, RaiseRecord(kAchievementsFile, achievement, std::min<std::int64_t>(percent, kUnlocked)));
}

void GameServicesSandbox::IncrementAchievement(const std::string& achievement, int steps, Done done) {
    const std::int64_t before = std::clamp<std::int64_t>(ReadRecords(kAchievementsFile)[achievement], 0, kUnlocked);
    Complete(done, RaiseRecord(kAchievementsFile, achievement, std::min(before + steps, kUnlocked)));
}

void GameServicesSandbox::ReportScore(const std::string& leaderboard, std::int64_t score, Done done) {
    Complete(done, RaiseRecord(kScoresFile, leaderboard, score));
}

void GameServicesSandbox::ShowAchievements() {
    SandboxSheet sheet{SandboxSheet::Kind::Achievements};
    for (const auto& [id, percent] : ReadRecords(kAchievementsFile)) {
        sheet.rows.push_back({id, fmt::format("{}%", percent)});
    }
    if (IsServing()) {
        ShowSheet(sheet, [](bool) {});
    }
}

void GameServicesSandbox::ShowLeaderboards(const std::string& leaderboard) {
    SandboxSheet sheet{SandboxSheet::Kind::Leaderboards};
    for (const auto& [id, score] : ReadRecords(kScoresFile)) {
        if (leaderboard.empty() || leaderboard == id) {
            sheet.rows.push_back({id, std::to_string(score)});
        }
    }
    if (IsServing()) {
        ShowSheet(sheet, [](bool) {});
    }
}

void GameServicesSandbox::OpenSlot(const std::string& /*slot*/, Done done) {
    Complete(done, IsServing());
}

void GameServicesSandbox::WriteSlot(const std::string& slot, const SavedGame& game, Done done) {
    const bool written = IsServing() && Host().Write(SlotFile(slot), game.bytes);
    if (written) {
        Host().Write(SlotFile(slot) + ".info", fmt::format("{}\n{}\n", game.description, game.playedTicks));
    }
    Complete(done, written);
}

void GameServicesSandbox::ReadSlot(const std::string& slot, std::function<void(std::optional<std::string>)> done) {
    const auto bytes = IsServing() ? std::optional(Host().Read(SlotFile(slot)).value_or("")) : std::nullopt;
    Answer([done = std::move(done), bytes] { done(bytes); });
}

GameServicesSandbox::Records GameServicesSandbox::ReadRecords(const char* file) const {
    Records records;
    const std::string text = Host().Read(file).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        if (const auto fields = Split(line, '\t'); fields.size() == 2) {
            records[std::string(fields[0])] = ParseNumber<std::int64_t>(fields[1]).value_or(0);
        }
    }
    return records;
}

bool GameServicesSandbox::RaiseRecord(const char* file, const std::string& id, std::int64_t value) {
    if (id.empty() || !IsServing()) {
        return false;
    }
    Records records = ReadRecords(file);
    records[id] = std::max(records[id], value);
    std::string text;
    for (const auto& [each, best] : records) {
        text += fmt::format("{}\t{}\n", each, best);
    }
    return Host().Write(file, text);
}

void GameServicesSandbox::Complete(const Done& done, bool succeeded) const {
    Answer([done, succeeded] { done(succeeded); });
}

} // namespace vessimor
