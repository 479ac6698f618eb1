#pragma once

namespace velmoran {

class Replies;

/// Enhancing, the starter pieces, the design maps and the pieces that the server puts on.
void addEquipmentReplies(Replies& replies);
/// Compounds: their information, their result and its confirmations.
void addCompoundReplies(Replies& replies);
/// Gems in sockets, the gem synthesis and its pages.
void addGemReplies(Replies& replies);

}  // namespace velmoran
