#pragma once

#include "core/callback.h"
#include "model/prize.h"

namespace velmoran::Dialog {

/// Presents a prize over the whole screen, after those that wait already. A tap or a few seconds end it.
/// `onDone` is called even when the scene has gone by then, so a screen wraps it in `whileAlive`.
void showNewGetItem(Prize prize, Callback<> onDone = {});

}  // namespace velmoran::Dialog
