// What the desktop's stand-ins for the SDKs have in common: answers on a later frame, a screen, a place for files, and
// ways for a test to make them misbehave.
#pragma once

#include "platform/sdk/sandbox/sandbox_presenter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace vessimor {

class SandboxHost {
public:
    // Without a folder the files are kept in memory.
    explicit SandboxHost(std::string dataFolder) : m_DataFolder(std::move(dataFolder)) {}

    void SetPresenter(std::unique_ptr<SandboxPresenter> presenter) { m_Presenter = std::move(presenter); }
    SandboxPresenter* Presenter() const { return m_Presenter.get(); }

    void CallLater(int steps, std::function<void()> call);

    // Makes the calls that are due.
    void EndStep();

    std::optional<std::string> Read(const std::string& name) const;
    bool Write(const std::string& name, const std::string& bytes);
    bool Append(const std::string& name, const std::string& bytes);

private:
    std::string m_DataFolder;
    std::map<std::string, std::string> m_MemoryFiles;
    std::unique_ptr<SandboxPresenter> m_Presenter;
    std::multimap<std::int64_t, std::function<void()>> m_Calls;
    std::int64_t m_Step = 0;
};

class Sandbox {
public:
    struct Misbehaviour {
        bool fail = false;
        int answerAfterSteps = 1;
        bool answerTwice = false;
        bool closeEarly = false; // A sheet is cancelled without the player.
    };

    Misbehaviour misbehaviour;

protected:
    explicit Sandbox(SandboxHost& host) : m_Host(host) {}
    ~Sandbox() = default;

    SandboxHost& Host() const { return m_Host; }

    // Reports to the game on a later frame.
    void Answer(const std::function<void()>& report) const;

    // Counts as cancelled when there is no screen to show it on.
    void ShowSheet(const SandboxSheet& sheet, std::function<void(bool accepted)> closed) const;

private:
    SandboxHost& m_Host;
};

} // namespace vessimor
