#pragma once

namespace velmoran {

class Replies;

/// Registers the last steps of the road into the game, and the pushes that keep the player's state current.
void addStateReplies(Replies& replies);

}  // namespace velmoran
