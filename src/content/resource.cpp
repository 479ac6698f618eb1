#include "content/resource.h"

#define RESOURCE(key, path) constinit decltype(key) key{#key, path};

namespace velmoran::Resource {

#include "content/resources_values.inc"

}  // namespace velmoran::Resource
