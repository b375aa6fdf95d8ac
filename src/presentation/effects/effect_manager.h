// Shows everything that bursts, flashes or flies on the board. Operations are fire and forget: each takes a pooled
// copy under the field, which returns itself. Positions are in the world; `index` picks a group of frames.
#pragma once

#include "core/enums.h"
#include "scene/node.h"

#include <array>
#include <span>

namespace vessimor {

class LineEffect;
class ParticleManager;
class RainbowEffect;
class SpriteRenderer;

// A cell of a lizard road, as the marker that runs along it needs it.
struct RoadTile {
    Vec3 position{0};
    int next = -1; // the tile that this one leads to; none where the road breaks off
    bool isEnd = false;
};

class EffectManager : public Component {
public:
    static constexpr int ParticleOnOffCount = 18;

    // Makes the service and publishes it. It lasts as long as the field, and needs no child of it.
    static EffectManager& Build(Node& field);

    // Throws when none has been built.
    static EffectManager& Instance();

    static Color GetColor(ColorType color);

    // Pieces.
    void PieceEffect(Vec3 pos, ColorType color) { Show("PF_DefaultPiece", pos, GroupOf(color)); }
    void JellybearEffect(Vec3 pos, ColorType color) { Show("PF_JellybearPiece", pos, GroupOf(color)); }
    void SwitchEffect(Vec3 pos) { Show("PF_SwitchEffect", pos); }
    void SwitchEffect1(Vec3 StartPos, Vec3 TargetPos);
    void ItemChangeEffect(Vec3 pos) { Show("PF_ItemChangeEffect", pos); }
    void BigBrustEffect(Vec3 pos) { Show("PF_BigBrustEffect", pos); }
    void BlockEffect(Vec3 pos) { Show("PF_BlockEffect", pos); }
    void MysteryEffect(Vec3 pos, int index) { Show("PF_MysteryEffect", pos, index); }
    void SpiralEffect(Vec3 pos) { Show("PF_SpiralEffect", pos); }
    void DonutEffect(Vec3 pos) { Show("PF_DonutEffect", pos); }
    void TimeBombEffect(Vec3 pos, ColorType color);
    void SignEffect(SpriteRenderer& spr, float brightness, float time);
    void PanelColorEffect(Vec3 pos, Vec2 size, ColorType color, float delay);

    // Blasts and boosters.
    void BombEffect(Vec3 pos, ColorType color);
    void BonusBombEffect(Vec3 pos) { Show("PF_BonusBombEffect", pos); }
    void BombBigEffect(Vec3 pos) { Show("PF_BombBigEffect", pos); }
    // The seventh child of the copy carries the flash, a UITweener for the caller to restart.
    Node& BombBigEffect2(Vec3 pos);
    void RainbowX2Effect(Vec3 pos) { Show("PF_RainBowX2Effect", pos); }
    void BigShotEffect(Vec3 pos) { Show("PF_BigShotEffect", pos); }
    void CashItemEffect(Vec3 pos) { Show("PF_CashItemEffect", pos); }
    void HammerEffect(Vec3 pos) { Show("PF_HammerEffect", pos); }
    void ButterflyEffect(Vec3 parent, ColorType /*color*/) { Show("PF_ButterflyEffect", parent); }
    Node& GasEffect(Vec3 vec, Vec3 ParticleVec);
    void GasEffect2(Vec3 pos) { Show("PF_GasEffect2", pos); }

    // These hand out a copy for the caller to start.
    LineEffect& GetLineEffect();
    vessimor::RainbowEffect& GetLightningEffect();
    vessimor::RainbowEffect& GetRainbowEffect();
    vessimor::RainbowEffect& GetOwlEffect();
    ParticleManager& GetLightningEffect2();
    // A spark that shines until the caller, who also moves it, restores it.
    ParticleManager& RainbowEffect();

    // Obstacles.
    void WaferEffect(Vec3 pos, int index) { Show("PF_WaferEffect", pos, index); }
    void WaferEffect1(Vec3 pos, int index) { Show("PF_WaferEffect1", pos, index); }
    void WaferEffect2(Vec3 pos, int index) { Show("PF_WaferEffect2", pos, index); }
    void BreadEffect(Vec3 pos) { Show("PF_BreadEffect", pos); }
    void BreadEffect2(Vec3 pos) { Show("PF_BreadEffect2", pos); }
    void BreadEffect3(Vec3 pos) { Show("PF_BreadEffect3", pos); }
    void BreadEffect4(Vec3 pos) { Show("PF_BreadEffect4", pos); }
    void LollyCageEffect(Vec3 pos, int index) { Show("PF_LollyCageEffect", pos, index); }
    void LollyCageEffect2(Vec3 pos, int index) { Show("PF_LollyCageEffect2", pos, index); }
    void IceCageEffect(Vec3 pos, int index) { Show("PF_IceCageEffect", pos, index); }
    void IceCreamEffect(Vec3 pos, int index) { Show("PF_IceCreamEffect", pos, index); }
    void IceCreamEffect2(Vec3 pos, int index) { Show("PF_IceCreamEffect2", pos, index); }
    void IceCreamEffect3(Vec3 pos, int index) { Show("PF_IceCreamEffect3", pos, index); }
    void IceCreamCreaterEffect(Vec3 pos) { Show("PF_IceCreamCreaterEffect", pos); }
    void IceCreamCreaterEffect2(Vec3 pos) { Show("PF_IceCreamCreaterEffect2", pos); }
    void CakeEffect(Vec3 pos, int index) { Show("PF_CakeEffect", pos, index); }
    void CakeEffect2(Vec3 pos, int index) { Show("PF_CakeEffect2", pos, index); }
    // `pos` is the cake's top left cell.
    void CakeBurstEffect(Vec3 pos);
    void JamEffect(Vec3 pos) { Show("PF_JamEffect", pos); }
    void CrackerEffect(Vec3 pos, int index) { Show("PF_CrackerEffect", pos, index); }
    void S_TreeEffect(Vec3 pos) { Show("PF_S_TreeEffect", pos); }
    void S_TreeEffect1(Vec3 pos) { Show("PF_S_TreeEffect1", pos); }
    void JewelTreeEffect(Vec3 pos) { Show("PF_JewelTreeEffect", pos); }
    void SteleHideEffect(Vec3 pos, int index) { Show("PF_SteleHideEffect", pos, index); }
    void MagicColorEffect(Vec3 pos) { Show("PF_MagicColorEffect", pos); }
    void CrowEffect(Vec3 pos) { Show("PF_CrowEffect", pos); }
    void BottleEffect(Vec3 pos, int index) { Show("PF_BottleEffect", pos, index); }
    void BottleEffect1(Vec3 pos, int index) { Show("PF_BottleEffect1", pos, index); }
    void BottleEffect2(Vec3 pos) { Show("PF_BottleEffect2", pos); }
    // The caller may move the copy under a key, to travel with it.
    ParticleManager& BottleShine(Vec3 pos, ColorType color);

    // Creatures.
    void FishEffect1(Vec3 pos, int index) { Show("PF_FishEffect1", pos, index); }
    void FishEffect2(Vec3 pos, int index) { Show("PF_FishEffect2", pos, index); }
    void FishEffect3(Vec3 pos, int index) { Show("PF_FishEffect3", pos, index); }
    void FishMoveEffect(Vec3 pos, int index = 0) { Show("PF_FishMoveEffect", pos, index); }
    void SmokeEffect(Vec3 pos) { Show("PF_SmokeEffect", pos); }
    void JellymonEffect(Vec3 pos, float delay);
    void ChameleonEffect(Vec3 pos);
    void FootMoveEffect(Vec3 pos, Vec3 target, ColorType color);
    // An owl flies from `parent` to the piece `target`, which bounces when it lands.
    void OwlEffect(const Node& parent, Node& target, float time);
    void OwlEffect2(Node& target, float delay);
    // Runs a marker from the tile after `start` (-1 for none), and calls `arrive` with the end tile if it gets there.
    void LizardLoadEffect(std::span<const RoadTile> tiles, int start, std::function<void(int)> arrive);

    // Moments that the pieces report and that have no look.
    void BrustEffect(Vec3 /*pos*/, ColorType /*color*/) {}
    void PounderEffect(Vec3 /*pos*/, ColorType /*color*/) {}
    void LineBombEffect(Vec3 /*pos*/, ColorType /*color*/) {}

    // A counted copy. While the slot's count is above the cap, every second request gets null instead.
    ParticleManager* CheckParticleCount(const Template& source, int slot, int cap);
    int ParticleMaxCount(int slot) const { return m_Slots.at(slot).live; }

private:
    static constexpr float kInFront = -2;

    struct Slot {
        int live = 0;
        bool servedLast = false;
    };

    static int GroupOf(ColorType color) { return static_cast<int>(color) - 1; }

    void Show(std::string_view name, Vec3 pos, int group = 0);
    void ShowTinted(std::string_view name, Vec3 pos, ColorType color);
    Node& Take(const Template& source);
    Node& Take(std::string_view name);

    std::array<Slot, ParticleOnOffCount> m_Slots;
};

} // namespace vessimor
