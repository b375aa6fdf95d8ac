// A ZIP file of assets, held in memory and never unpacked to disk. It may come from the network, so it is kept small.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace vessimor {

class Bundle {
public:
    static constexpr std::size_t kMostBytes = 16 << 20;
    static constexpr std::size_t kMostAssets = 10'000;
    static constexpr std::size_t kMostAssetBytes = 512 << 10;

    // Null, with a line in the log, when the bytes are no ZIP file or pass the limits.
    static std::unique_ptr<Bundle> Open(std::string bytes);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    // With their folders, in the order of the file.
    const std::vector<std::string>& AssetNames() const { return m_Names; }

    // Nothing when the asset is missing, damaged or too large.
    std::optional<std::string> Read(const std::string& name) const;

private:
    explicit Bundle(std::string bytes);

    std::string m_Bytes;
    zip* m_Archive = nullptr;
    std::vector<std::string> m_Names;
};

} // namespace vessimor
