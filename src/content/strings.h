#pragma once

#include "content/table.h"

/// The texts that the player reads, by key. They are written in `content/strings/`, one file an area:
///
///     TEXT(sys_ok, "确 定")                       strings::sys_ok
///     TEXT(sys_level, "%d级")                     strings::sys_level(35)
///     TEXT_LIST(right_func_names, "好友", "试炼")  strings::right_func_names[1]
///     UNWRITTEN(shop_title, 0)                    a key without a text yet, and the number of its placeholders
///
/// The build derives the declarations from those files, so rewording a text rebuilds only `strings.cpp`.
namespace velmoran::strings {

#include "content/strings_keys.inc"

}  // namespace velmoran::strings
