#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

class Shell;
struct Friend;

// What the player asks of the friend lists. The server's list replies, not the client, change them.

void requestAddFriend(int32_t id, const std::string& name);
void requestShieldPlayer(int32_t id, const std::string& name);
void requestAcceptFriend(int32_t id);
void requestRejectFriend(int32_t id);
/// Kind 0 removes a friend, 2 lifts a block.
void requestDeleteFriend(int32_t id, int8_t kind);
void requestSendPowerFriend(int32_t id);
void requestGetPowerFriend(int32_t id);
void requestPkFriend(const Friend& other);
void requestList(int8_t list);

void addFriendReplies(Shell& shell);

}  // namespace velmoran
