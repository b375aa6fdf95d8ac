/*
 * Builds bundles on demand from registered functions and keeps the results. Provide only records a
 * builder; LoadLocalBundle runs it at the first request, and both lookups call that themselves, so
 * nothing has to be loaded beforehand.
 */
#include "data/content_bundles.h"

#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/per_run.h"

#include <map>

namespace vessimor {
namespace {

PerRun<std::map<std::string, std::function<std::vector<Template>()>>> g_providers;
PerRun<std::map<std::string, std::vector<Template>>> g_bundles;
// Points into the vectors held by g_bundles. They are not altered once stored, and std::map does
// not move its values, so the pointers outlast the loading of further bundles.
PerRun<std::map<std::string, const Template*>> g_templates;

} // namespace

// Providing a path again replaces its builder, but not a bundle that has already been built.
void ContentBundles::Provide(const std::string& path, std::function<std::vector<Template>()> build) {
    (*g_providers)[path] = std::move(build);
}

void ContentBundles::LoadLocalBundle(const std::string& path) {
    if (!g_bundles->contains(path) && g_providers->contains(path)) {
        g_bundles->emplace(path, g_providers->at(path)());
    }
}

void ContentBundles::LoadAysncLocalBundle(Component& caller, const std::string& path, Action complete) {
    if (g_bundles->contains(path)) {
        complete();
        return;
    }
    // The path is captured by value, since the caller's string may be gone when this runs. The
    // completion follows even when nobody has provided the bundle, so it does not prove that the
    // templates exist.
    caller.CallAfter(0, [path, complete = std::move(complete)] {
        LoadLocalBundle(path);
        complete();
    });
}

const Sprite* ContentBundles::LoadBundleTexture(const std::string& name, const std::string& path) {
    LoadLocalBundle(path);
    const std::string sprite = path + "/" + name;
    return HasSprite(sprite) ? FindSprite(sprite) : nullptr;
}

const Template* ContentBundles::LoadBundleGameObject(const std::string& name, const std::string& path) {
    LoadLocalBundle(path);
    // A reference to the map's own slot, so assigning to it fills the cache. A miss leaves null
    // there, and the next request searches again.
    const Template*& kept = (*g_templates)[name];
    if (const auto bundle = g_bundles->find(path); !kept && bundle != g_bundles->end()) {
        for (const Template& candidate : bundle->second) {
            if (candidate.name == name) {
                kept = &candidate;
            }
        }
    }
    return kept;
}

const Template* ContentBundles::GetCharacterData(const std::string& name) {
    const Template* character = LoadBundleGameObject(name, Path_Character_Bundle);
    if (!character) {
        // A missing character is logged and still returned as null, so callers have to check.
        LogError("해당 캐릭터가 없습니다 : {}", name);
    }
    return character;
}

} // namespace vessimor
