#include "shell/requests.h"

#include "content/strings.h"
#include "model/signals.h"
#include "ui/dialog.h"

namespace velmoran {

Requests::Requests() {
    listen(signals().requestRefused, [this](MessageId id) {
        take(id);
        unanswered.emit(id);
    });
    listen(Dialog::state().timedOut, [this] {
        // The request stays, since its reply may yet come.
        if (const auto id = std::exchange(awaited_, std::nullopt)) unanswered.emit(*id);
    });
    // Nothing that was asked on the old connection will be answered.
    listen(signals().loggedIn, [this] { refuseAll(); });
}

void Requests::remember(MessageId id, std::any answered, Wait wait) {
    if (wait == Wait::Yes) {
        // The dialog lets only one be under way, so one of the same kind that is still kept has lost its answer.
        pending_[id].clear();
        awaited_ = id;
        Dialog::openWaiting(strings::sys_pleaseWaiting);
    }
    pending_[id].push_back(std::move(answered));
}

std::any Requests::take(MessageId id) {
    if (awaited_ == id) awaited_.reset();
    std::deque<std::any>& kept = pending_[id];
    if (kept.empty()) return {};
    std::any oldest = std::move(kept.front());
    kept.pop_front();
    return oldest;
}

void Requests::refuseAll() {
    awaited_.reset();
    for (const auto& [id, kept] : std::exchange(pending_, {})) {
        if (!kept.empty()) unanswered.emit(id);
    }
}

}  // namespace velmoran
