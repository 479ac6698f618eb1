#include "content/strings.h"

// NOLINTNEXTLINE(bugprone-macro-parentheses): the key is a name to declare, not an expression.
#define TEXT(key, text) constinit decltype(key) key{#key, text};
#define UNWRITTEN(key, placeholders) TEXT(key, nullptr)
#define TEXT_LIST(key, ...)                              \
    constexpr const char* key##_items[] = {__VA_ARGS__}; \
    TEXT(key, key##_items)

namespace velmoran::strings {

#include "content/strings_values.inc"

}  // namespace velmoran::strings
