/*
 * Turns backslashes into slashes in each path, then hands it to std::filesystem or the platform's
 * file helpers. The std::filesystem calls take an error code, so a missing or locked file comes
 * back as false instead of an exception.
 */
#include "data/j_file_mgr.h"

#include "platform/files.h"
#include "platform/strings.h"

#include <filesystem>

namespace vessimor {
namespace {

namespace fs = std::filesystem;

std::string WithSlashes(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

} // namespace

bool JFileMgr::File_Exist(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(WithSlashes(path), error);
}

bool JFileMgr::File_Create(std::string_view path, std::string_view bytes) {
    return WriteFile(WithSlashes(path), bytes);
}

std::optional<std::string> JFileMgr::File_Read_String(std::string_view path) {
    const std::optional<std::string> bytes = ReadFile(WithSlashes(path));
    return bytes ? std::optional<std::string>(WithoutByteOrderMark(*bytes)) : std::nullopt;
}

bool JFileMgr::File_Delete(std::string_view path) {
    std::error_code error;
    // Gives false also when there was nothing to delete, so false alone does not mean that the
    // file is still there.
    return fs::remove(WithSlashes(path), error);
}

bool JFileMgr::File_Move(std::string_view from, std::string_view to) {
    std::error_code error;
    fs::rename(WithSlashes(from), WithSlashes(to), error);
    return !error;
}

bool JFileMgr::Directory_Exist(std::string_view path) {
    std::error_code error;
    return fs::is_directory(WithSlashes(path), error);
}

bool JFileMgr::Directory_Create(std::string_view path) {
    std::error_code error;
    // create_directories returns false for a directory that already exists, so success is judged
    // by the error code.
    fs::create_directories(WithSlashes(path), error);
    return !error;
}

} // namespace vessimor
