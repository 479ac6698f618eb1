#include "shell/requests.h"

#include <algorithm>
#include <memory>

#include "content/strings.h"
#include "model/signals.h"
#include "shell/routes.h"
#include "shell/server_errors.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

struct SentKinds {
    std::set<MessageId> kinds;
    std::map<MessageId, void (*)()> blanks;
};

SentKinds& sentKinds() {
    static SentKinds sent;
    return sent;
}

}  // namespace

const std::set<MessageId>& sentRequests() {
    return sentKinds().kinds;
}

void sendBlank(MessageId id) {
    sentKinds().blanks.at(id)();
}

bool detail::noteSent(MessageId id, void (*sendBlank)()) {
    sentKinds().kinds.insert(id);
    sentKinds().blanks.emplace(id, sendBlank);
    return true;
}

Requests::Requests() {
    listen(signals().requestRefused, [this](MessageId id) { refuse(id); });
    listen(Dialog::state().timedOut, [this] {
        const auto awaited = std::exchange(awaited_, std::nullopt);
        if (!awaited) return;
        // The request stays, since its reply may yet come; but it is undone now, and only now.
        for (Kept& kept : pending_[awaited->kind]) {
            if (kept.order == awaited->order && !std::exchange(kept.undone, true)) unanswered.emit(awaited->kind);
        }
    });
    // Nothing that was asked on the old connection will be answered.
    listen(signals().loggedIn, [this] { refuseAll(); });
}

void Requests::remember(MessageId id, std::any answered, Wait wait) {
    const bool waited = wait == Wait::Yes;
    if (waited) {
        // The dialog lets only one be under way, so one of the same kind that is still kept has lost its answer, and
        // so has one of a kind whose reply it shares, which went behind the dialog too: else that reply would be
        // taken for its answer.
        pending_[id].clear();
        for (const MessageId other : shell().replies.sharing(id))
            std::erase_if(pending_[other], [](const Kept& kept) { return kept.waited; });
        awaited_ = Awaited{id, sent_ + 1};
        Dialog::openWaiting(strings::sys_pleaseWaiting);
    }
    pending_[id].push_back({++sent_, std::move(answered), waited});
}

std::optional<Requests::Taken> Requests::takeFirst(const std::vector<MessageId>& kinds, const Fits& fits) {
    std::deque<Kept>* from = nullptr;
    std::deque<Kept>::iterator first;
    MessageId kind{};
    for (const MessageId each : kinds) {
        std::deque<Kept>& kept = pending_[each];
        const auto fitting =
            std::ranges::find_if(kept, [&](const Kept& request) { return fits(each, request.answered); });
        if (fitting != kept.end() && (!from || fitting->order < first->order)) {
            from = &kept;
            first = fitting;
            kind = each;
        }
    }
    if (!from) return std::nullopt;
    if (awaited_ && awaited_->order == first->order) awaited_.reset();
    Taken taken{kind, std::move(first->answered)};
    from->erase(first);
    return taken;
}

void Requests::refuse(MessageId id) {
    std::deque<Kept>& kept = pending_[id];
    if (awaited_ && awaited_->kind == id) awaited_.reset();
    if (kept.empty()) return unanswered.emit(id);
    const bool undone = kept.front().undone;
    kept.pop_front();
    if (!undone) unanswered.emit(id);
}

void Requests::refuseAll() {
    awaited_.reset();
    for (const auto& [id, kept] : std::exchange(pending_, {})) {
        if (std::ranges::any_of(kept, [](const Kept& request) { return !request.undone; })) unanswered.emit(id);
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
