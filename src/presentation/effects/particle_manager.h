// A pooled effect made of particle systems, which returns itself when the longest has run.
#pragma once

#include "presentation/effects/base_restore.h"

namespace vessimor {

class ParticleSystem;
struct EffectRecipe;

class ParticleManager : public BaseRestore {
public:
    // Adds the component, and a child for each layer of the recipe, which must outlive it.
    static ParticleManager& Build(Node& node, const EffectRecipe& recipe);

    explicit ParticleManager(const EffectRecipe& recipe) : m_Recipe(recipe) {}

    // Both play `z` nearer or farther than `pos`: with one group of frames of the sheet, or tinted.
    void Play(Vec3 pos, int tex_index, float z);
    void Play(Vec3 pos, Color color, float z);

    // Plays without scheduling a return; Play_Loop_Stop() schedules it.
    void Play_Loop_Start(Vec3 pos, float z);
    void Play_Loop_Stop(float delay) { SetRestoreTime(delay); }

    void SetShapeBox(Vec2 box);
    const std::vector<Ref<ParticleSystem>>& Systems() const { return m_ListParticle; }

    // Called once when this hand-out ends, however it ends.
    void SetOnReturn(Action action) { m_OnReturn = std::move(action); }
    void EndHandOut() override;

private:
    void ShowFrameGroup(int group);
    void Tint(Color color);
    void PlayOnce(Vec3 pos, float z);

    const EffectRecipe& m_Recipe;
    std::vector<Ref<ParticleSystem>> m_ListParticle;
    Action m_OnReturn;
};

} // namespace vessimor
