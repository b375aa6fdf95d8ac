/*
 * Steps every playing timeline by a fixed length and runs its entries when they fall due.
 * TweenPlayer::Advance calls Timeline::Advance, which moves the clock, lets Show bring the entries
 * up to date, and then either rewinds for another loop or completes. Ended timelines stay in the
 * list until the pass is over.
 */
#include "scene/animation/tween_player.h"

#include <algorithm>

namespace vessimor {
namespace {

// Sums of step lengths fall a hair short of round times, which must not cost a step.
constexpr double kSlack = 1e-5;

} // namespace

void detail::Timeline::Add(Entry entry) {
    length = std::max(length, entry.time + (entry.tween ? entry.tween->TotalSeconds() : 0));
    endless = endless || (entry.tween && entry.tween->m_Loops == kEndless);
    // An entry goes behind those of equal time, so calls due together run in the order they were
    // added.
    const auto place = std::ranges::upper_bound(entries, entry.time, {}, &Entry::time);
    entries.insert(place, std::move(entry));
}

bool detail::Timeline::Show() {
    bool allDone = true;
    for (Entry& entry : entries) {
        const double since = elapsed + kSlack - entry.time;
        if (entry.done) {
            continue;
        }
        // Entries are sorted by time, so the first one not yet due ends the walk. A callback may
        // also have ended the timeline.
        if (since < 0 || !IsLive()) {
            return false;
        }
        if (entry.tween && !entry.tween->m_Target) {
            entry.done = true;
        } else if (!entry.tween || entry.tween->Seek(since)) {
            // Set before the callback, so that a Complete from inside it does not run this entry
            // again.
            entry.done = true;
            if (const Action& call = entry.tween ? entry.tween->m_OnComplete : entry.call) {
                Guard("tween callback", owner.Get(), call);
            }
        }
        allDone = allDone && entry.done;
    }
    return allDone;
}

void detail::Timeline::Advance(double seconds) {
    elapsed += seconds;
    if (!Show() || elapsed + kSlack < length || !IsLive()) {
        return;
    }
    if (loopsLeft == kEndless || --loopsLeft > 0) {
        // Carries the overshoot into the next loop: with length 1, an elapsed time of 1.01
        // restarts at 0.01.
        elapsed = std::max(0.0, elapsed - length);
        for (Entry& entry : entries) {
            entry.done = false;
        }
        return;
    }
    ended = true;
    if (onComplete) {
        Guard("tween completion", owner.Get(), onComplete);
    }
}

TweenHandle TweenPlayer::Play(std::shared_ptr<detail::Timeline> timeline) {
    return TweenHandle(m_Timelines.emplace_back(std::move(timeline)));
}

void TweenPlayer::Advance() {
    // What a callback starts takes its first step in the next pass, and may move the list.
    const std::size_t count = m_Timelines.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::Timeline& timeline = *m_Timelines[i];
        if (timeline.IsLive()) {
            Guard("tween", timeline.owner.Get(), [&] { timeline.Advance(1.0 / kStepsPerSecond); });
        }
    }
    std::erase_if(m_Timelines, [](const auto& timeline) { return !timeline->IsLive(); });
}

void TweenPlayer::KillWhere(const std::function<bool(const Object*)>& isTarget) {
    for (const auto& timeline : m_Timelines) {
        if (isTarget(timeline->owner.Get())) {
            timeline->ended = true;
        }
        for (auto& entry : timeline->entries) {
            if (entry.tween && isTarget(entry.tween->m_Target.Get())) {
                // Show then marks the entry done without its callback, and the rest of the
                // sequence plays on.
                entry.tween->m_Target = nullptr;
            }
        }
    }
}

} // namespace vessimor
