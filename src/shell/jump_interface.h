#pragma once

#include <string_view>

/// Sends the player to where a task can be done. Link ids are a numbering of their own, not function ids.
namespace velmoran::JumpInterface {

void getFunc(int linkId);
/// For a link id that arrives as text.
void getFunc(std::string_view linkId);

}  // namespace velmoran::JumpInterface
