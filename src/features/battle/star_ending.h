#pragma once

#include "core/callback.h"

namespace velmoran {

class Battle;

/// The prologue's close: nine stars rise from the fallen heroes, gather on a turning ring while the field scrolls
/// away to the closing picture, and fly apart.
class StarEnding {
public:
    static void play(Battle& battle, Callback<> done);
};

}  // namespace velmoran
