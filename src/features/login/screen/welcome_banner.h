#pragma once

#include "engine/grid_node.h"
#include "ui/widget.h"

namespace velmoran {

/// "Welcome back" with the account's name across the top of the screen. It breaks in by tiles, holds, breaks away
/// again and hides.
class WelcomeBanner : public QWidget, public GridNode {
public:
    explicit WelcomeBanner(std::string_view name);
};

}  // namespace velmoran
