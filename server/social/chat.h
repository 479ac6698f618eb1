#pragma once

#include <string>

namespace velmoran::server {

struct Call;

/// Says a line in the world channel as the caller, to every role on its game server. Its markup is left as it is.
void sayInWorld(Call& call, std::string text);

}  // namespace velmoran::server
