// The SDK of the player's game account: sign-in, achievements, leaderboards and saved games. Every completion comes on
// a later frame, and all but sign-in fail while signed out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vessimor {

class GameServices {
public:
    using Done = std::function<void(bool succeeded)>;

    struct Player {
        std::string id;
        std::string name;
        std::string picture; // A sprite name, or empty.
    };

    struct SavedGame {
        std::string bytes;
        std::string description;
        std::int64_t playedTicks = 0;
    };

    virtual ~GameServices() = default;

    // Nothing while signed out.
    virtual std::optional<Player> SignedInPlayer() const = 0;
    virtual void SignIn(std::function<void(bool succeeded, const std::string& error)> done) = 0;
    virtual void SignOut() = 0;

    // 100 percent unlocks. Neither progress nor a best score is ever lowered.
    virtual void ReportProgress(const std::string& achievement, int percent, Done done) = 0;
    virtual void IncrementAchievement(const std::string& achievement, int steps, Done done) = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score, Done done) = 0;

    virtual void ShowAchievements() = 0;
    // An empty id shows them all.
    virtual void ShowLeaderboards(const std::string& leaderboard) = 0;

    virtual void OpenSlot(const std::string& slot, Done done) = 0;
    virtual void WriteSlot(const std::string& slot, const SavedGame& game, Done done) = 0;
    // A slot never written reads as no bytes; a failure gives nothing.
    virtual void ReadSlot(const std::string& slot, std::function<void(std::optional<std::string>)> done) = 0;
};

} // namespace vessimor
