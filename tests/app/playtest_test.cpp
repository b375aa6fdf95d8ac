/*
 * Gives one running game seven commands that it cannot carry out, then settles it to show that it
 * still answers and has counted no faults.
 */
#include "harness/playtest.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::HasSubstr;

TEST(Playtest, ABadCommandIsAnsweredAndTheGameGoesOn) {
    Playtest game;
    for (const char* command :
         {"", "fly", "wait", "wait soon", "wait nan", "tap nothing", "shot /no/such/folder.png"}) {
        EXPECT_THAT(game.Answer(command), HasSubstr(R"("ok":false)")) << command;
    }
    EXPECT_THAT(game.Answer("settle"), HasSubstr(R"("ok":true,"error":null,"faults":0)"));
}

} // namespace
} // namespace vessimor
