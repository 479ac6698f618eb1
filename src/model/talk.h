#pragma once

#include "content/talk_item.h"
#include "protocol/talk.h"

namespace velmoran {

/// The line as the talk overlay plays it: where the player speaks, under the player's name.
TalkItem readTalkItem(const TalkRecord& record);

}  // namespace velmoran
