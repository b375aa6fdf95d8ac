/*
 * Finds the game's folders and reads and writes whole files. Files only joins paths to its content
 * and data folders, leaving the disk work to the free functions. A file that cannot be read or
 * written is reported by the return value, but a missing content folder throws. Writing goes
 * through a draft that takes the old file's place only once it is complete.
 */
#include "platform/files.h"

#include "platform/log.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace vessimor {
namespace {

namespace fs = std::filesystem;

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

bool WriteToDisk(const std::string& path, std::string_view bytes) {
    const OpenFile file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // Writing nothing makes fwrite return 0, hence the separate test for empty input. The fsync
    // puts the bytes on disk before WriteFile renames the draft, so the final name does not come
    // to stand for data still in memory.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    // Fails for a folder as well as for a missing file.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    const OpenFile file(std::fopen(path.c_str(), "rbe"), std::fclose);
    std::string bytes(size, '\0');
    // An empty file passes, as 0 bytes read equals its size, and gives an empty string, not
    // nothing. A file that has shrunk since it was measured gives nothing.
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    // An error here need not be handled: opening the draft then fails and is logged below.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The draft lies beside its target because rename replaces a file in one step only within a
    // file system. The process id keeps two running games from sharing a draft.
    const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    // Logged before the draft is removed, since the removal could change errno.
    LogError("Cannot write {}: {}", path, std::strerror(errno));
    fs::remove(draft, ignored);
    return false;
}

std::string Files::FindContentFolder() {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // For a program in /usr/bin these are /usr/bin and /usr/share/vessimor.
    for (const fs::path& folder : {program, program.parent_path() / "share" / "vessimor"}) {
        if (fs::is_directory(folder / "resources", ignored)) {
            return folder;
        }
    }
    throw std::runtime_error(
        fmt::format("There is no resources folder in {} or in ../share/vessimor. Run `make` or install the game again.",
                    program.string()));
}

std::string Files::DefaultDataFolder() {
    const fs::path xdg = Environment("XDG_DATA_HOME");
    // The XDG rules say to ignore a relative path. An unset variable gives an empty path, which is
    // not absolute either, so both lead to ~/.local/share.
    return (xdg.is_absolute() ? xdg : fs::path(Environment("HOME")) / ".local" / "share") / "vessimor";
}

Files::Files(std::string contentFolder, std::string dataFolder)
    : m_ContentFolder(std::move(contentFolder)), m_DataFolder(std::move(dataFolder)) {}

std::string Files::ResourcePath(std::string_view path) const {
    return fmt::format("{}/resources/{}", m_ContentFolder, path);
}

std::string Files::BakedPath(std::string_view path) const {
    return fmt::format("{}/baked/{}", m_ContentFolder, path);
}

std::string Files::DataPath(std::string_view path) const {
    return fs::path(m_DataFolder) / path;
}

std::optional<std::string> Files::ReadResource(std::string_view path) const {
    const std::string file = ResourcePath(path);
    std::optional<std::string> bytes = ReadFile(file);
    // The exact name comes first; ".txt" is tried when that cannot be read, even if a folder bears
    // the name.
    return bytes ? std::move(bytes) : ReadFile(file + ".txt");
}

std::optional<std::string> Files::ReadBaked(std::string_view path) const {
    return ReadFile(BakedPath(path));
}

} // namespace vessimor
