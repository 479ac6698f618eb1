#include "model/friends.h"

#include <algorithm>

#include "core/lookup.h"

namespace velmoran {

const Friend* Friends::isMyFriend(int32_t id, std::string_view name) const {
    const Friend* byId = findBy(friends, id, &Friend::id);
    return byId || name.empty() ? byId : findBy(friends, name, &Friend::name);
}

const Friend* Friends::isApply(int32_t id) const {
    return findBy(friendApply, id, &Friend::id);
}

const Friend* Friends::isIgnore(int32_t id) const {
    return findBy(ignores, id, &Friend::id);
}

int Friends::waitingCount() const {
    auto count = std::ssize(friendApply);
    for (const auto* rows : {&friends, &friendApply, &ignores}) {
        count += std::ranges::count(*rows, PowerState::CanCollect, &Friend::powerState);
    }
    return static_cast<int>(count);
}

}  // namespace velmoran
