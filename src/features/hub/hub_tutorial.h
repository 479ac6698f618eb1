#pragma once

namespace velmoran {

class Shell;

/// The hub's icons and buildings that guides point at, and its icons for the celebrations of new functions.
void addHubTutorial(Shell& shell);

}  // namespace velmoran
