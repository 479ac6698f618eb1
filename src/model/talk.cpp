/*
 * Copies a talk record into a line for the overlay; a negative `iconId`, such as -1, takes the
 * player's name instead.
 */
#include "model/talk.h"

#include "model/player.h"

namespace velmoran {

TalkItem readTalkItem(const TalkRecord& record) {
    return {.type = TalkItem::Type{record.type},
            .name = record.iconId < 0 ? player().name : record.name,
            .iconId = record.iconId,
            .content = record.content,
            .position = record.position};
}

}  // namespace velmoran
