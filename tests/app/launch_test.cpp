/*
 * Launches the game and the editor on content in which one record is cut in half, and expects both
 * to stop with an error that names that record's file. Each of the three records takes its turn as
 * the damaged one while the other two stay whole.
 */
#include "app/game.h"
#include "editor/editor_session.h"
#include "platform/current.h"
#include "platform/files.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

#include <array>

namespace vessimor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Launch = WorldTest;

TEST_F(Launch, ADamagedRecordOfTheGamesOwnStopsItWithALineThatNamesIt) {
    const std::array<std::string, 3> records{"Data/Stage/World/WorldData", "Data/Stage/Item/MysteryData",
                                             "Data/Stage/Item/S_TreeData"};
    // A copy, because CurrentFiles() is pointed at the temporary folder below while the whole
    // texts are still read from here.
    const Files shipped = CurrentFiles();
    for (const std::string& damaged : records) {
        const TempFolder content;
        for (const std::string& record : records) {
            const std::string text = shipped.ReadResource(record).value();
            content.Write("resources/" + record + ".txt", record == damaged ? text.substr(0, text.size() / 2) : text);
        }
        CurrentFiles() = Files(content.Path(), "");
        for (const bool editor : {false, true}) {
            try {
                editor ? LaunchEditor(world, {}) : LaunchGame(world);
                ADD_FAILURE() << damaged << " went unnoticed";
            } catch (const std::runtime_error& error) {
                // The message must name the file and the parse error on a single line.
                EXPECT_THAT(error.what(),
                            AllOf(HasSubstr(content.Path("resources/" + damaged + ".txt") + " is damaged"),
                                  HasSubstr("parse error"), Not(HasSubstr("\n"))));
            }
        }
        // The launch must have failed before this node was added to the world.
        EXPECT_EQ(world.Root().Find("AtlasPreloader"), nullptr);
    }
}

} // namespace
} // namespace vessimor
