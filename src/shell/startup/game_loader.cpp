/*
 * Loads tables, save and stage list in a fixed order, one step to a frame, while the title shows
 * progress. Begin also starts a download of the stage bundle, which runs beside these steps and is
 * not waited for. Later steps build on earlier ones: the daily bookkeeping, for instance, changes
 * the save that LoadSave has just read. At the end the title's bar is closed, and a launch from
 * the editor goes straight into its stage.
 */
#include "shell/startup/game_loader.h"

#include "core/object_pool.h"
#include "data/data_manager.h"
#include "data/save/security_player_prefs.h"
#include "data/tables/table_data_manager.h"
#include "editor/editor_session.h"
#include "meta/map/stage_item_manager.h"
#include "meta/title/ui_main.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/network/network.h"
#include "platform/settings.h"
#include "platform/storage/bundle.h"
#include "presentation/stop_watch.h"
#include "services/native_brige.h"
#include "shell/characters.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/startup/daily_bookkeeping.h"

#include <array>

namespace vessimor {
namespace {

// Runs before LoadSave, so it depends on the GamePlayFirst value that Process reads separately. A
// first launch takes the device's language, later ones the stored choice.
void LoadTexts() {
    TableDataManager& tables = TableDataManager::Instance();
    if (PlayerData().GamePlayFirst) {
        tables.LocalTextSetting(Native_Brige::GetLanguage());
    } else {
        tables.LoadStoredLanguage();
    }
    tables.Load_LocalizingTable();
}

void LoadMapTables() {
    TableDataManager& tables = TableDataManager::Instance();
    tables.Load_GateWay();
    tables.Load_GoldBox();
}

void LoadEconomyTables() {
    TableDataManager& tables = TableDataManager::Instance();
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_MissionGold();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    tables.Load_FreeCoinReward();
    tables.Load_PackageItem();
    tables.Load_FreeBoxReward();
    tables.Load_ADPresent();
    tables.Load_StartReward();
}

void LoadSave() {
    GameManager& game = GameManager::Instance();
    game.m_GameData.LoadData_PlayerPrefs(false);
    game.GameSetting();
    // Without a readable world record the game goes on with a default one.
    game.m_WorldData = DataManager::LoadWorld().value_or(WorldData{});
}

void BuildStageList() {
    StopWatch::Start();
    StageItemManager::Instance().Init();
    StopWatch::Stop("building the stage list");
}

// Puts one instance of each character into the pool during loading. A name without character data
// is passed over.
void PrewarmCharacters() {
    for (const std::string_view name : {kGrandfather, kWoman}) {
        if (const Template* source = DataManager::GetCharacterData(std::string(name))) {
            ObjectPool::Instance().CreatePool(*source, 1);
        }
    }
}

// ticks tells whether the title's progress moves on after the step.
struct LoadingStep {
    void (*work)();
    bool ticks;
};

// The order matters: GetCurrentTime needs the loaded save, since a later load would overwrite what
// it changed.
constexpr auto kSteps = std::to_array<LoadingStep>({
    {LoadTexts, true},
    {LoadMapTables, true},
    {LoadEconomyTables, true},
    {LoadSave, true},
    {GetCurrentTime, true},
    {BuildStageList, false},
    {PrewarmCharacters, false},
});

} // namespace

void GameLoader::Begin() {
    StartRoutine(GetStageAssetBundle());
    StartRoutine(Process());
}

Routine GameLoader::Process() {
    UI_Main& title = UI_Main::Instance();
    if (!GameManager::Instance().isPlayFromEditor) {
        title.ProgressLoading();
        title.ProgressState();
    }
    // Has to be read before the first step, because LoadTexts chooses the language by it. A
    // missing key means a first launch.
    PlayerData().GamePlayFirst = SecurityPlayerPrefs::GetBool("GamePalyFirst", true);
    for (const LoadingStep& step : kSteps) {
        // Yields before every step, so the title can draw the progress of the previous one.
        co_await NextStep();
        // A step that fails is a fault, but loading still ends.
        Guard("loading step", this, step.work);
        if (step.ticks) {
            UI_Main::Instance().ProgressState();
        }
    }
    co_await NextStep();
    StartGame();
}

// Without an address no download is tried. A failed download is logged and leaves the game's stage
// bundle as it was, and so does a body that Bundle::Open turns down.
Routine GameLoader::GetStageAssetBundle() {
    const std::string url = CurrentSettings().GetString("stage_bundle.url");
    if (url.empty()) {
        co_return;
    }
    const std::unique_ptr<Download> download = CurrentNetwork().StartDownload(url, Bundle::kMostBytes);
    std::optional<HttpResult> result = download->Poll();
    // Polls once a frame until there is a result, either a body or an error, so the game keeps
    // running meanwhile.
    for (; !result; result = download->Poll()) {
        LogInfo("Download Operation Progress : {}", download->Progress());
        co_await NextStep();
    }
    if (!result->error.empty()) {
        LogWarning("Failed to download AssetBundle: {}", result->error);
    } else if (std::unique_ptr<Bundle> bundle = Bundle::Open(std::move(result->body))) {
        GameManager::Instance().SetStageBundle(std::move(bundle));
        LogInfo("Asset Bundle Download Succeeded");
    }
}

// A normal launch only closes the loading display here and stays on the title; the rest serves
// play from the editor.
void GameLoader::StartGame() {
    UI_Main::Instance().ProgressLoadingEnd();
    if (GameManager& game = GameManager::Instance(); game.isPlayFromEditor) {
        // With no session at hand, a default one supplies the stage number.
        const int stage = EditorSession::Current->value_or(EditorSession{}).stage;
        Popup_Manager::Instance().Init();
        // The list counts from 0, so stage 5 is chosen as 4. The cap at MaxStage applies to this
        // choice only; GameStart gets the number as it was.
        StageItemManager::Instance().ChooseStage(std::min(stage, StageItemManager::MaxStage) - 1);
        game.SetGameState(GAMESTATE::ThreeMatch);
        game.GameStart(stage);
    }
}

} // namespace vessimor
