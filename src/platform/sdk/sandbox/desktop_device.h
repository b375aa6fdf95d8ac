// The desktop in the place of a phone: facts from the locale, and the desktop's own programs for links, mail and files.
#pragma once

#include "platform/sdk/device_plugin.h"
#include "platform/sdk/sandbox/sandbox.h"

namespace vessimor {

class DesktopDevice final : public DevicePlugin, public Launcher, public Sandbox {
public:
    using Command = std::vector<std::string>;

    // A headless run starts no programs.
    DesktopDevice(SandboxHost& host, std::string locale, bool startsPrograms)
        : Sandbox(host), m_Locale(std::move(locale)), m_StartsPrograms(startsPrograms) {}

    // Without a time server the device's clock serves, so nothing is gained by knowing better.
    bool IsOnline() const override { return !misbehaviour.fail; }
    std::string Locale() const override { return m_Locale; }
    std::string Country() const override;
    std::string DeviceId() override;
    // A desktop has none.
    std::string PhoneNumber() const override { return {}; }
    int VersionCode() const override;
    std::string VersionName() const override;
    // The window has no such bar: the wish is kept and logged, and the game's picture stays as it is.
    void SetStatusBar(const StatusBar& bar) override;
    StatusBar GetStatusBar() const override { return m_StatusBar; }

    bool OpenUrl(const std::string& url) override;
    bool WriteMail(const std::string& to, const std::string& subject, const std::string& body) override;
    bool SharePicture(const std::string& file, const std::string& subject, const std::string& text) override;
    bool PlayVideo(const std::string& file) override;

    // The program last asked for, with its arguments, whether or not it was started.
    const Command& LastCommand() const { return m_LastCommand; }

private:
    bool Start(Command command);

    std::string m_Locale;
    bool m_StartsPrograms;
    Command m_LastCommand;
    StatusBar m_StatusBar;
    std::vector<int> m_Children;
};

} // namespace vessimor
