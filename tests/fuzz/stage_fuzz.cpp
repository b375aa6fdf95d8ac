#include "fuzz.h"

#include "core/route_info.h"
#include "data/data_manager.h"
#include "data/stage/stage_stamp.h"

namespace vessimor {

void Fuzz(std::string_view input) {
    std::optional<Stage> stage = DataManager::LoadStageFromText(1, input);
    if (!stage) {
        return;
    }
    Demand(DataManager::Deserialize<Stage>(DataManager::Serialize(*stage)) == *stage);
    for (const Pannels& cell : stage->panels) {
        for (const PanelData& layer : cell.listinfo) {
            RouteInfo::FromJson(layer.addData);
        }
    }
    // The fuzzer cannot forge a stamp, so what lies behind one is called directly.
    UnshuffleStage(*stage);
}

} // namespace vessimor
