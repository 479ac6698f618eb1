#pragma once

#include <optional>
#include <string_view>

#include "protocol/attributes.h"

namespace velmoran {

/// The name of an attribute in tips; empty for one that is never shown.
std::string_view attrName(AttrId id);

/// The name of an attribute in the role windows.
std::optional<std::string_view> findAttrString(AttrId id);

/// The word for a gem kind, from which gem names are composed; empty for an unknown kind.
std::string_view gemName(GemKind kind);

}  // namespace velmoran
