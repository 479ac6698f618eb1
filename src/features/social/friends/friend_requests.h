#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

class Shell;
struct Friend;

// What the player asks of the friend lists. The server's list replies, not the client, change them.

void requestAddFriend(int32_t id, const std::string& name);
void requestShieldPlayer(int32_t id, const std::string& name);
void requestPkFriend(const Friend& other);
void requestList(int8_t list);

void addFriendReplies(Shell& shell);

}  // namespace velmoran
