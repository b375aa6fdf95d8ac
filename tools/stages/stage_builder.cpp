/*
 * Builds a playable Stage from a Design and its Tuning, in steps that depend on one another. The
 * board comes first, since goals, colours and spawn rules are read from it. Extra layers go on
 * before the goals are counted, and the goals are in place before the colours and spawn rules that
 * look at them. Each step reports a mistake by throwing, and BuildStage adds the stage's number
 * and title. Options are looked up by name as they are needed, so their names are checked ahead of
 * everything else.
 */
#include "stages/stage_builder.h"

#include "core/kinds.h"
#include "platform/strings.h"
#include "stages/board_builder.h"
#include "stages/stage_survey.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace vessimor {
namespace {

// The fields of one kind's spawn rule. A stage that needs the kind and gives no rule of its own has the usual one.
struct SpawnKind {
    // The option with which a heading gives its own rule, as in "food=3/2/1".
    std::string_view option;
    std::string_view creator; // How the names of its creators spell it.
    // The goal or board content that calls for this kind. Where it is empty, only an option or a
    // creator brings the kind in, except for food, which IsNeeded decides by the stage's flag.
    std::optional<MissionKind> neededFor;
    std::string_view usual; // "most on the board/moves between spawns/pieces in a spawn"
    // Pointers to members, so the table names fields without a stage and one loop in SetSpawnRules
    // can fill them for any kind.
    SpawnLine Stage::*line;
    int Stage::*most;
    int Stage::*interval;
    int Stage::*count;
};

// The second column is searched for, letter by letter, in the "creator" option, so it must be
// spelled as the names there are. "8/1/2" stands for at most 8 on the board, 1 move between spawns
// and 2 pieces in a spawn.
constexpr SpawnKind kSpawnKinds[] = {
    {"food",
     "Food",
     {},
     "2/2/1",
     &Stage::foodSpawnLine,
     &Stage::food_MaxExist,
     &Stage::food_Interval,
     &Stage::food_SpawnCnt},
    {"spiral", "Sprial", MissionKind::Spiral, "8/1/2", &Stage::SpiralSpawnLine, &Stage::Spiral_MaxExist,
     &Stage::Spiral_Interval, &Stage::Spiral_SpawnCnt},
    {"donut", "Donut", MissionKind::Donut, "8/1/2", &Stage::DonutSpawnLine, &Stage::Donut_MaxExist,
     &Stage::Donut_Interval, &Stage::Donut_SpawnCnt},
    {"bomb",
     "TimeBomb",
     {},
     "2/4/1",
     &Stage::TimeBombSpawnLine,
     &Stage::TimeBomb_MaxExist,
     &Stage::TimeBomb_Interval,
     &Stage::TimeBomb_SpawnCnt},
    {"mystery",
     "Mystery",
     {},
     "4/2/1",
     &Stage::MysterySpawnLine,
     &Stage::Mystery_MaxExist,
     &Stage::Mystery_Interval,
     &Stage::Mystery_SpawnCnt},
    {"chameleon",
     "Chameleon",
     {},
     "5/1/1",
     &Stage::ChameleonSpawnLine,
     &Stage::Chameleon_MaxExist,
     &Stage::Chameleon_Interval,
     &Stage::Chameleon_SpawnCnt},
    {"key", "Key", MissionKind::Bottle, "3/2/1", &Stage::KeySpawnLine, &Stage::Key_MaxExist, &Stage::Key_Interval,
     &Stage::Key_SpawnCnt},
    {"foot", "Foot", MissionKind::Lizard, "4/1/1", &Stage::FootSpawnLine, &Stage::Foot_MaxExist, &Stage::Foot_Interval,
     &Stage::Foot_SpawnCnt},
};

// Most on the board and moves between spawns; bears have no third number.
constexpr std::string_view kUsualBears = "3/1";
// The accepted options that are not spawn rules. A new option has to be listed here, or
// CheckOptionNames refuses it.
constexpr std::string_view kOtherOptions[] = {"belt", "road",  "warp",  "fall",  "creator", "bear",
                                              "fuse", "boxes", "trees", "fruit", "cream",   "lanes"};

// Neighbours in this order are easy to tell apart, so a stage takes a run of them.
constexpr std::array kColorOrder = {ColorType::RED,    ColorType::BLUE,  ColorType::YELLOW,
                                    ColorType::PURPLE, ColorType::GREEN, ColorType::ORANGE};

// The result points into the design's own string, so it is valid only as long as the design. If an
// option is given twice, the first one counts.
std::optional<std::string_view> OptionOf(const Design& design, std::string_view name) {
    const auto found = std::ranges::find(design.options, name, &DesignOption::name);
    return found == design.options.end() ? std::nullopt : std::optional<std::string_view>(found->value);
}

// OptionOf merely finds nothing for a misspelled name, so without this check the option would be
// ignored in silence.
void CheckOptionNames(const Design& design) {
    for (const DesignOption& option : design.options) {
        if (!std::ranges::count(kOtherOptions, option.name) &&
            !std::ranges::count(kSpawnKinds, option.name, &SpawnKind::option)) {
            throw std::runtime_error(fmt::format("there is no option \"{}\"", option.name));
        }
    }
}

void ReadNumbers(std::string_view text, std::initializer_list<int*> fields) {
    const auto numbers = Split(text, '/');
    for (std::size_t i = 0; int* field : fields) {
        // The index moves on only while numbers are left. "3/1" read into three fields fills two
        // of them and throws at the third; the half-filled stage is lost with the exception.
        const std::optional<int> number = i < numbers.size() ? ParseNumber<int>(numbers[i++]) : std::nullopt;
        if (!number) {
            throw std::runtime_error(fmt::format("\"{}\" is not {} numbers", text, fields.size()));
        }
        *field = *number;
    }
}

template <class E>
E ReadName(std::string_view name) {
    const std::optional<E> value = EnumFromName<E>(name);
    if (!value) {
        throw std::runtime_error(fmt::format("there is no \"{}\"", name));
    }
    return *value;
}

void AddLayers(int extra, Stage& stage) {
    for (Pannels& cell : stage.panels) {
        for (PanelData& layer : cell.listinfo) {
            // A defence is not always a thickness: SetColors takes it for a colour in Cracker and
            // Ring. So only kinds whose defence is marked as layers are raised, up to their own
            // limit: 2 with 3 extra and a limit of 4 gives 4.
            if (const PanelKind* kind = FindPanelKind(layer.paneltype); kind->defence == PanelKind::Defence::Layers) {
                layer.defence = std::min(layer.defence + extra, kind->mostDefence);
            }
        }
    }
}

// Larger goals are round numbers.
int ScaledGoal(int count, int percent) {
    // Adding 50 rounds to the nearest whole, and a goal never falls below 1.
    const int scaled = std::max(1, (count * percent + 50) / 100);
    const int unit = scaled >= 5000 ? 500 : scaled >= 30 ? 5 : 1;
    // Rounds to the nearest multiple of the unit. 40 at 90% is 36, and (36 + 2) / 5 * 5 makes it
    // 35.
    return (scaled + unit / 2) / unit * unit;
}

void SetGoals(const Design& design, int percent, Stage& stage) {
    for (MissionInfo goal : design.goals) {
        const std::optional<int> onBoard = CountOnBoard(stage, goal.kind);
        // The count must come from exactly one place, the board or the designer; both at once and
        // neither are mistakes. A board count of 0 passes here, but CheckStage has a rule against
        // it.
        if (onBoard.has_value() == (goal.count > 0)) {
            throw std::runtime_error(fmt::format("{} {} count", EnumName(goal.kind), onBoard ? "takes no" : "needs a"));
        }
        // The percentage applies to written counts only; what the board holds has to match
        // exactly.
        goal.count = onBoard ? *onBoard : ScaledGoal(goal.count, percent);
        if (const auto flag = FamilyFlag(goal.type)) {
            // Must be set before SetSpawnRules, which tests isFoodMission and isBearMission.
            stage.*flag = true;
        }
        stage.missionInfo.push_back(goal);
    }
    // The first goal listed decides the stage's main family.
    stage.missionType = stage.missionInfo.empty() ? MissionType::OrderN : stage.missionInfo[0].type;
}

// The colours that the goals and the drawing name, then as many more as it takes.
void SetColors(int count, int number, Stage& stage) {
    const auto use = [&](int color) {
        // Callers pass any number, and those outside the range of colours are ignored. That lets
        // goal kinds, uncoloured cells and the 0 for a missing layer go through unsorted.
        if (color >= 1 && color <= MatchDefine::MaxColor) {
            stage.appearColor[color - 1] = true;
        }
    };
    for (const MissionInfo& goal : stage.missionInfo) {
        use(static_cast<int>(goal.kind));
    }
    for (const int cell : kAllCells) {
        use(static_cast<int>(stage.colors[cell]));
        for (const PanelType type : {PanelType::Cracker, PanelType::Ring}) {
            const PanelData* layer = FindLayer(stage, cell, type);
            use(layer ? layer->defence : 0);
        }
    }
    // Starts at a place given by the stage number, which must be at least 1. Stage 3 with three
    // colours and none named gets yellow, purple and green. A colour already in use does not raise
    // the count, so the loop goes on to the next. If more than `count` are named, all of them
    // stay.
    for (int i = 0; i < MatchDefine::MaxColor && std::ranges::count(stage.appearColor, true) < count; ++i) {
        use(static_cast<int>(kColorOrder[(number - 1 + i) % MatchDefine::MaxColor]));
    }
}

bool IsNeeded(const SpawnKind& kind, const Stage& stage) {
    if (kind.line == &Stage::foodSpawnLine) {
        return stage.isFoodMission;
    }
    // A kind is wanted when the board holds what it serves or a goal asks for it; a Bottle in
    // either place brings in keys.
    return kind.neededFor && (CountOnBoard(stage, *kind.neededFor).value_or(0) > 0 ||
                              std::ranges::count(stage.missionInfo, *kind.neededFor, &MissionInfo::kind));
}

SpawnLine LanesOf(const Design& design) {
    const std::string_view letters = OptionOf(design, "lanes").value_or("abcdefghi");
    SpawnLine lanes{};
    for (const char letter : letters) {
        // 'a' is the first column, so "aei" opens columns 0, 4 and 8. A letter outside the columns
        // makes at() throw.
        lanes.at(letter - 'a') = true;
    }
    return lanes;
}

// A kind that has a creator comes from there alone.
void SetSpawnRules(const Design& design, Stage& stage) {
    stage.defaultSpawnLine = kOpenSpawnLine;
    for (const SpawnKind& kind : kSpawnKinds) {
        // A plain text search, so a single creator option can name several kinds.
        const bool created = OptionOf(design, "creator").value_or("").find(kind.creator) != std::string_view::npos;
        const std::optional<std::string_view> rule = OptionOf(design, kind.option);
        if (rule || created || IsNeeded(kind, stage)) {
            ReadNumbers(rule.value_or(kind.usual),
                        {&(stage.*kind.most), &(stage.*kind.interval), &(stage.*kind.count)});
            // The three numbers are set even for a kind with a creator; only its lanes stay shut,
            // so that none enters by them.
            stage.*kind.line = created ? SpawnLine{} : LanesOf(design);
        }
    }
    // Bears stand apart from the table because they have neither a spawn line nor a count for each
    // spawn.
    if (stage.isBearMission) {
        ReadNumbers(OptionOf(design, "bear").value_or(kUsualBears), {&stage.Bear_MaxExist, &stage.Bear_Interval});
    }
}

void SetKindSettings(const Design& design, Stage& stage) {
    if (const auto fuse = OptionOf(design, "fuse")) {
        ReadNumbers(*fuse, {&stage.TimeBomb_FirstCount});
    }
    if (const auto cream = OptionOf(design, "cream")) {
        ReadNumbers(*cream, {&stage.IceCream_Interval});
        // One option drives both, so the creator keeps the same pace.
        stage.IceCreamCreator_Interval = stage.IceCream_Interval;
    }
    if (const auto boxes = OptionOf(design, "boxes")) {
        stage.Mystery_SettingType = ReadName<MysterySettingType>(fmt::format("Mystery_{}", *boxes));
    }
    if (const auto trees = OptionOf(design, "trees")) {
        stage.S_Tree_SettingType = ReadName<S_TreeSettingType>(*trees);
    }
    const auto fruit = Split(OptionOf(design, "fruit").value_or("Line_X,Line_Y"), ',');
    for (std::size_t i = 0; i < stage.JewelTreeItem.size(); ++i) {
        // A list shorter than the tree's items is used over and over; the usual two names
        // alternate.
        stage.JewelTreeItem[i] = ReadName<ItemType>(fruit[i % fruit.size()]);
    }
}

} // namespace

Stage BuildStage(const Design& design, const Tuning& tuning) {
    Stage stage;
    try {
        CheckOptionNames(design);
        BuildBoard(design, stage);
        AddLayers(tuning.extraLayers, stage);
        SetGoals(design, tuning.goalPercent, stage);
        SetColors(design.colorCount + tuning.extraColors, design.number, stage);
        SetSpawnRules(design, stage);
        SetKindSettings(design, stage);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("stage {} {}: {}", design.number, design.title, error.what()));
    }
    // Plain copies from the tuning, made last because no step above reads them.
    stage.limit_Move = tuning.moves;
    stage.scoreStar1 = tuning.stars[0];
    stage.scoreStar2 = tuning.stars[1];
    stage.scoreStar3 = tuning.stars[2];
    return stage;
}

} // namespace vessimor
