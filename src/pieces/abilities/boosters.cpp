/*
 * Carries out three effects on a cell the caller has chosen: one hit, a hit with its whole row and
 * column, and a strike on the pieces of one colour. The first two start all their hits within the
 * call, through Strike and the line abilities. The third turns into a coroutine that puts a
 * rainbow on the cell and leaves the strikes to Co_StrikeColor.
 */
#include "pieces/abilities/ability_manager.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/piece_motion.h"
#include "pieces/specials/rainbow_item.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {
namespace {

constexpr float kHammerShake = 0.02F;
constexpr float kCrossBombShake = 0.05F;

constexpr float kThunderLift = 3;
constexpr float kThunderScale = 2.5F;
constexpr float kThunderGrowSeconds = 0.3F;
constexpr float kThunderChargeSeconds = 0.5F;
constexpr float kLightningVolume = 0.5F;

// The board is looked over afterwards even if the hit harms nothing.
void Strike(Board& cell) {
    MatchManager::Instance().ResumeMatching();
    cell.Brust({});
}

} // namespace

void AbilityManager::Hammer(Board& cell) {
    PlaySound("bomb");
    Shake(kHammerShake);
    Strike(cell);
}

void AbilityManager::CrossBomb(Board& cell) {
    PlaySound("bomb2");
    Shake(kCrossBombShake);
    // The centre needs its own hit, as the rays of the two line abilities start at its neighbours.
    Strike(cell);
    Ability_LineX(cell, ColorType::None);
    Ability_LineY(cell, ColorType::None);
}

void AbilityManager::ColorThunder(Board& cell) {
    // An empty cell or a piece without a real colour ends the call with no effect and no sound.
    if (cell.m_Item && IsRealColor(cell.m_Item->m_Color)) {
        Run(Co_ColorThunder(cell, cell.m_Item->m_Color));
        MatchManager::Instance().ResumeMatching();
    }
}

Routine AbilityManager::Co_ColorThunder(Ref<Board> cell, ColorType color) {
    Effects().CashItemEffect(cell->GetBoardPos());
    const Ref<Item> rainbow = cell->CreateItem(ItemType::Rainbow, ColorType::None);
    rainbow.As<RainbowItem>()->SetCharged(true);
    PlaySound("combine");
    Lift(rainbow->GetNode(), kThunderLift);
    TweenScale(rainbow->GetNode(), kThunderScale, kThunderGrowSeconds).Play();
    // Growth takes 0.3 of these 0.5 seconds, so the rainbow stays at full size for 0.2.
    co_await Seconds(kThunderChargeSeconds);

    PlaySound("WaterSplash");
    const Action crackle = [] { PlaySound("lightning", kLightningVolume); };
    // The rainbow was made without a colour, so the colour match passes it over and it must be
    // destroyed here, once it has shrunk.
    co_await Co_StrikeColor(cell, rainbow, color, crackle);
    rainbow->Destroy();
}

} // namespace vessimor
