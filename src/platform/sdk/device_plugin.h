// What the device knows about itself, and the other programs to which it hands things.
#pragma once

#include <string>

namespace vessimor {

class DevicePlugin {
public:
    virtual ~DevicePlugin() = default;

    virtual bool IsOnline() const = 0;

    // Such as "en" or "zh_TW".
    virtual std::string Locale() const = 0;

    // ISO 3166-1 alpha-3. This and the id are empty when unknown.
    virtual std::string Country() const = 0;
    virtual std::string DeviceId() = 0;

    // Empty when the device has no number of its own.
    virtual std::string PhoneNumber() const = 0;

    // Of the game as installed: a number that grows with every release, and its name.
    virtual int VersionCode() const = 0;
    virtual std::string VersionName() const = 0;

    // The phone's bar of clock and battery over the game. Style and animation are the phone's own numbers.
    struct StatusBar {
        bool shown = true;
        int style = 0;
        int animation = 0;
    };
    virtual void SetStatusBar(const StatusBar& bar) = 0;
    virtual StatusBar GetStatusBar() const = 0;
};

// Each says whether a program was started for it.
class Launcher {
public:
    virtual ~Launcher() = default;

    // Only http and https addresses.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool WriteMail(const std::string& to, const std::string& subject, const std::string& body) = 0;
    // A picture that is missing is left out.
    virtual bool SharePicture(const std::string& file, const std::string& subject, const std::string& text) = 0;
    virtual bool PlayVideo(const std::string& file) = 0;
};

} // namespace vessimor
