#pragma once

namespace velmoran {

class Replies;

/// What the server says of the player's quests: new ones, progress and hand-ins.
void addQuestReplies(Replies& replies);

}  // namespace velmoran
