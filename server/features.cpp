/*
 * Includes the feature list twice, first to declare each add function, then to call it in list
 * order.
 */
#include "server/features.h"

namespace velmoran::server {

#define FEATURE(add) void add(Server& server);
#include "server/features.inc"
#undef FEATURE

void addFeatures([[maybe_unused]] Server& server) {
#define FEATURE(add) add(server);
#include "server/features.inc"
#undef FEATURE
}

}  // namespace velmoran::server
