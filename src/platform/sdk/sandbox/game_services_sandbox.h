// Game services with one local profile. It lives under sandbox/ in the data folder, and each cloud slot is a file
// there.
#pragma once

#include "platform/sdk/game_services.h"
#include "platform/sdk/sandbox/sandbox.h"

namespace vessimor {

class GameServicesSandbox final : public GameServices, public Sandbox {
public:
    explicit GameServicesSandbox(SandboxHost& host) : Sandbox(host) {}

    static std::string SlotFile(const std::string& slot) { return "sandbox/cloud/" + slot; }

    std::optional<Player> SignedInPlayer() const override;
    void SignIn(std::function<void(bool, const std::string&)> done) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievement, int percent, Done done) override;
    void IncrementAchievement(const std::string& achievement, int steps, Done done) override;
    void ReportScore(const std::string& leaderboard, std::int64_t score, Done done) override;
    void ShowAchievements() override;
    void ShowLeaderboards(const std::string& leaderboard) override;
    void OpenSlot(const std::string& slot, Done done) override;
    void WriteSlot(const std::string& slot, const SavedGame& game, Done done) override;
    void ReadSlot(const std::string& slot, std::function<void(std::optional<std::string>)> done) override;

private:
    using Records = std::map<std::string, std::int64_t>;

    bool IsServing() const { return !misbehaviour.fail && SignedInPlayer(); }
    Records ReadRecords(const char* file) const;
    bool RaiseRecord(const char* file, const std::string& id, std::int64_t value);
    void Complete(const Done& done, bool succeeded) const;
};

} // namespace vessimor
