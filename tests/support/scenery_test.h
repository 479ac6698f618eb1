#pragma once

#include "support/toolkit_test.h"
#include "ui/buttons.h"
#include "ui/layer.h"

namespace velmoran {

/// A test of what lies over a screen: the screen is a sky with one button, which counts its clicks.
class SceneryTest : public ToolkitTest {
protected:
    SceneryTest() {
        screen = scene().add<QLayer>(Color{96, 150, 190});
        button = screen->add<QButtonGreen>("下 界").at(200, 460);
        button->onClicked = [this] { ++clicks; };
    }

    /// Taps where the button is, and tells whether it clicked.
    bool touchesReachTheScreen() {
        const int before = clicks;
        robot.tapAt(middleOf(*button));
        return clicks > before;
    }

    Handle<QLayer> screen;
    Handle<QButtonGreen> button;
    int clicks = 0;
};

}  // namespace velmoran
