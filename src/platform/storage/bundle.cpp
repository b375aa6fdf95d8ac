#include "platform/storage/bundle.h"

#include "platform/log.h"

#include <zip.h>

#include <array>

namespace vessimor {

std::unique_ptr<Bundle> Bundle::Open(std::string bytes) {
    if (bytes.empty() || bytes.size() > kMostBytes) {
        LogError("A bundle of {} bytes is refused", bytes.size());
        return nullptr;
    }
    std::unique_ptr<Bundle> bundle(new Bundle(std::move(bytes)));
    const zip_int64_t count = bundle->m_Archive ? zip_get_num_entries(bundle->m_Archive, 0) : -1;
    if (count < 0 || count > static_cast<zip_int64_t>(kMostAssets)) {
        LogError("A bundle is refused: it is no ZIP file, or holds more than {} assets", kMostAssets);
        return nullptr;
    }
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(bundle->m_Archive, index, 0)) {
            bundle->m_Names.emplace_back(name);
        }
    }
    return bundle;
}

Bundle::Bundle(std::string bytes) : m_Bytes(std::move(bytes)) {
    if (zip_source_t* source = zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr)) {
        m_Archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
        if (!m_Archive) {
            zip_source_free(source);
        }
    }
}

Bundle::~Bundle() {
    zip_discard(m_Archive);
}

std::optional<std::string> Bundle::Read(const std::string& name) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(m_Archive, name.c_str(), 0), zip_fclose);
    std::string bytes;
    std::array<char, 16 << 10> chunk;
    // The size that the file declares may lie, so the limit is held against what really comes out.
    while (file && bytes.size() <= kMostAssetBytes) {
        const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size());
        if (count <= 0) {
            return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
        }
        bytes.append(chunk.data(), count);
    }
    return std::nullopt;
}

} // namespace vessimor
