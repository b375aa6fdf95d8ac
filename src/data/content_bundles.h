// Named sets of templates and pictures that are made when first wanted and then kept. The floor that knows how to build
// a bundle's templates provides it; its pictures are the atlas of the same name.
#pragma once

#include "scene/node.h"

namespace vessimor {

struct Sprite;

struct ContentBundles {
    static constexpr const char* Path_Character_Bundle = "character";

    static void Provide(const std::string& path, std::function<std::vector<Template>()> build);

    // A bundle that nobody has provided yet is tried again at the next request.
    static void LoadLocalBundle(const std::string& path);

    // Completes on a later step, or at once when the bundle is there already.
    static void LoadAysncLocalBundle(Component& caller, const std::string& path, Action complete);

    // Null when absent. Templates are kept by name alone, whichever bundle they came from, and last as long as the run.
    static const Sprite* LoadBundleTexture(const std::string& name, const std::string& path);
    static const Template* LoadBundleGameObject(const std::string& name, const std::string& path);
    static const Template* GetCharacterData(const std::string& name);
};

} // namespace vessimor
