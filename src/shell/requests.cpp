#include "shell/requests.h"

#include <memory>

#include "content/strings.h"
#include "model/signals.h"
#include "shell/routes.h"
#include "shell/server_errors.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

std::set<MessageId>& sentKinds() {
    static std::set<MessageId> kinds;
    return kinds;
}

}  // namespace

const std::set<MessageId>& sentRequests() {
    return sentKinds();
}

bool detail::noteSent(MessageId id) {
    sentKinds().insert(id);
    return true;
}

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
    pending_[id].push_back({++sent_, std::move(answered)});
}

std::any Requests::take(MessageId id) {
    if (awaited_ == id) awaited_.reset();
    const auto found = pending_.find(id);
    if (found == pending_.end() || found->second.empty()) return {};
    std::any oldest = std::move(found->second.front().answered);
    found->second.pop_front();
    return oldest;
}

std::optional<MessageId> Requests::oldestOf(const std::vector<MessageId>& kinds) const {
    std::optional<MessageId> oldest;
    uint64_t first = 0;
    for (const MessageId kind : kinds) {
        const auto found = pending_.find(kind);
        if (found == pending_.end() || found->second.empty()) continue;
        if (!oldest || found->second.front().order < first) {
            oldest = kind;
            first = found->second.front().order;
        }
    }
    return oldest;
}

void Requests::refuseAll() {
    awaited_.reset();
    for (const auto& [id, kept] : std::exchange(pending_, {})) {
        if (!kept.empty()) unanswered.emit(id);
    }
}

void backToHubWhenUnanswered(QObject& screen, MessageId request, const std::function<bool()>& isBuilt) {
    // After the toast that tells why; once, since the waiting dialog's time-out and this one's may come together.
    const auto giveUp = [&screen, isBuilt, givenUp = std::make_shared<bool>(false)](Seconds toast) {
        if (isBuilt() || std::exchange(*givenUp, true)) return false;
        screen.scheduleFuncOnce(
            [isBuilt] {
                if (!isBuilt()) switchToSceneById(SCENE_ID_HOME);
            },
            toast);
        return true;
    };
    screen.listen(Requests::current().unanswered, [request, giveUp](MessageId id) {
        if (id == request) giveUp(toastTime());
    });
    // Not every such request goes with a waiting dialog, and one that does may lose it to another: a second after the
    // dialog's time-out, this one says it.
    screen.scheduleFuncOnce(
        [giveUp] {
            if (giveUp(toastTime())) showServerText(strings::sys_waitingOutTime);
        },
        Dialog::kWaitingSeconds + 1);
}

}  // namespace velmoran
