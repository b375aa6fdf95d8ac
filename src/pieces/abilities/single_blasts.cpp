/*
 * Holds the blasts of single pieces, which the combined ones build on, along with two bonus blasts
 * and a cheat. Lines and crosses send out their rays within the call, while bombs and rainbows run
 * as coroutines that wind up first and call `complete` at a set point. Co_StrikeColor is the
 * shared colour strike: it walks the board, schedules a delayed hit on each match and sends a
 * spark to it, so the sounds, sparks and hits depend on the same few delays.
 */
#include "pieces/abilities/ability_manager.h"

#include "core/object_pool.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/effects/line_effect.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/rainbow_effect.h"

namespace vessimor {
namespace {

// The bomb winds up for two beats.
constexpr float kBombBeat = 0.3F;
constexpr float kBombFlashSeconds = 0.5F;
constexpr float kBombRingSeconds = 0.08F;
constexpr float kBombShake = 0.05F;

constexpr float kRaisedScale = 2.5F;
constexpr float kRainbowLift = 3;
constexpr float kRainbowRiseSeconds = 0.5F;
constexpr float kStrikeGap = 0.05F;
constexpr float kSparkSeconds = 1;
// Half a second longer than the spark's flight, so the bolt is lit for a while before the piece
// bursts.
constexpr float kStrikeDelay = 1.5F;
constexpr float kRainbowShrinkSeconds = 0.3F;

constexpr float kBonusCrossDelay = 0.11F;
constexpr float kBonusBombShake = 0.03F;
constexpr float kBonusBombVolume = 0.05F;

constexpr float kCheatRingSeconds = 0.1F;

// Both forms last 0.6 seconds, the two beats that Co_Ability_Bomb waits: six pulses of 0.1 for a
// butterfly, or four twists of 0.1 and then 0.05 + 0.15 for other pieces. A change to one side
// needs the same change to the other.
void WindUp(Item& piece) {
    constexpr float kTwitchSeconds = 0.1F;
    constexpr float kTwitchDegrees = 16;
    Node& node = piece.GetNode();
    Sequence windUp(piece);
    if (piece.m_ItemType == ItemType::Butterfly) {
        for (const float scale : {0.9F, 1.1F, 0.9F, 1.1F, 0.9F, 1.1F}) {
            windUp.Append(TweenScale(node, scale, kTwitchSeconds));
        }
    } else {
        for (const float degrees : {kTwitchDegrees, 0.0F, kTwitchDegrees, 0.0F}) {
            windUp.Append(TweenRotate(node, degrees, kTwitchSeconds));
        }
        windUp.Append(TweenScale(node, 0.8F, 0.05F)).Append(TweenScale(node, 1.5F, 0.15F));
    }
    windUp.Play();
}

// The bolt from the piece struck before lights up when the spark arrives.
void SendSpark(Board& target, const Item& source, Node& previous) {
    const Ref<RainbowEffect> bolt = Effects().GetLightningEffect();
    bolt->SetInfo2(previous, target.GetNode());
    // Kept dark while the spark is on its way.
    bolt->TurnOnOffEff(false);

    Node& spark = Effects().RainbowEffect().GetNode();
    spark.SetPosition(source.Position());
    Sequence(AbilityManager::Instance())
        .Append(TweenMove(spark, Nearer(target.m_Item->Position(), kRainbowLift), kSparkSeconds))
        .OnComplete([bolt, arrived = Ref(&spark)] {
            PlaySound("Pop");
            // Checked because a second passes before this runs, and either object may be gone by
            // then.
            if (arrived && bolt) {
                Pool().Restore(*arrived);
                bolt->TurnOnOffEff(true);
            }
        })
        .Play();
}

} // namespace

void AbilityManager::Sweep(Board& cell, SQR_DIR along, SQR_DIR across, ItemType type) {
    PlaySound("line");
    // The cells on either side of the centre are only shaken. The hits go along the line.
    for (const Board* beside : {cell.Neighbour(across), cell.Neighbour(Opposite(across))}) {
        if (beside != nullptr) {
            beside->ItemShake(cell.GetBoardPos());
        }
    }
    for (const SQR_DIR dir : {along, Opposite(along)}) {
        // The rays start at the neighbours, so the centre cell gets no hit from here and its
        // caller must deal with it.
        Shot_Dir(cell.Neighbour(dir), dir, cell.IsJamBoard(), type);
    }
}

void AbilityManager::Ability_LineX(Board& cell, ColorType color) {
    Effects().GetLineEffect().LineXEffect(cell.GetBoardPos(), color);
    Sweep(cell, SQR_DIR::LEFT, SQR_DIR::TOP, ItemType::Line_X);
}

void AbilityManager::Ability_LineY(Board& cell, ColorType color) {
    Effects().GetLineEffect().LineYEffect(cell.GetBoardPos(), color);
    Sweep(cell, SQR_DIR::TOP, SQR_DIR::LEFT, ItemType::Line_Y);
}

void AbilityManager::Ability_Cross(Board& cell, ColorType color) {
    Effects().GetLineEffect().LineCEffect(cell.GetBoardPos(), color, false);
    PlaySound("line");
    for (const SQR_DIR dir : kDiagonals) {
        Shot_Dir(cell.Neighbour(dir), dir, cell.IsJamBoard(), ItemType::Line_C);
    }
}

void AbilityManager::Ability_LinePiece(Board& cell, ColorType color, ItemType type) {
    switch (type) {
    case ItemType::Line_X: Ability_LineX(cell, color); break;
    case ItemType::Line_Y: Ability_LineY(cell, color); break;
    case ItemType::Line_C: Ability_Cross(cell, color); break;
    // None and types that are not lines do nothing, which Co_Ability_Butterfly counts on when
    // nothing is carried.
    default: break;
    }
}

// The piece is passed apart from the cell because it need not be the one on it: for a bomb brought
// by a butterfly, the butterfly winds up over the target.
void AbilityManager::Ability_Bomb(Board& cell, Item& piece, Action complete) {
    Run(Co_Ability_Bomb(cell, piece, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Bomb(Ref<Board> cell, Ref<Item> piece, Action complete) {
    // Copied before the waits, as it is needed a beat later.
    const ColorType color = piece->m_Color;
    Effects().SignEffect(piece->Picture(), 1, kBombFlashSeconds);
    WindUp(*piece);
    co_await Seconds(kBombBeat);
    Effects().BombEffect(cell->GetBoardPos(), color);
    co_await Seconds(kBombBeat);

    // Runs before the rings and may destroy the piece, so the piece must not be used after this.
    complete();
    Shake(kBombShake);
    PlaySound("bomb", 0.5F);
    co_await Co_HitRings(cell, 1, kBombRingSeconds, ItemType::Bomb);
    // Ring 2 is just shaken. Only ring 1 is hit.
    ShakeRing(*cell, 2);
}

void AbilityManager::Ability_Rainbow(Board& cell, Action complete) {
    // With no partner to give a colour, one is drawn from those in play.
    Run(Co_Ability_RainBowColorBrust(cell, PickOne(MatchManager::Instance().m_AppearColor), std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainBowColorBrust(Ref<Board> cell, ColorType color, Action complete) {
    const Ref<Item> rainbow = cell->m_Item;
    PlaySound("WaterSplash");
    rainbow->GetNode().SetPosition(Nearer(rainbow->Position(), kRainbowLift));
    TweenScale(rainbow->GetNode(), kRaisedScale, kRainbowRiseSeconds).Play();
    // The rise is waited out in two halves so that the lightning is heard midway, at 0.25 seconds.
    co_await Seconds(kRainbowRiseSeconds / 2);
    PlaySound("lightning", 0.5F);
    co_await Seconds(kRainbowRiseSeconds / 2);
    co_await Co_StrikeColor(cell, rainbow, color, nullptr);
    // By now the rainbow has shrunk to nothing, so `complete` can remove it unseen.
    complete();
}

Routine AbilityManager::Co_StrikeColor(Ref<Board> origin, Ref<Item> source, ColorType color, Action onStrike) {
    // Bolts form a chain while sparks all leave from the source. With matches A, B and C the bolts
    // run source to A, A to B and B to C.
    Ref<Node> previous = source->GetNode();
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        // Cells that are already bursting are passed over, so none is struck twice.
        if (!cell->m_Item || cell->m_Item->m_Color != color || cell->m_ItemBrusting) {
            continue;
        }
        // May be empty: the rainbow passes nullptr, and ColorThunder a sound.
        if (onStrike) {
            onStrike();
        }
        // The delay keeps the piece in place for SendSpark, which needs it right after this.
        cell->Brust({.delay = kStrikeDelay});
        SendSpark(*cell, *source, *previous);
        if (origin->IsJamBoard()) {
            cell->JamPanelCreate(kStrikeDelay);
        }
        previous = cell->GetNode();
        co_await Seconds(kStrikeGap);
    }
    // Lets the last spark arrive. With ten matches the last one is struck at 0.45 seconds and its
    // spark lands at 1.45, while this wait ends at 1.5. The routine returns at 1.8, before the
    // last hit at 1.95.
    co_await Seconds(kSparkSeconds);
    TweenScale(source->GetNode(), 0, kRainbowShrinkSeconds).Play();
    co_await Seconds(kRainbowShrinkSeconds);
}

void AbilityManager::Ability_BonusCross(Board& cell) {
    Effects().GetLineEffect().LineCEffect(cell.GetBoardPos(), ColorType::None, true);
    PlaySound("line");
    for (const SQR_DIR dir : kDiagonals) {
        if (Board* corner = cell.Neighbour(dir)) {
            // One hit on each diagonal neighbour, not a ray as in Ability_Cross. Corners beyond
            // the edge are null and left out.
            corner->Brust({.rangebrust = true, .delay = kBonusCrossDelay, .type = ItemType::BonusCross});
        }
    }
}

void AbilityManager::Ability_BonusBomb(Board& cell, Action complete) {
    Run(Co_Ability_BonusBomb(cell, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BonusBomb(Ref<Board> cell, Action complete) {
    Effects().BonusBombEffect(cell->GetBoardPos());
    co_await Seconds(kBombBeat);
    Shake(kBonusBombShake);
    PlaySound("bomb", kBonusBombVolume);
    for (const SQR_DIR dir : kSides) {
        // Just the four side neighbours are hit, and those beyond the edge are null.
        if (Board* side = cell->Neighbour(dir)) {
            side->Brust({.rangebrust = true, .type = ItemType::BonusBomb});
        }
    }
    complete();
}

void AbilityManager::Ability_Cheat() {
    Run(Co_Ability_Cheat(Pair::Swapped()));
}

Routine AbilityManager::Co_Ability_Cheat(Pair pair) {
    MatchManager::Instance().SpecialEffect = true;
    MatchManager::Instance().ResumeMatching();
    Node& piece = pair.a->m_Item->GetNode();
    piece.SetPosition(Nearer(piece.Position(), 1));
    TweenScale(piece, kRaisedScale, kBombBeat).Play();
    co_await Seconds(kBombBeat);
    // The piece goes only after it has grown for a beat. Its node is not used from here on.
    pair.Consume();
    // Enough rings to cross the full width of the board from any column.
    co_await Co_HitRings(pair.b, MatchDefine::MaxX - 1, kCheatRingSeconds);
    MatchManager::Instance().SpecialEffect = false;
}

} // namespace vessimor
