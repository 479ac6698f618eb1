#pragma once

#include "content/table.h"

namespace velmoran {

/// The paths of a numbered or named series of files: frames, digits, icons.
using ResourcePattern = TablePattern<1>;

/// The paths of the package's files, by key: `Resource::RES_BTN_GREEN`, `Resource::RES_ITEM_PRE(iconId)`.
/// They are written in `content/resources/`, one file an area, which the asset builder reads too. The build derives
/// the declarations from those files, so moving a path rebuilds only `resource.cpp`.
namespace Resource {

#include "content/resources_keys.inc"

}  // namespace Resource

}  // namespace velmoran
