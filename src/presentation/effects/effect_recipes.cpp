/*
 * Builds the table of particle effects, each a name with a stack of layers and, where needed, a
 * sheet of frames and a throttle. The helpers at the top spell out sprite names and sort them into
 * groups, and five functions, one for each topic, mix the layers. A layer made with kFromSheet
 * names no sprites and takes those of the group being played, while the other layers keep their
 * own. EffectRecipes joins the topics into one list on the first call and hands out that same list
 * from then on. The names are what EffectManager asks for, so the two must be changed together.
 */
#include "presentation/effects/effect_recipes.h"

#include "presentation/effects/effect_colors.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

using namespace fx;

constexpr Color kGold = Rgb(0xFFC83C);
constexpr Color kFire = Rgb(0xFF7A1C);
constexpr Color kWarm = Rgb(0xFFF0C0);
constexpr Color kSoftWhite = Rgb(0xFFFFFF, 0.6F);
constexpr Color kSky = Rgb(0x6CC8FF);
constexpr Color kPink = Rgb(0xFF7AB8);
constexpr Color kViolet = Rgb(0xB478FF);
constexpr Color kLime = Rgb(0x9AF05C);
constexpr Color kMint = Rgb(0x62E2C4);
constexpr Color kFlour = Rgb(0xFFF6E0);
constexpr Color kSmoke = Rgb(0xF4E8FF);
constexpr Color kSoot = Rgb(0xA090CC);

// Shapes numbers its names from 1 up to this, and the wafer sheet uses it as its group size, so
// the atlas needs this many drawings of each kind of fragment.
constexpr int kShapes = 3;
// Slot 0 with a cap of 18 instead of the default 10. Both piece recipes use it, so they are
// counted together. The recipes take slots 0 to 17, which fills the 18 of
// EffectManager::ParticleOnOffCount. A further slot needs a larger count there, because the slots
// are read with at(), which throws when out of range.
constexpr EffectThrottle kPieceThrottle{0, 18};

// Stands for the frames of the group being played.
const SpriteNames kFromSheet;

// Every shape in which those kinds of fragment are drawn.
SpriteNames Shapes(const SpriteNames& kinds) {
    // The shapes of one kind stay next to each other, as in crumb_rye_1, crumb_rye_2, crumb_rye_3,
    // before the next kind begins. Sheets rely on this, since a group is a run of neighbouring
    // frames.
    SpriteNames names;
    for (const std::string& kind : kinds) {
        for (int shape = 1; shape <= kShapes; ++shape) {
            names.push_back(fmt::format("{}_{}", kind, shape));
        }
    }
    return names;
}

SpriteNames InEveryColor(std::string_view stem) {
    // The names follow the order of kEffectColors. EffectManager picks a group as the colour's
    // number minus one, so the first entry there has to belong to the ColorType with value 1, and
    // so on.
    SpriteNames names;
    for (const EffectColors& colors : kEffectColors) {
        names.push_back(fmt::format("{}_{}", stem, colors.name));
    }
    return names;
}

EffectSheet ByColor(SpriteNames frames) {
    EffectSheet sheet{.frames = std::move(frames)};
    // The size is read from the sheet because `frames` has been moved from. The division drops a
    // remainder, so there must be equally many frames for each colour: three shard shapes give
    // groups of 3, a single drop gives groups of 1.
    sheet.groupSize = static_cast<int>(sheet.frames.size() / kEffectColors.size());
    for (const EffectColors& colors : kEffectColors) {
        sheet.tints.push_back(colors.shine);
    }
    return sheet;
}

EffectSheet JewelShards() {
    // Colours are listed first and shapes added after, which keeps the shapes of one colour
    // together as one group. The other way round would mix colours within a group.
    return ByColor(Shapes(InEveryColor("shard")));
}

std::vector<EffectRecipe> PieceRecipes() {
    EffectLayer swoosh = Whirl("swoosh", kWhite, 1.5F, 0.28F, 0);
    // Whirl gives a random starting angle. Cleared here, and with a spin of 0, the swoosh keeps
    // one fixed angle on its node.
    swoosh.emitter.rotation = 0;
    // Fields are given by position, so an empty sheet `{}` has to stand before a throttle such as
    // `{16}`. PF_TimeBombEffect2 has tinted layers but no sheet, so its colour cannot come from a
    // group's tint and has to be handed over when it is played.
    return {
        {"PF_DefaultPiece",
         {Flash(kWhite, 1.4F).Tinted(), Ring(kWhite, 1.15F, 0.3F).Tinted(), Debris(kFromSheet, 7, 0.33F),
          Flash(kWhite, 0.8F, 0.14F), Sparkles(kWarm, 3, 0.5F)},
         JewelShards(),
         kPieceThrottle},
        {"PF_JellybearPiece",
         {Stamp("splat", kWhite, 1, 0.3F).Tinted(), Drops(kFromSheet, 10), Sparkles(kWhite, 3, 0.5F)},
         ByColor(InEveryColor("drop")),
         kPieceThrottle},
        {"PF_SwitchEffect", {Ring(kSoftWhite, 0.95F, 0.28F), Sparkles(kWarm, 2, 0.4F, 0.2F)}},
        {"PF_SwitchEffect1", {swoosh}},
        {"PF_ItemChangeEffect",
         {Whirl("rays", kGold, 2.1F, 0.5F, 90), ClosingRing(kWarm, 1.6F, 0.18F), Flash(kWhite, 1.2F, 0.3F),
          Ring(kGold, 1.4F).After(0.15F), Sparkles(kGold, 8, 0.7F)}},
        {"PF_BigBrustEffect",
         {Puffs(kSoot, 7, 0.6F, 0.6F), Debris(Shapes({"crumb_stone"}), 6), Ring(kViolet, 1.9F), Flash(kWhite, 1.3F)}},
        {"PF_BlockEffect", {ClosingRing(kWarm, 1, 0.2F), Puffs(kFlour, 4, 0.3F, 0.28F), Sparkles(kGold, 3, 0.35F)}},
        {"PF_MysteryEffect",
         {Whirl("rays", kWhite, 1.9F, 0.5F, -120).Tinted(), Puffs(kWhite, 6, 0.4F),
          Flutter(kFromSheet, 10, 0.8F, 0.17F), Debris({"star"}, 3, 0.24F)},
         ByColor(InEveryColor("confetti")),
         {11}},
        {"PF_SpiralEffect",
         {Whirl("swirl", kViolet, 1.4F, 0.4F, -700), Debris(Shapes({"crumb_steel"}), 6, 0.2F), Flash(kSoftWhite, 0.9F)},
         {},
         {16}},
        {"PF_DonutEffect",
         {Ring(kPink, 1.2F), Debris(Shapes({"crumb_bread", "crumb_sponge"}), 7),
          Flutter(InEveryColor("confetti"), 10, 0.65F, 0.1F)},
         {},
         {17}},
        {"PF_TimeBombEffect",
         {Puffs(kSmoke, 6, 0.5F), Debris(kFromSheet, 6), Debris({"gear"}, 3, 0.26F, 1.2F)},
         JewelShards()},
        {"PF_TimeBombEffect2", {Flash(kWhite, 1.8F).Tinted(), Ring(kWhite, 1.7F).Tinted(), Streaks(kWarm, 8, 0.8F)}},
    };
}

std::vector<EffectRecipe> BlastRecipes() {
    const SpriteNames confetti = InEveryColor("confetti");
    // Over spreads the sparkles of PF_BombBigEffect2: one at once, then 69 / 1.2 = 57.5 a second.
    // The layers of PF_RainbowEffect are all trailing and loop, so that effect does not end by
    // itself and lasts until its copy is given back.
    return {
        {"PF_BombEffect",
         {Flash(kWhite, 4.2F, 0.45F).Tinted(), Puffs(Rgb(0xFFE4B8), 12, 1.1F, 0.8F).After(0.05F),
          Stamp("blast", kWhite, 2.7F, 0.3F), Ring(kWhite, 3.8F, 0.45F).Tinted(), Streaks(kGold, 14, 1.7F),
          Sparkles(kWhite, 12, 1.5F, 0.4F).Tinted()}},
        {"PF_BonusBombEffect",
         {Flash(kGold, 2.8F, 0.35F), Stamp("blast", kWhite, 1.7F, 0.25F), Ring(kGold, 2.6F),
          Debris({"star"}, 7, 0.3F, 1.4F), Sparkles(kGold, 8, 1.1F)}},
        {"PF_BombBigEffect",
         {Flash(kFire, 7.5F, 0.6F), Puffs(kSmoke, 20, 2, 1.2F).After(0.08F), Puffs(kGold, 12, 1.4F, 1.1F),
          Stamp("blast", kWhite, 4.6F, 0.36F), Ring(kWarm, 7, 0.55F), Ring(kFire, 5.4F, 0.5F).After(0.12F),
          Streaks(kGold, 22, 3), Debris({"star"}, 12, 0.34F, 2.2F)}},
        // Six layers, because the flash that follows them is known as the seventh child.
        {"PF_BombBigEffect2",
         {Whirl("rays", kWarm, 11, 1.5F, 50), Ring(kPink, 13, 1.2F).After(0.45F), Ring(kSky, 13, 1.2F).After(0.62F),
          Ring(kGold, 13, 1.2F).After(0.8F), Flutter(confetti, 70, 3.6F, 0.24F).After(0.45F),
          Sparkles(kWarm, 70, 3.6F, 0.55F).Over(1.2F)}},
        {"PF_RainBowX2Effect",
         {Whirl("swirl", kViolet, 4, 0.7F, 400), Ring(kPink, 4.5F, 0.6F), Ring(kSky, 4.5F, 0.6F).After(0.12F),
          Flutter(confetti, 24, 1.8F), Flash(kWhite, 2.5F)}},
        {"PF_BigShotEffect", {Flash(kGold, 3.4F), Ring(kWarm, 3.4F), Streaks(kWarm, 16, 2)}},
        {"PF_CashItemEffect",
         {Flash(kSky, 3, 0.6F), Whirl("rays", kSky, 3, 0.7F, 160), Ring(kWhite, 2.4F),
          Streaks(kWarm, 20, 1.2F, "zap").Over(0.5F), Sparkles(kSky, 10, 1.1F)}},
        {"PF_HammerEffect",
         {Puffs(kFlour, 8, 0.75F, 0.5F), Stamp("blast", kWhite, 1.5F, 0.22F), Ring(kWhite, 2.1F, 0.3F),
          Streaks(kWarm, 10, 1.1F), Debris({"star"}, 5, 0.32F, 1.3F)}},
        {"PF_ButterflyEffect", {Whirl("swirl", kPink, 1.2F, 0.35F, 500), Sparkles(kPink, 8, 0.6F)}},
        {"PF_GasEffect", {Sparkles(kViolet, 30, 0.4F).Over(1.5F)}},
        {"PF_GasEffect2",
         {Flash(kPink, 1.8F), Ring(kWarm, 1.6F), Flutter({"leaf_rose"}, 9, 0.8F), Sparkles(kGold, 8, 0.8F)}},
        {"PF_LightningEffect2", {Flash(kSky, 1.3F), Streaks(kWhite, 5, 0.55F, "zap"), Sparkles(kSky, 3, 0.5F)}},
        {"PF_RainbowEffect",
         {Halo(Rgb(0xB478FF, 0.6F), 0.62F), Halo(Rgb(0xFFFFFF, 0.4F), 0.28F), Sparkles(kWarm, 1, 0.2F).Trailing(16)}},
    };
}

std::vector<EffectRecipe> BakeryRecipes() {
    // Nine frames in groups of three, so index 0 plays vanilla, 1 caramel and 2 cocoa, and each
    // crumb takes any of the three shapes in its group.
    const EffectSheet wafers{Shapes({"wafer_vanilla", "wafer_caramel", "wafer_cocoa"}), kShapes};
    // Each group is a single frame, and the tints match the frames by position: index 1 throws
    // mint drops over a mint splat. A new flavour needs an entry in both lists.
    const EffectSheet scoops{{"drop_strawberry", "drop_mint", "drop_cocoa"}, 1, true, {kPink, kMint, Rgb(0xA86A40)}};
    const SpriteNames candy{"candy_18", "candy_32"};
    const SpriteNames sponge = Shapes({"crumb_sponge"});
    // Recipes with the same slot share one count: the three PF_IceCreamEffect recipes use slot 6
    // and both cake effects slot 7, so a rush of one also thins out the others. In
    // PF_CrackerEffect only the second Debris layer follows the colour, as the first names its own
    // crumbs.
    return {
        {"PF_WaferEffect", {Puffs(kFlour, 4, 0.4F, 0.3F), Debris(kFromSheet, 7, 0.3F, 0.85F)}, wafers, {1}},
        {"PF_WaferEffect1", {Debris(kFromSheet, 4, 0.2F, 0.7F)}, wafers},
        {"PF_WaferEffect2", {Ring(kWarm, 1.2F), Debris(kFromSheet, 10, 0.3F)}, wafers},
        {"PF_BreadEffect", {Puffs(kFlour, 3, 0.4F, 0.3F), Debris(Shapes({"crumb_rye"}), 7, 0.22F)}, {}, {2}},
        {"PF_BreadEffect2", {Puffs(kFlour, 4, 0.4F, 0.3F), Debris(Shapes({"crumb_rye", "crumb_bread"}), 7, 0.23F)}},
        {"PF_BreadEffect3", {Puffs(kFlour, 4, 0.45F, 0.34F), Debris(Shapes({"crumb_bread"}), 8, 0.24F)}},
        {"PF_BreadEffect4", {Puffs(kFlour, 7, 0.5F), Ring(kWarm, 1.3F), Debris(Shapes({"crumb_toast"}), 10, 0.29F)}},
        {"PF_LollyCageEffect", {Flash(kPink, 1), Debris(candy, 4, 0.32F), Sparkles(kWhite, 3, 0.4F)}, {}, {3}},
        {"PF_LollyCageEffect2", {Ring(kPink, 1.4F), Debris(candy, 9, 0.38F, 1.1F), Sparkles(kPink, 5, 0.6F)}, {}, {4}},
        {"PF_IceCreamEffect",
         {Stamp("splat", kWhite, 1, 0.32F).Tinted(), Drops(kFromSheet, 8), Drops({"drop_cream"}, 4, 0.2F)},
         scoops,
         {6}},
        {"PF_IceCreamEffect2", {Drops(kFromSheet, 6, 0.2F, 0.8F)}, scoops, {6}},
        {"PF_IceCreamEffect3", {Puffs(kWhite, 5, 0.45F).Tinted(), Drops(kFromSheet, 12, 0.26F, 1.2F)}, scoops, {6}},
        {"PF_IceCreamCreaterEffect", {Puffs(kWhite, 5, 0.4F, 0.34F), Sparkles(kSky, 4, 0.5F)}, {}, {8}},
        {"PF_IceCreamCreaterEffect2",
         {Whirl("swirl", kPink, 1.2F, 0.4F, 420), Drops({"drop_strawberry", "drop_cream"}, 7, 0.18F, 0.7F),
          Sparkles(kWhite, 4, 0.5F)}},
        {"PF_CakeEffect", {Puffs(kFlour, 4, 0.4F), Debris(sponge, 8)}, {}, {7}},
        {"PF_CakeEffect2",
         {Flash(kFire, 1.3F), Debris(sponge, 5, 0.2F), Drops({"drop_cream"}, 4, 0.2F), Sparkles(kGold, 6, 0.55F)},
         {},
         {7}},
        {"PF_CakeBurstParticles",
         {Ring(kPink, 7, 0.6F), Debris(sponge, 18, 0.4F, 2.2F),
          Drops({"drop_cream", "drop_strawberry"}, 20, 0.4F, 2.3F), Flutter(InEveryColor("confetti"), 40, 2.8F),
          Flash(kWarm, 4)}},
        {"PF_JamEffect", {Stamp("splat", Rgb(0xE82860), 0.95F, 0.35F), Drops({"drop_jam"}, 7, 0.2F, 0.75F)}, {}, {9}},
        {"PF_CrackerEffect",
         {Ring(kWhite, 1.3F).Tinted(), Debris(Shapes({"crumb_bread"}), 7, 0.24F), Debris(kFromSheet, 4, 0.24F)},
         JewelShards(),
         {10}},
    };
}

std::vector<EffectRecipe> ObstacleRecipes() {
    const SpriteNames leaves{"leaf_leaf", "leaf_lime"};
    const SpriteNames glass = Shapes({"splinter_glass"});
    // PF_BottleShine has tinted layers and no sheet, so its colour comes with the call. Its 12
    // sparkles are spread over 0.7 seconds, inside the 0.9 that the flash and rays last.
    return {
        {"PF_IceCageEffect",
         {Flash(kSky, 1.3F), Puffs(Rgb(0xE0F6FF), 4, 0.4F, 0.34F), Debris(Shapes({"splinter_ice"}), 9, 0.26F),
          Sparkles(kSky, 5, 0.55F)},
         {},
         {5}},
        {"PF_S_TreeEffect", {Flutter(leaves, 7, 0.6F), Debris({"plank"}, 3, 0.26F)}, {}, {12}},
        {"PF_S_TreeEffect1",
         {Whirl("rays", kGold, 1.8F, 0.45F, 90), Debris({"plank"}, 4, 0.3F), Debris({"coin"}, 6, 0.26F, 1.2F),
          Sparkles(kGold, 5, 0.6F)},
         {},
         {13}},
        {"PF_JewelTreeEffect", {Flash(kLime, 1.6F), Flutter(leaves, 9, 0.9F), Sparkles(kGold, 8, 0.8F)}, {}, {14}},
        {"PF_SteleHideEffect",
         {Puffs(Rgb(0xFFE8B0), 6, 0.45F), Debris(Shapes({"crumb_sand", "crumb_stone"}), 7, 0.22F, 0.85F)},
         {},
         {15}},
        {"PF_MagicColorEffect",
         {Whirl("swirl", kMint, 1.3F, 0.45F, 520), Ring(kViolet, 1.2F),
          Flutter(InEveryColor("confetti"), 6, 0.5F, 0.12F), Sparkles(kWhite, 4, 0.5F)}},
        {"PF_CrowEffect",
         {Puffs(kFlour, 3, 0.35F, 0.3F), Flutter(leaves, 10, 0.7F), Flutter({"leaf_rose"}, 3, 0.6F, 0.16F)}},
        {"PF_BottleEffect", {Flash(kGold, 0.9F), Debris({"lock"}, 1, 0.3F), Sparkles(kGold, 4, 0.45F)}},
        {"PF_BottleEffect1",
         {Ring(kSky, 1.3F), Debris(glass, 8, 0.24F), Debris({"lock"}, 1, 0.3F), Sparkles(kWhite, 4, 0.55F)}},
        {"PF_BottleEffect2", {Streaks(kWarm, 6, 0.55F), Debris(glass, 4, 0.18F), Debris({"lock"}, 1, 0.3F)}},
        {"PF_BottleShine",
         {Flash(kWhite, 1.3F, 0.9F).Tinted(), Whirl("rays", kWhite, 1.6F, 0.9F, 140).Tinted(),
          Sparkles(kWhite, 12, 0.45F).Over(0.7F)}},
    };
}

std::vector<EffectRecipe> CreatureRecipes() {
    const SpriteNames water{"drop_water"};
    // Trailing replaces the count of 1 given to Sparkles, so the rates 40 and 30 decide how dense
    // the trails are. PF_JellymonEffect names the drops of every colour itself and has no sheet,
    // so one burst mixes them all.
    return {
        {"PF_FishEffect1", {Ring(kSky, 1.4F), Drops(water, 12), Bubbles(6, 0.45F)}},
        {"PF_FishEffect2", {Debris({"net"}, 5, 0.28F, 0.85F), Drops(water, 5, 0.18F), Bubbles(3, 0.35F)}},
        {"PF_FishEffect3", {Debris({"plank"}, 6, 0.34F), Drops(water, 4, 0.18F)}},
        {"PF_FishMoveEffect", {Ring(Rgb(0x6CC8FF, 0.7F), 1.1F, 0.5F), Bubbles(8, 0.35F).Over(0.3F)}},
        {"PF_SmokeEffect",
         {Ring(kSoftWhite, 3.4F, 0.45F), Puffs(kSmoke, 18, 1.25F, 0.75F), Debris({"star"}, 5, 0.28F, 1.4F)}},
        {"PF_JellymonEffect",
         {Flash(kPink, 2.6F), Drops(InEveryColor("drop"), 22, 0.32F, 1.6F), Sparkles(kWarm, 8, 1.2F)}},
        {"PF_LizardLoadEffect", {Halo(Rgb(0x9AF05C, 0.35F), 0.7F), Sparkles(kGold, 1, 0.25F).Trailing(40)}},
        {"PF_OwlEffect", {Halo(Rgb(0x6CC8FF, 0.3F), 0.8F), Sparkles(kSky, 1, 0.3F).Trailing(30)}},
    };
}

} // namespace

const std::vector<EffectRecipe>& EffectRecipes() {
    // Built once, on the first call, and not changed afterwards, so references to single recipes
    // stay valid until the program ends.
    static const std::vector<EffectRecipe> recipes = [] {
        std::vector<EffectRecipe> all;
        for (const auto& topic :
             {PieceRecipes(), BlastRecipes(), BakeryRecipes(), ObstacleRecipes(), CreatureRecipes()}) {
            // The topics sit in an initializer list, whose elements are constant, so the recipes
            // are copied rather than moved.
            all.insert(all.end(), topic.begin(), topic.end());
        }
        return all;
    }();
    return recipes;
}

} // namespace vessimor
