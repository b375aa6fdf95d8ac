/*
 * Decides which backdrop node is active, switches a list of nodes on one after another, and fits
 * the ground sprite to the screen. The fitting reads two cameras: the backdrop's own, found among
 * the parents of the foot node, and the match camera, in whose world the sprite lies.
 */
#include "presentation/backdrop/ingame_show.h"

#include "platform/random.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"

#include <algorithm>
#include <ranges>

namespace vessimor {

void IngameShow::ChangeBG() {
    const auto decider = static_cast<std::size_t>(DecorRandom().Range(0, static_cast<int>(m_Backdrops.size())));
    for (std::size_t i = 0; i < m_Backdrops.size(); ++i) {
        m_Backdrops[i]->SetActive(i == decider);
    }
}

Routine ObjectControl::Co_Reveal() {
    constexpr float kDelaySeconds = 0.1F;
    for (const Ref<Node>& object : m_ListObj) {
        if (object) {
            object->SetActive(true);
            co_await Seconds(kDelaySeconds);
        }
    }
}

void ObjectControl::HideAll() const {
    // Stopped before the objects go off, since a reveal still waiting out its delay could switch
    // the next one on again.
    m_Reveal.Stop();
    for (const auto& object : std::views::reverse(m_ListObj)) {
        if (object) {
            object->SetActive(false);
        }
    }
}

Background::Background(Camera& matchCamera, Node& mainBG) : m_MatchCamera(matchCamera), MainBG(mainBG) {}

void Background::OnAnimate() {
    constexpr float kBehindTheBoard = 11;
    const Ref<Camera> backdropCamera = MainBG->FindInParents<Camera>();
    const Rect view = m_MatchCamera->ViewRect();
    const float height = m_MatchCamera->PointOver(*backdropCamera, Vec2(MainBG->Position())).y - view.min.y;
    // Half the height above the lower edge: with that edge at -5 and a height of 2, the node sits
    // at -4.
    GetNode().SetPosition({view.Centre().x, view.min.y + height / 2, kBehindTheBoard});
    GetNode().Get<SpriteRenderer>().SetSize(
        Vec2{WidthPixelPerfect ? view.Size().x : std::max(view.Size().x, height), height});
}

} // namespace vessimor
