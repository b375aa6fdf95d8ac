#include "platform/sdk/sandbox/desktop_device.h"

#include "platform/crypto/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/strings.h"

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace vessimor {
namespace {

constexpr const char* kDeviceIdFile = "sandbox/device_id.txt";
constexpr std::size_t kDeviceIdBytes = 16;

// From the iso-codes package.
constexpr const char* kCountriesFile = "/usr/share/iso-codes/json/iso_3166-1.json";

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._@";
    std::string encoded;
    for (const char letter : text) {
        encoded += kPlain.find(letter) != kPlain.npos ? std::string(1, letter)
                                                      : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

// Absolute, so that no program can take it for an option or an address. Nothing when there is no such file.
std::optional<std::string> ExistingFile(const std::string& file) {
    std::error_code error;
    const std::string path = std::filesystem::canonical(file, error);
    return error ? std::nullopt : std::optional(path);
}

} // namespace

std::string DesktopDevice::Country() const {
    const std::string locale = ReplaceAll(m_Locale, "-", "_");
    const std::vector<std::string_view> parts = Split(locale, '_');
    if (parts.size() < 2 || misbehaviour.fail) {
        return {};
    }
    auto list = nlohmann::json::parse(ReadFile(kCountriesFile).value_or("{}"));
    for (const nlohmann::json& country : list["3166-1"]) {
        if (country.value("alpha_2", "") == parts.back()) {
            return country.value("alpha_3", "");
        }
    }
    return {};
}

std::string DesktopDevice::DeviceId() {
    if (misbehaviour.fail) {
        return {};
    }
    if (std::string kept(Trim(Host().Read(kDeviceIdFile).value_or(""))); !kept.empty()) {
        return kept;
    }
    // An id that cannot be kept would be another one tomorrow, and a backup made under it lost.
    const std::string id = ToHex(SecureRandomBytes(kDeviceIdBytes));
    return Host().Write(kDeviceIdFile, id) ? id : std::string();
}

// The build gives the version as "major.minor.patch".
std::string DesktopDevice::VersionName() const {
    return VESSIMOR_VERSION;
}

int DesktopDevice::VersionCode() const {
    constexpr int kPlacesPerPart = 100;
    int code = 0;
    for (const std::string_view part : Split(VESSIMOR_VERSION, '.')) {
        code = code * kPlacesPerPart + std::stoi(std::string(part));
    }
    return code;
}

void DesktopDevice::SetStatusBar(const StatusBar& bar) {
    m_StatusBar = bar;
    LogInfo("Sandbox device: no status bar on the desktop; kept as {}, style {}, animation {}",
            bar.shown ? "shown" : "hidden", bar.style, bar.animation);
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && Start({"xdg-open", url});
}

bool DesktopDevice::WriteMail(const std::string& to, const std::string& subject, const std::string& body) {
    return Start({"xdg-open", fmt::format("mailto:{}?subject={}&body={}", PercentEncoded(to), PercentEncoded(subject),
                                          PercentEncoded(body))});
}

bool DesktopDevice::SharePicture(const std::string& file, const std::string& subject, const std::string& text) {
    const std::optional<std::string> picture = ExistingFile(file);
    return picture ? Start({"xdg-email", "--utf8", "--subject", subject, "--body", text, "--attach", *picture})
                   : WriteMail("", subject, text);
}

bool DesktopDevice::PlayVideo(const std::string& file) {
    const std::optional<std::string> video = ExistingFile(file);
    return video && Start({"xdg-open", *video});
}

bool DesktopDevice::Start(Command command) {
    m_LastCommand = std::move(command);
    if (!m_StartsPrograms || misbehaviour.fail) {
        return false;
    }
    std::erase_if(m_Children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    std::vector<char*> arguments;
    for (std::string& argument : m_LastCommand) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ); error != 0) {
        LogWarning("Cannot start {}: {}. It comes with the package xdg-utils.", m_LastCommand[0], std::strerror(error));
        return false;
    }
    m_Children.push_back(child);
    return true;
}

} // namespace vessimor
