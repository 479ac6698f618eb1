#pragma once

#include "ui/window.h"

namespace velmoran {

/// How to reach the game's customer service, and a warning that its staff never ask for a password.
class KeFuUI : public QDialog {
public:
    KeFuUI();
};

}  // namespace velmoran
