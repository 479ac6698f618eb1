/*
 * Expands one list twice, to declare each feature's function and then call it.
 */
#include "app/features.h"

namespace velmoran {

#define FEATURE(add) void add(Shell& shell);
#include "app/features.inc"
#undef FEATURE

void addFeatures([[maybe_unused]] Shell& shell) {
#define FEATURE(add) add(shell);
#include "app/features.inc"
#undef FEATURE
}

}  // namespace velmoran
