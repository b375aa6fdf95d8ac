#include "platform/log.h"

#include <gtest/gtest.h>

namespace vessimor {
namespace {

// A player never sees a fault, so the tests must. A test that expects one claims it with TakeFaults().
class FailOnFault : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        for (const std::string& fault : TakeFaults()) {
            ADD_FAILURE() << "fault: " << fault;
        }
    }
};

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new vessimor::FailOnFault);
    return RUN_ALL_TESTS();
}
