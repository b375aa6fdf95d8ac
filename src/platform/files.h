// Where the game's files are: what it ships with, what the build baked, and the player's data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

// The whole of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file in one step, making its folder if need be. A failure is logged and leaves the old file whole.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view bytes);

class Files {
public:
    // The folder that holds `resources` and `baked`: the program's own, or ../share/vessimor from there.
    // Throws, with a message for the player, when neither does.
    static std::string FindContentFolder();

    // The game's folder among the user's XDG data.
    static std::string DefaultDataFolder();

    Files(std::string contentFolder, std::string dataFolder);

    std::string ResourcePath(std::string_view path) const;
    std::string BakedPath(std::string_view path) const;
    std::string DataPath(std::string_view path) const;
    const std::string& DataFolder() const { return m_DataFolder; }

    // A resource such as "Data/Stage/12". Its file may add ".txt" to the name.
    std::optional<std::string> ReadResource(std::string_view path) const;
    std::optional<std::string> ReadBaked(std::string_view path) const;

private:
    std::string m_ContentFolder;
    std::string m_DataFolder;
};

} // namespace vessimor
