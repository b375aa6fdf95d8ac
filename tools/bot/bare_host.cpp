/*
 * Builds a match in a world without screens and drives it step by step. A caller starts a stage,
 * settles the board, and then alternates its own moves with further settling.
 */
#include "bot/bare_host.h"

#include "engine/build_match.h"
#include "scene/drawing/camera.h"

namespace vessimor {
namespace {

constexpr int kStuckAfterSteps = 120 * kStepsPerSecond;

} // namespace

void BareHost::ShowContinue(int type, int /*failCnt*/) {
    dialog = Dialog::Continue;
    continueType = type;
}

BareMatch::BareMatch(std::uint64_t seed, bool drawn) : m_Devices({.seed = seed}) {
    m_World.SetShowsDecoration(drawn);
    m_World.SceneRoot().AddChild("MatchCamera").Add<Camera>(kMatchView, std::initializer_list<Layer>{Layer::World});
    // One host object fills all four roles that the match reports to.
    m_Match = BuildMatch(m_World.SceneRoot(), {m_Host, m_Host, m_Host, m_Host});
}

bool BareMatch::Start(const Stage& stage, int number) {
    if (!m_Match->StartGame(number, stage)) {
        return false;
    }
    m_World.Step();
    // Cleared after the first step, so a dialog shown up to then does not linger.
    m_Host.dialog = BareHost::Dialog::None;
    m_Match->TutorialCheck();
    return true;
}

bool BareMatch::Settle() {
    for (int steps = 0; steps < kStuckAfterSteps; ++steps) {
        // Tested before stepping, so a board already at rest costs no game time.
        if (m_Match->IsWaitingForMove() || IsStageOver(*m_Match)) {
            return true;
        }
        m_World.Step();
    }
    return false;
}

bool IsStageOver(const MatchManager& match) {
    return match.m_MatchState == MatchState::GameClear || match.m_MatchState == MatchState::GameFail;
}

} // namespace vessimor
