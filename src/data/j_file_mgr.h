// The file operations behind the editor's saves. Paths may use either kind of slash; each write says whether it worked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

struct JFileMgr {
    static bool File_Exist(std::string_view path);
    static bool File_Create(std::string_view path, std::string_view bytes);
    static bool File_Create_String(std::string_view path, std::string_view text) { return File_Create(path, text); }
    static std::optional<std::string> File_Read_String(std::string_view path);
    static bool File_Delete(std::string_view path);
    static bool File_Move(std::string_view from, std::string_view to);
    static bool Directory_Exist(std::string_view path);
    static bool Directory_Create(std::string_view path);
};

} // namespace vessimor
