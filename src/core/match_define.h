// The size of the board. Cells are numbered x + 9y, with x growing to the right and y downward.
#pragma once

namespace vessimor {

struct MatchDefine {
    static constexpr int MaxX = 9;
    static constexpr int MaxY = 9;
    static constexpr int MaxColor = 6;

    // The distance between cell centres, in world units.
    static constexpr float BoardWidth = 0.72f;
    static constexpr float BoardHeight = 0.72f;
};

inline constexpr int kCellCount = MatchDefine::MaxX * MatchDefine::MaxY;

constexpr int CellIndex(int x, int y) {
    return x + MatchDefine::MaxX * y;
}

constexpr bool IsOnBoard(int x, int y) {
    return x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
}

} // namespace vessimor
