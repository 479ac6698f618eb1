#pragma once

namespace velmoran {

class Shell;

/// Lets every feature of the game register with the shell.
void addFeatures(Shell& shell);

}  // namespace velmoran
