/*
 * Makes a folder with a unique name, writes files into it and removes it all with the object.
 */
#include "support/temp_folder.h"

#include "platform/files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vessimor {

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "vessimor-XXXXXX") {
    // Replaces the six X in m_Path in place.
    if (!mkdtemp(m_Path.data())) {
        throw std::runtime_error("cannot make " + m_Path);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Without the error code a failure would throw from the destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    if (!WriteFile(Path(name), bytes)) {
        throw std::runtime_error("cannot write " + Path(name));
    }
    return Path(name);
}

} // namespace vessimor
