#include "content/resource.h"

// NOLINTNEXTLINE(bugprone-macro-parentheses): the key is a name to declare, not an expression.
#define RESOURCE(key, path) constinit decltype(key) key{#key, path};

namespace velmoran::Resource {

#include "content/resources_values.inc"

}  // namespace velmoran::Resource
