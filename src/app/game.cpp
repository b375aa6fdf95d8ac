/*
 * Two launches share one builder for the game scene. Each checks the built-in records, registers
 * its scenes with the world and then loads one of them. The builder makes the manager first, as
 * the services, the click sound and the match screen all need it, then builds the screens on one
 * canvas and binds them to the manager last.
 */
#include "app/game.h"

#include "app/atlas_preloader.h"
#include "data/data_manager.h"
#include "data/save/security_player_prefs.h"
#include "editor/editor_session.h"
#include "editor/editor_view.h"
#include "engine/build_match.h"
#include "meta/garage/car_port_manager.h"
#include "meta/map/ui_world_map.h"
#include "meta/title/ui_main.h"
#include "presentation/backdrop/ingame_show.h"
#include "presentation/widgets/button_animation.h"
#include "scene/drawing/camera.h"
#include "scene/world.h"
#include "services/native_brige.h"
#include "services/sheets/sandbox_sheets.h"
#include "shell/characters.h"
#include "shell/game_manager.h"
#include "shell/hud/ui_three_match.h"
#include "shell/popup/loading.h"
#include "shell/popup/popup_manager.h"
#include "shell/service_wiring.h"
#include "shell/stage/stage_host.h"
#include "shell/startup/splash.h"
#include "shell/tutorial/tutorial_manager.h"
#include "ui/layout.h"
#include "ui/ui_button.h"

namespace vessimor {
namespace {

// The board and its backdrop are shown and hidden with the HUD.
UI_Base& BuildMatchScreen(Node& scene, Node& canvas, GameManager& game) {
    Node& stage = scene.AddInactiveChild("ThreeMatch_Obj");
    auto& camera = stage.AddChild("MatchCamera").Add<Camera>(kMatchView, std::initializer_list<Layer>{Layer::World});
    IngameShow::Build(stage, game, camera);
    UI_ThreeMatch& hud = UI_ThreeMatch::Build(canvas, stage, camera);
    // The reports and screens of a stage sit on the manager's node, so they stay outside the
    // stage's subtree, which starts inactive.
    Node& host = game.GetNode();
    BuildMatch(stage, {hud, host.Add<StageScreens>(), TutorialManager::Build(canvas, {hud.GetNode(), camera}),
                       host.Add<StageReports>()});
    return hud;
}

void BuildGameScene(Node& scene) {
    ProvideCharacters();
    auto& game = scene.AddChild("GameManager").Add<GameManager>();
    game.isPlayFromEditor = EditorSession::Current->has_value();
    ConnectServices(game);
    UIButton::OnAnyClick->Subscribe(game, ButtonAniManager::MakeButtonClickSound);
    // Captures nothing and asks Exists on each call, so it answers false while there is no manager
    // instead of holding a reference to this one.
    ButtonAniManager::WasNoticeShown = [] { return GameManager::Exists() && GameManager::Instance().m_specialPopchk; };

    Node& canvas = AddCanvas(scene).GetNode();
    Camera& ground = UI_WorldMap::BuildGround(scene);
    Popup_Manager::Build(canvas);
    Loading::Build(canvas);
    SandboxSheets::Build(canvas);
    // Braced initializers run in written order, so the match screen is built after the title and
    // the map and before the garage.
    game.Bind({.WorldCamera = ground,
               .m_WorldMap = ground.GetNode().Child(0),
               .m_UIRootInfo = {UI_Main::Build(canvas), UI_WorldMap::Build(canvas),
                                BuildMatchScreen(scene, canvas, game), UI_CarPort::Build(canvas)}});
}

} // namespace

void LaunchGame(World& world) {
    DataManager::CheckBuiltInRecords();
    world.Root().AddChild("AtlasPreloader").Add<AtlasPreloader>();
    world.AddScene({kVideoScene, GoogleLogo::BuildScene});
    world.AddScene({kLogoScene, Splash::BuildScene});
    world.AddScene({kGameScene, BuildGameScene});
    world.LoadScene(GoogleLogo::HasVideo() ? kVideoScene : kLogoScene);
}

void LaunchEditor(World& world, const EditorSession& session) {
    DataManager::CheckBuiltInRecords();
    // Must be set before the game scene is built, as BuildGameScene tells an editor run by whether
    // this holds a value.
    EditorSession::Current = session;
    Native_Brige::isEditor = true;
    // StageComesFirst takes a missing entry for true, so false has to be written out.
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    world.AddScene({kGameScene, BuildGameScene});
    world.AddScene({std::string(kEditorScene), BuildEditorScene});
    world.LoadScene(std::string(kEditorScene));
}

} // namespace vessimor
