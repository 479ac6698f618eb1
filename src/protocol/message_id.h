#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

/// The main modules: the first of the two numbers that head a message.
enum MainType : int8_t {
#define MODULE(name, number) name = (number),
#define MESSAGE(module, name, number)
#include "protocol/message_ids.inc"
#undef MESSAGE
#undef MODULE
};

/// Which message a segment holds. A sub type means something only within its module.
struct MessageId {
    MainType main{};
    int8_t sub = 0;

    auto operator<=>(const MessageId&) const = default;
    void fields(auto& io) { io(main, sub); }
};

/// The id of every message, under the message's name.
namespace Protocol {
#define MODULE(name, number)
#define MESSAGE(module, name, number) inline constexpr MessageId name{module, number};
#include "protocol/message_ids.inc"
#undef MESSAGE
#undef MODULE
}  // namespace Protocol

/// The name for logs, such as "BATTLE_Init" or "MAIN_BATTLE"; the bare numbers when there is none.
std::string nameOf(MessageId id);
std::string nameOf(MainType main);

}  // namespace velmoran
