#pragma once

namespace velmoran {

class Shell;

/// The bounty board's route, and what the server says of the board.
void addBounties(Shell& shell);

}  // namespace velmoran
