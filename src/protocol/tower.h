#pragma once

#include "protocol/message.h"

namespace velmoran {

// The servers' tower messages. The client asks nothing of the tower, and these change nothing.

using TOWER_OpenResponse = Unread<Protocol::TOWER_OpenResponse>;
using TOWER_battleResponse = Unread<Protocol::TOWER_battleResponse>;
using TOWER_RaidsResponse = Unread<Protocol::TOWER_RaidsResponse>;
using TOWER_FastRaidsResponse = Unread<Protocol::TOWER_FastRaidsResponse>;
using TOWER_ResetResponse = Unread<Protocol::TOWER_ResetResponse>;
using TOWER_OccupiedResponse = Unread<Protocol::TOWER_OccupiedResponse>;
using TOWER_OccupiedRefResponse = Unread<Protocol::TOWER_OccupiedRefResponse>;
using TOWER_RanklistResponse = Unread<Protocol::TOWER_RanklistResponse>;
using TOWER_CancelRaidsResponse = Unread<Protocol::TOWER_CancelRaidsResponse>;
using TOWER_RefreshOccResponse = Unread<Protocol::TOWER_RefreshOccResponse>;
using TOWER_RaidsOverResponse = Unread<Protocol::TOWER_RaidsOverResponse>;

}  // namespace velmoran
