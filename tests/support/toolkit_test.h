#pragma once

#include "support/stage_test.h"
#include "ui/toolkit.h"

namespace velmoran {

/// A test of widgets, on an empty scene.
class ToolkitTest : public StageTest {
protected:
    explicit ToolkitTest(Size window = WindowOptions{}.size) : StageTest("toolkit", window) {}

private:
    Toolkit toolkit_;
};

}  // namespace velmoran
