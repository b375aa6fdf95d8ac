/*
 * Draws win rates against stage numbers as an SVG chart and returns its text. PlotCurve reads two
 * sets of JSON lines, one for greedy and one for random play, and turns each into whole
 * percentages by stage. X and Y map a stage and a percentage to picture coordinates, and the axes,
 * line and dots all go through them, which keeps them aligned.
 */
#include "stages/curve.h"

#include "platform/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace vessimor {
namespace {

constexpr int kMargin = 44;
constexpr int kStageWidth = 4;
constexpr int kPercentHeight = 3;
constexpr int kPercentTick = 20;
constexpr int kStageTick = 20;
constexpr std::array kDifficultyColors = {"#35a7e8", "#3fb950", "#e0b020", "#f07f22", "#dc2f55"};
constexpr const char* kRandomColor = "#8a8a99";

// Wins in a hundred runs, by stage.
std::map<int, int> ReadRates(std::string_view lines) {
    std::map<int, int> rates;
    for (const std::string_view line : Split(Trim(lines), '\n')) {
        const auto result = nlohmann::json::parse(line);
        // Multiplying first keeps the precision of a whole percentage: 7 wins in 30 runs give 700
        // / 30 = 23. Zero runs count as one, which avoids dividing by zero.
        rates[result.at("stage")] = 100 * result.at("wins").get<int>() / std::max(1, result.at("runs").get<int>());
    }
    return rates;
}

int X(int stage) {
    return kMargin + stage * kStageWidth;
}

// SVG counts y downwards, so 100 percent lies at 44 and 0 percent at 344.
int Y(int percent) {
    return kMargin + (100 - percent) * kPercentHeight;
}

std::string Text(int x, int y, std::string_view text, std::string_view color = "#444") {
    return fmt::format("<text x='{}' y='{}' fill='{}'>{}</text>\n", x, y, color, text);
}

std::string Dot(int stage, int percent, std::string_view color, int radius) {
    return fmt::format("<circle cx='{}' cy='{}' r='{}' fill='{}'/>\n", X(stage), Y(percent), radius, color);
}

std::string Axes(int lastStage) {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += kPercentTick) {
        svg += fmt::format("<path d='M{} {}H{}' stroke='#ddd'/>\n", X(0), Y(percent), X(lastStage));
        svg += Text(kMargin / 2, Y(percent) + 4, fmt::format("{}%", percent));
    }
    for (int stage = kStageTick; stage <= lastStage; stage += kStageTick) {
        svg += Text(X(stage), Y(0) + kMargin / 2, std::to_string(stage));
    }
    int stage = 0;
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        // The legend borrows the stage scale for its spacing, with one caption every 20 stages. A
        // difficulty without a colour in the table makes at() throw.
        svg += Text(X(stage += kStageTick), kMargin / 2, EnumName(difficulty),
                    kDifficultyColors.at(static_cast<int>(difficulty)));
    }
    return svg + Text(X(stage + 2 * kStageTick), kMargin / 2, "random play", kRandomColor);
}

} // namespace

std::string PlotCurve(const std::vector<Design>& designs, std::string_view greedyLines, std::string_view randomLines) {
    const std::map<int, int> greedy = ReadRates(greedyLines);
    std::string line;
    std::string dots;
    // Random dots go in first, so a greedy dot at the same place is painted over them.
    for (const auto& [stage, percent] : ReadRates(randomLines)) {
        dots += Dot(stage, percent, kRandomColor, 2);
    }
    for (const Design& design : designs) {
        // A design without a greedy result is skipped, and the line joins its neighbours directly.
        if (const auto rate = greedy.find(design.number); rate != greedy.end()) {
            line += fmt::format("{},{} ", X(design.number), Y(rate->second));
            dots += Dot(design.number, rate->second, kDifficultyColors.at(static_cast<int>(design.difficulty)), 3);
        }
    }
    const int lastStage = greedy.rbegin()->first;
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {} {}' font-family='sans-serif' "
                       "font-size='13' text-anchor='middle'>\n"
                       "<rect width='100%' height='100%' fill='#fff'/>\n{}<polyline points='{}' fill='none' "
                       "stroke='#bbc'/>\n{}</svg>\n",
                       X(lastStage) + kMargin / 2, Y(0) + kMargin, Axes(lastStage), line, dots);
}

} // namespace vessimor
