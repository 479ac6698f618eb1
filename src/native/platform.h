#pragma once

#include <string>

namespace velmoran::Util {

/// The handset's push token; empty on Windows and when the handset gives none.
std::string getDeviceToken();

/// The native layer's feature level.
int getAPILevel();

}  // namespace velmoran::Util
