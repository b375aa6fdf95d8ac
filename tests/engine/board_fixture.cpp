#include "engine/board_fixture.h"

#include "engine/goals/mission_manager.h"
#include "platform/strings.h"

namespace vessimor {
namespace {

constexpr std::string_view kColors = "rygbpo";
// By ItemType, from Butterfly on.
constexpr std::string_view kMarks = "^-|x*";

void DrawCell(Stage& stage, int x, int y, std::string_view word) {
    const int index = CellIndex(x, y);
    if (word == "~") {
        return;
    }
    stage.panels[index].listinfo = {{PanelType::Default_Full}};
    if (word == "#") {
        stage.panels[index].listinfo.push_back({PanelType::Fixed_Block});
    } else if (word == "@") {
        stage.items[index] = ItemType::Rainbow;
    } else if (word == ".") {
        stage.items[index] = ItemType::Normal;
        stage.colors[index] = static_cast<ColorType>(static_cast<int>(ColorType::GREEN) + x % 2 + 2 * (y % 2));
    } else if (word != "_") {
        stage.items[index] = word.size() == 1 ? ItemType::Normal : static_cast<ItemType>(kMarks.find(word[1]) + 1);
        stage.colors[index] = static_cast<ColorType>(kColors.find(word[0]) + 1);
    }
}

// Red and yellow are the colours that tests play with; the others are the filling.
std::string WordFor(const Board& cell) {
    if (!cell.m_Item) {
        return cell.IsGap() ? "~" : cell.IsPanelFixed() ? "#" : "_";
    }
    if (cell.Holds(ItemType::Rainbow)) {
        return "@";
    }
    const int type = static_cast<int>(cell.m_Item->m_ItemType);
    const std::string color(1, kColors.at(static_cast<int>(cell.m_Item->m_Color) - 1));
    if (type > 0) {
        return color + kMarks.at(type - 1);
    }
    return cell.m_Item->m_Color <= ColorType::YELLOW ? color : ".";
}

} // namespace

Stage DrawStage(std::string_view drawing) {
    Stage stage;
    stage.panels.fill({{{PanelType::Default_Empty}}});
    stage.items.fill(ItemType::None);
    stage.appearColor.fill(true);
    stage.limit_Move = 20;
    stage.missionInfo = {{MissionType::Score, MissionKind::Score, 10'000'000}};
    const std::string rows = ReplaceAll(Trim(drawing), "/", "\n");
    int y = 0;
    for (const std::string_view row : Split(rows, '\n')) {
        int x = 0;
        for (const std::string_view word : Split(row, ' ')) {
            if (!word.empty()) {
                DrawCell(stage, x++, y, word);
            }
        }
        ++y;
    }
    return stage;
}

std::string FullBoardWith(const std::vector<std::pair<IVec2, std::string>>& words) {
    std::string drawing;
    for (int index = 0; index < kCellCount; ++index) {
        const IVec2 at{index % MatchDefine::MaxX, index / MatchDefine::MaxX};
        const auto word = std::ranges::find(words, at, &std::pair<IVec2, std::string>::first);
        drawing += (word == words.end() ? "." : word->second) + (at.x == MatchDefine::MaxX - 1 ? "\n" : " ");
    }
    return drawing;
}

void BoardTest::Start(const Stage& stage) {
    ASSERT_TRUE(Match().StartGame(1, stage));
    // Undoes the opening shuffle.
    MissionManager::Instance().m_FailType = FailType::None;
    for (const Ref<Board>& cell : Match().m_ListBoard) {
        if (cell->m_Item && IsRealColor(stage.colors[cell->Index()])) {
            cell->m_Item->SetColor(stage.colors[cell->Index()]);
        }
        cell->m_MatchingCheck = false;
    }
    Match().m_MatchState = MatchState::Playing;
}

void BoardTest::Swap(IVec2 from, IVec2 to) {
    Match().Switching(*Cell(from.x, from.y).m_Item, *Cell(to.x, to.y).m_Item);
    while (Match().m_StepType == StepType::Wait && !Match().IsWaitingForMove()) {
        game.GetWorld().Step();
    }
}

void BoardTest::Wait(float seconds) {
    for (int steps = StepsIn(seconds); steps > 0; --steps) {
        game.GetWorld().Step();
    }
}

void BoardTest::RunCascade() {
    Match().ResumeMatching();
    for (int steps = 0; Match().m_StepType == StepType::Matching; ++steps) {
        ASSERT_LT(steps, 120 * kStepsPerSecond) << "the board does not come to rest";
        game.GetWorld().Step();
    }
}

std::string BoardTest::Picture(int width, int height) const {
    std::string picture;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture += (x > 0 ? " " : y > 0 ? " / " : "") + WordFor(Cell(x, y));
        }
    }
    return picture;
}

} // namespace vessimor
