// An empty folder that is removed, with whatever a test put in it, at the end of the scope.
#pragma once

#include <string>
#include <string_view>

namespace vessimor {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string Path(std::string_view name) const { return m_Path + "/" + std::string(name); }

    // Writes a file inside the folder and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_Path;
};

} // namespace vessimor
