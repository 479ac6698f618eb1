#pragma once

namespace velmoran {

class Replies;

/// Enhancing, the starter pieces, the design maps and the pieces that the server puts on.
void addEquipmentReplies(Replies& replies);

}  // namespace velmoran
