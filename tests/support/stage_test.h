#pragma once

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "engine/scene.h"
#include "support/audio_driver.h"
#include "support/log_watch.h"
#include "support/robot.h"
#include "support/temp_folder.h"

namespace velmoran {

/// Noon, UTC, on a Wednesday.
inline constexpr int64_t kTestTime = 1'718'193'600;

/// A test on a bare engine with the real package, a set clock and seeded dice. It fails on faults and on leaked nodes.
class StageTest : public testing::Test {
protected:
    explicit StageTest(std::string album = "engine", Size window = WindowOptions{}.size)
        : engine_({.size = window, .offscreen = true}), robot(std::move(album)) {
        runtime_.clock.set(kTestTime);
        runtime_.random = Random(1);
        // The test's own files come first.
        runtime_.files.setSearchPaths({folder.path(), runtime_.files.packageFolder()});
    }
    ~StageTest() override {
        engine_.clearStage();
        EXPECT_EQ(engine_.liveNodes(), 0) << "nodes outlived the stage";
    }

    void TearDown() override { engine_.clearStage(); }

    static Scene& scene() { return runningScene(); }

    LogWatch log;
    TempFolder folder;

private:
    AudioDriver silence_{AudioDriver::kNone};
    Runtime runtime_{bundledFolder("package"), folder.path()};
    Engine engine_;

protected:
    Robot robot;
};

}  // namespace velmoran
