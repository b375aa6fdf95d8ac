/*
 * Plays the pooled visual effects under one field node and checks that each copy goes back to the
 * pool. A returned copy is inactive, so counting the active children of the field tells what is
 * still playing. The manager also counts the copies in use per slot, and this count has to fall
 * back to zero together with them. Further tests cover sprite choice, the road marker and the
 * sound of big shots.
 */
#include "presentation/effects/effect_manager.h"

#include "core/object_pool.h"
#include "platform/audio/audio.h"
#include "platform/current.h"
#include "presentation/effects/effect_recipes.h"
#include "presentation/effects/effect_templates.h"
#include "presentation/effects/line_effect.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/rainbow_effect.h"
#include "scene/drawing/sprite_renderer.h"
#include "support/world_test.h"
#include "ui/ui_tweener.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr Vec3 kHere{1, 2, 0};

class Effects : public WorldTest {
protected:
    int Playing() const { return static_cast<int>(std::ranges::count_if(field.Children(), &Node::IsActive)); }

    // Declared before effects, whose manager is built on this node.
    Node& field = Root().AddChild("Field");
    EffectManager& effects = EffectManager::Build(field);
};

TEST_F(Effects, EveryRecipeHasItsSpritesInEveryGroupAndReturns) {
    for (const EffectRecipe& recipe : EffectRecipes()) {
        // Only full groups count, so 3 frames in groups of 2 make one group. The minimum of 1 lets
        // a recipe without frames play as well.
        const int groups = std::max(1, static_cast<int>(recipe.sheet.frames.size()) / recipe.sheet.groupSize);
        for (int group = 0; group < groups; ++group) {
            const Template& source = FindEffectTemplate(recipe.name).source;
            ObjectPool::Instance().GetObject<ParticleManager>(source, field).Play(kHere, group, 0);
        }
    }
    Wait(2.5F);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(Effects, EveryComposedEffectReturnsWhetherSeenOrNot) {
    SpriteRenderer& piece = AddSprite(Root(), "Piece", "board/bomb_red");
    for (const bool seen : {true, false}) {
        world.SetShowsDecoration(seen);
        effects.SwitchEffect1({0, 0, 0}, kHere);
        effects.TimeBombEffect(kHere, ColorType::ORANGE);
        effects.SignEffect(piece, 1, 0.5F);
        effects.PanelColorEffect(kHere, {1, 1}, ColorType::None, 0.2F);
        effects.BombBigEffect2(kHere).Child(6).Get<UITweener>().Restart();
        effects.GasEffect(kHere, kHere);
        effects.CakeBurstEffect(kHere);
        // Moved from the field to the piece, where Playing() cannot see it; the check of the
        // piece's child count covers it.
        effects.BottleShine(kHere, ColorType::RED).GetNode().SetParent(piece.GetNode());
        effects.JellymonEffect(kHere, 2);
        effects.ChameleonEffect(kHere);
        effects.FootMoveEffect(kHere, {0, 0, 0}, ColorType::PURPLE);
        effects.OwlEffect(field, piece.GetNode(), 0.8F);
        effects.OwlEffect2(piece.GetNode(), 0.5F);
        effects.GetLineEffect().LineXEffect(kHere, ColorType::None);
        effects.GetLineEffect().LineCEffect(kHere, ColorType::BLUE, false);
        RainbowEffect& bolt = effects.GetLightningEffect();
        bolt.SetInfo2(field, piece.GetNode());
        // Nothing switches the bolt off again, so it has to end by itself within the wait.
        bolt.TurnOnOffEff(true);
        Wait(6.5F);
        EXPECT_EQ(Playing(), 0);
        EXPECT_EQ(piece.GetNode().ChildCount(), 0);
    }
}

TEST_F(Effects, AboveItsCapASlotServesEverySecondRequest) {
    std::vector<int> counts;
    for (int request = 1; request <= 16; ++request) {
        effects.WaferEffect(kHere, 0);
        counts.push_back(Playing());
    }
    // Up to 12 every request is served. After that the 13th is dropped, the 14th makes 13, the
    // 15th is dropped and the 16th makes 14.
    EXPECT_EQ(counts, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14}));
    EXPECT_EQ(effects.ParticleMaxCount(1), 14);
    Wait(1);
    EXPECT_EQ(effects.ParticleMaxCount(1), 0);
}

TEST_F(Effects, AReturnScheduledEarlierNeverHidesAReusedCopyAndASlotIsFreedOnce) {
    for (const bool hideField : {false, true}) {
        effects.PieceEffect(kHere, ColorType::RED);
        Wait(0.6F);
        field.SetActive(!hideField);
        // Takes the copy back before its own scheduled return, in the second round while the field
        // is hidden. That earlier return may still be pending when the copy is used again.
        ObjectPool::Instance().Restore_All();
        field.SetActive(true);
        EXPECT_EQ(effects.ParticleMaxCount(0), 0);
        effects.PieceEffect(kHere, ColorType::BLUE);
        Wait(0.5F);
        // The red effect began 1.1 seconds ago, the blue one 0.5. The blue one has to be visible
        // still, whatever was scheduled for the red one.
        EXPECT_EQ(Playing(), 1);
        Wait(1);
        // Freeing the slot both at the restore and at the old return would bring the count below
        // zero.
        EXPECT_EQ(effects.ParticleMaxCount(0), 0);
    }
}

TEST_F(Effects, AGroupOutsideTheSheetIsClamped) {
    const EffectRecipe inOrder{"Test", {fx::Debris({}, 1), fx::Debris({}, 1)}, {{"star", "coin", "gear"}, 2, false}};
    auto& effect = ParticleManager::Build(field.AddChild("Test"), inOrder);
    const auto shown = [&](int group) {
        effect.Play(kHere, group, 0);
        // The systems need a step to emit before their newest particle can be read.
        Step();
        return effect.Systems()[0]->Particles().back().sprite->name + " " +
               effect.Systems()[1]->Particles().back().sprite->name;
    };
    // Group -1 becomes group 0, which is star and coin. Group 7 ends at the last frame, and since
    // three frames do not fill a second group of two, both systems show the gear.
    EXPECT_EQ(shown(-1), "fx/star fx/coin");
    EXPECT_EQ(shown(7), "fx/gear fx/gear");
}

TEST_F(Effects, TheRoadMarkerArrivesOnlyWhereTheRoadEnds) {
    const auto arrival = [&](std::vector<RoadTile> tiles, int start) {
        // Stays -1 when the callback is not called.
        int arrivedAt = -1;
        effects.LizardLoadEffect(tiles, start, [&](int tile) { arrivedAt = tile; });
        Wait(2);
        EXPECT_EQ(Playing(), 0);
        return arrivedAt;
    };
    // The marker goes from 0 over 2 and 3 to tile 1, the end. Below, 1 and 2 lead to each other, 9
    // lies outside the list, and an end right next to the start leaves no tile to travel over;
    // none of these may report an arrival.
    EXPECT_EQ(arrival({{.next = 2}, {.isEnd = true}, {.next = 3}, {.next = 1}}, 0), 1);
    EXPECT_EQ(arrival({{.next = 1}, {.next = 2}, {.next = 1}}, 0), -1) << "circular";
    EXPECT_EQ(arrival({{.next = 1}, {.next = 9}}, 0), -1) << "broken";
    EXPECT_EQ(arrival({{.next = 1}, {.isEnd = true}}, 0), -1) << "no road between";
    EXPECT_EQ(arrival({}, -1), -1);
}

TEST_F(Effects, ABigShotSoundsOnceAtItsLaunchAndABonusCrossNotAtAll) {
    effects.GetLineEffect().LineCEffect(kHere, ColorType::RED, true);
    LineEffect& pair = effects.GetLineEffect();
    // Both diagonal shots belong to this one pair, so they have to share a single launch sound. It
    // falls between 0.9 and 2.4 seconds, not at the call.
    pair.CombineBrust_Sprite1(kHere, ColorType::RED, true);
    pair.LineShotBigEffect(kHere, ColorType::RED, LineType::CrossLT);
    pair.LineShotBigEffect(kHere, ColorType::RED, LineType::CrossRT);
    Wait(0.9F);
    EXPECT_EQ(CurrentAudio().TimesPlayed("bigline_1"), 0);
    Wait(1.5F);
    EXPECT_EQ(CurrentAudio().TimesPlayed("bigline_1"), 1);
    EXPECT_EQ(CurrentAudio().TimesPlayed("WaterSplash"), 0);
    EXPECT_EQ(Playing(), 2);
    Wait(0.2F);
    EXPECT_EQ(Playing(), 1);
}

} // namespace
} // namespace vessimor
