#pragma once

#include <string_view>

#include "core/clock.h"

namespace velmoran {

class Replies;

/// Registers what a refusal leads to: a toast, perhaps a change of scene, or a new login.
void addServerErrors(Replies& replies);

/// Shows a toast that can be seen on the loading screen too, and gives the time until it has gone.
Seconds showServerText(std::string_view text, Seconds hold = 1);
/// How long a toast that holds for `hold` is seen, as the refusals' are.
Seconds toastTime(Seconds hold = 1);

}  // namespace velmoran
