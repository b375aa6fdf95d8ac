#include "engine/dressing/border.h"

#include <glm/geometric.hpp>

#include <set>

namespace vessimor {
namespace {

// In world units.
constexpr float kLineWidth = 0.13F;
constexpr float kCornerCut = 0.08F;
// The rim stands this far off the tiles, which leaves the pieces at the edge their room.
constexpr float kOutset = 0.03F;
constexpr int kCornerSegments = 4;

constexpr float kRimDepth = 0.1F;
constexpr Vec3 kShadowOffset{0.02F, -0.07F, 2};
constexpr Color kShadowColor{0, 0, 0, 0.3F};

// A tile's sides, clockwise from the top: the corner each starts at, the way it runs, and the cell beyond it.
constexpr std::array<IVec2, 4> kCorners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<IVec2, 4> kAlong = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<IVec2, 4> kBeyond = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

Vec2 LeftOf(Vec2 way) {
    return {-way.y, way.x};
}

// The way into point `i` of a closed path, and the way out.
std::pair<Vec2, Vec2> WaysAt(const Border::Path& path, std::size_t i) {
    const std::size_t count = path.size();
    return {glm::normalize(path[i] - path[(i + count - 1) % count]), glm::normalize(path[(i + 1) % count] - path[i])};
}

// Leads from a bend to the line that runs one unit to the left of both its arms.
Vec2 Mitre(Vec2 in, Vec2 out) {
    return LeftOf(in + out) / (1 + glm::dot(in, out));
}

Border::Path MakeRound(const Border::Path& path) {
    Border::Path rounded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto [in, out] = WaysAt(path, i);
        const Vec2 corner = path[i] + Mitre(in, out) * kOutset;
        const bool turns = glm::dot(in, out) < 0.5F;
        for (int step = 0; turns && step <= kCornerSegments; ++step) {
            const float share = static_cast<float>(step) / kCornerSegments;
            rounded.push_back(corner + (out * share * share - in * (1 - share) * (1 - share)) * kCornerCut);
        }
    }
    return rounded;
}

// The rim's picture is the same all along, so only the way across it matters.
void CreateLineMesh(const Border::Path& path, Mesh& mesh) {
    const int first = static_cast<int>(mesh.vertices.size());
    const int count = static_cast<int>(path.size());
    for (int i = 0; i < count; ++i) {
        const auto [in, out] = WaysAt(path, i);
        const Vec2 half = Mitre(in, out) * kLineWidth / 2.0F;
        mesh.vertices.push_back({path[i] - half, {0.5F, 0}});
        mesh.vertices.push_back({path[i] + half, {0.5F, 1}});
        const int here = first + 2 * i;
        const int next = first + 2 * ((i + 1) % count);
        mesh.indices.insert(mesh.indices.end(), {here, here + 1, next, here + 1, next + 1, next});
    }
}

} // namespace

Border& Border::Build(Node& field) {
    Node& node = field.AddChild("Border");
    auto& border = node.Add<Border>();
    border.m_Rim = node.AddChild("Rim", {0, 0}, kRimDepth).Add<MeshRenderer>("board/border");
    border.m_Shadow = node.AddChild("Shadow", Vec2(kShadowOffset), kShadowOffset.z).Add<MeshRenderer>("board/border");
    border.m_Shadow->SetColor(kShadowColor);
    return border;
}

std::vector<Border::Path> Border::TraceOutlines(const PerCell<bool>& tiles) {
    const auto isTile = [&](IVec2 cell) { return IsOnBoard(cell.x, cell.y) && tiles[CellIndex(cell.x, cell.y)]; };
    std::set<std::pair<int, int>> traced;
    std::vector<Path> paths;
    for (int start = 0; start < kCellCount * 4; ++start) {
        IVec2 cell{start / 4 % MatchDefine::MaxX, start / 4 / MatchDefine::MaxX};
        int side = start % 4;
        Path path;
        while (isTile(cell) && !isTile(cell + kBeyond[side]) &&
               traced.emplace(CellIndex(cell.x, cell.y), side).second) {
            path.emplace_back(cell + kCorners[side]);
            if (const IVec2 ahead = cell + kAlong[side]; isTile(ahead + kBeyond[side])) {
                cell = ahead + kBeyond[side];
                side = (side + 3) % 4;
            } else if (isTile(ahead)) {
                cell = ahead;
            } else {
                side = (side + 1) % 4;
            }
        }
        if (!path.empty()) {
            paths.push_back(path);
        }
    }
    return paths;
}

void Border::SetBorderMesh(const PerCell<bool>& tiles) {
    Mesh mesh;
    for (Path path : TraceOutlines(tiles)) {
        for (Vec2& point : path) {
            point = (point - 0.5F) * Vec2{MatchDefine::BoardWidth, -MatchDefine::BoardHeight};
        }
        CreateLineMesh(MakeRound(path), mesh);
    }
    m_Shadow->SetMesh(mesh);
    m_Rim->SetMesh(std::move(mesh));
}

} // namespace vessimor
