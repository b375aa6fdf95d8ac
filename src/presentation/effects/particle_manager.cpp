/*
 * Plays all the particle systems of one recipe together. Build() makes one system for each layer,
 * and a Play() call first picks frames or a tint, then starts the systems and schedules the return
 * after the longest. Systems and recipe layers are matched by index throughout, so both lists must
 * keep the same order and length.
 */
#include "presentation/effects/particle_manager.h"

#include "platform/log.h"
#include "presentation/effects/effect_recipe.h"

#include <algorithm>

namespace vessimor {
namespace {

// The same layer of every copy lies at one depth, so a whole cascade draws in a few batches.
constexpr float kLayerSpacing = -0.001F;

// A frame past the end repeats the last one: with 4 frames, first 3 and count 2 give frame 3
// twice. The sheet must not be empty.
SpriteNames Frames(const EffectSheet& sheet, int first, int count) {
    SpriteNames frames;
    for (int frame = first; frame < first + count; ++frame) {
        frames.push_back("fx/" + sheet.frames[std::clamp(frame, 0, static_cast<int>(sheet.frames.size()) - 1)]);
    }
    return frames;
}

} // namespace

ParticleManager& ParticleManager::Build(Node& node, const EffectRecipe& recipe) {
    auto& manager = node.Add<ParticleManager>(recipe);
    float z = 0;
    for (const EffectLayer& layer : recipe.layers) {
        // Depths go -0.001, -0.002 and so on, so later layers lie nearer.
        manager.m_ListParticle.emplace_back(AddLayer(node, layer, z += kLayerSpacing));
    }
    return manager;
}

void ParticleManager::Play(Vec3 pos, int tex_index, float z) {
    // Without frames the index is ignored, and ShowFrameGroup() relies on there being at least
    // one.
    if (!m_Recipe.sheet.frames.empty()) {
        ShowFrameGroup(tex_index);
    }
    PlayOnce(pos, z);
}

void ParticleManager::Play(Vec3 pos, Color color, float z) {
    Tint(color);
    PlayOnce(pos, z);
}

void ParticleManager::Play_Loop_Start(Vec3 pos, float z) {
    GetNode().SetPosition(pos + Vec3(0, 0, z));
    for (const Ref<ParticleSystem>& system : m_ListParticle) {
        system->Play();
    }
}

void ParticleManager::SetShapeBox(Vec2 box) {
    for (const Ref<ParticleSystem>& system : m_ListParticle) {
        system->Settings().box = box;
    }
}

void ParticleManager::EndHandOut() {
    BaseRestore::EndHandOut();
    // The callback is taken out before it is called, so it cannot run twice, and one that it sets
    // itself is not wiped.
    if (const Action onReturn = std::exchange(m_OnReturn, nullptr)) {
        onReturn();
    }
}

void ParticleManager::ShowFrameGroup(int group) {
    const EffectSheet& sheet = m_Recipe.sheet;
    const int groupSize = std::max(sheet.groupSize, 1);
    // With 6 frames in groups of 2 the last group is 5 / 2 = 2, so a request for group 5 is logged
    // and shows group 2.
    const int lastGroup = (static_cast<int>(sheet.frames.size()) - 1) / groupSize;
    if (group < 0 || group > lastGroup) {
        LogError("{}{}",
                 sheet.random ? "이펙트 이미지의 갯수를 벗어난 범위가 입력됨." : "이펙트 index보다 이미지가 적다!",
                 m_Recipe.name);
        group = std::clamp(group, 0, lastGroup);
    }
    for (int i = 0; i < static_cast<int>(m_ListParticle.size()); ++i) {
        // Layers with sprites of their own keep them. Of the rest, each gets the whole group on a
        // random sheet, or else the one frame at its own index within the group.
        if (m_Recipe.layers[i].emitter.sprites.empty()) {
            const int first = group * groupSize;
            m_ListParticle[i]->SetSprites(sheet.random ? Frames(sheet, first, groupSize) : Frames(sheet, first + i, 1));
        }
    }
    if (!sheet.tints.empty()) {
        // A sheet with tints needs one for each group, as at() throws beyond the end.
        Tint(sheet.tints.at(group));
    }
}

void ParticleManager::Tint(Color color) {
    for (std::size_t i = 0; i < m_ListParticle.size(); ++i) {
        if (m_Recipe.layers[i].tinted) {
            m_ListParticle[i]->SetColor(color);
        }
    }
}

void ParticleManager::PlayOnce(Vec3 pos, float z) {
    if (m_ListParticle.empty()) {
        LogError("EffectManager가 세팅되지 않았습니다. : {}", m_Recipe.name);
    }
    Play_Loop_Start(pos, z);
    float longest = 0;
    for (const Ref<ParticleSystem>& system : m_ListParticle) {
        longest = std::max(longest, system->TotalSeconds());
    }
    SetRestoreTime(longest);
}

} // namespace vessimor
