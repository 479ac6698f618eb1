#include "protocol/message_id.h"

namespace velmoran {
namespace {

constexpr int keyOf(MessageId id) {
    return id.main * 256 + id.sub;
}

}  // namespace

// These are switches so that a number used twice is a duplicate case, which does not compile.

std::string nameOf(MainType main) {
    switch (main) {
#define MODULE(name, number) \
    case name: return #name;
#define MESSAGE(module, name, number)
#include "protocol/message_ids.inc"
#undef MESSAGE
#undef MODULE
    }
    return std::to_string(static_cast<int>(main));
}

std::string nameOf(MessageId id) {
    switch (keyOf(id)) {
#define MODULE(name, number)
#define MESSAGE(module, name, number) \
    case keyOf(Protocol::name): return #name;
#include "protocol/message_ids.inc"
#undef MESSAGE
#undef MODULE
        default: return nameOf(id.main) + "/" + std::to_string(id.sub);
    }
}

}  // namespace velmoran
