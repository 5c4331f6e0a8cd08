#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "platform/Platform.h"
#include "platform/store/MemoryProgressStore.h"
#include "support/LogRecorder.h"

namespace lv {
namespace {

// A platform handed over without a progress store gets one that keeps values for the run, so a
// component's read and write still work, and the fault is logged once, at the handing over.
TEST(PlatformProvide, AMissingStoreIsReplacedByAMemoryOneAndLogged) {
    test::LogRecorder log;
    Engine engine;
    Platform platform;
    platform.provideTo(engine);

    const std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no progress store"), std::string::npos);
    ProgressStore& store = Platform::storeOf(engine);
    store.setInt("coins", 120);
    EXPECT_EQ(Platform::storeOf(engine).getInt("coins"), 120);
    EXPECT_EQ(platform.store, &store);
}

TEST(PlatformProvide, TheGivenStoreIsTheOneComponentsReach) {
    test::LogRecorder log;
    Engine engine;
    MemoryProgressStore given;
    Platform platform;
    platform.store = &given;
    platform.provideTo(engine);

    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(&Platform::storeOf(engine), &given);
}

}  // namespace
}  // namespace lv
