/*
 * Opens the input as a bundle and, if that succeeds, demands that its assets keep to the size
 * limit and loads stage 1.
 */
#include "fuzz.h"

#include "data/data_manager.h"
#include "platform/storage/bundle.h"

namespace vessimor {

void Fuzz(std::string_view input) {
    if (const std::unique_ptr<Bundle> bundle = Bundle::Open(std::string(input))) {
        for (const std::string& name : bundle->AssetNames()) {
            Demand(bundle->Read(name).value_or("").size() <= Bundle::kMostAssetBytes);
        }
        DataManager::LoadStageFromBundle(1, bundle.get());
    }
}

} // namespace vessimor
