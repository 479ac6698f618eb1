/*
 * Keeps a bounded queue of celebrations and the badge state of the quest buttons. News enters
 * through enqueue, which drops repeats and overflow, and then asks the tutorial for its
 * notification state. From there GuideManager's tick drives the queue: showFront puts the first
 * notice on screen, the popup's callback marks it finished, and popFront takes it away so that the
 * next can show. A quest finish also reports through taskFinishShown, whether it played or was
 * dropped.
 */
#include "shell/tutorial/notify_center.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "model/signals.h"
#include "shell/routes.h"
#include "shell/sdk_bridge.h"
#include "shell/tutorial/guide_manager.h"
#include "ui/audio_manager.h"
#include "ui/screen_stack.h"

namespace velmoran {

namespace {

/// Whether two celebrations tell of the same function or companion.
bool sameNews(const NotifyCenter::Kind& one, const NotifyCenter::Kind& other) {
    using NewFunction = NotifyCenter::NewFunction;
    using NewPet = NotifyCenter::NewPet;
    // Level-ups, quest finishes and stage clears match nothing, so two level-ups in a row are
    // queued as two celebrations.
    if (const auto* function = std::get_if<NewFunction>(&one)) {
        const auto* same = std::get_if<NewFunction>(&other);
        return same && same->id == function->id;
    }
    const auto* pet = std::get_if<NewPet>(&one);
    const auto* same = std::get_if<NewPet>(&other);
    return pet && same && same->companionId == pet->companionId;
}

}  // namespace

// Works by exclusion: a kind added to the variant counts as having a button, and the touch router
// lets touches through to it, unless it is named here.
bool NotifyCenter::Notice::hasButton() const {
    return !std::holds_alternative<LevelUp>(kind) && !std::holds_alternative<TaskFinished>(kind);
}

NotifyCenter::NotifyCenter() {
    // Nothing is celebrated before a role has logged in, and the login screen need not wait for them.
    listen(signals().loggedIn, [this] {
        // A later login finds the animations already held and loads nothing.
        if (!arms_.empty()) return;
        for (const TableText* file : {&Resource::RES_NOTIFY_LEVELUP, &Resource::RES_NOTIFY_TASK_ARM_FINISH,
                                      &Resource::RES_NOTIFY_NEWFUNC_OPEN}) {
            arms_.push_back(engine().animations.get(*file));
        }
    });
    listen(signals().roleChanged, [this] { clear(); });
    listen(sdkBridge().loggedOut, [this] { clear(); });
}

void NotifyCenter::playTaskFinish() {
    enqueue(TaskFinished{});
    // Set whatever the state, unlike checkGuideManagerState. The notice still joins the back of
    // the queue, and an interrupted guide stays queued in GuideManager, to resume once the
    // celebrations run out.
    guideManager().setState(GuideManager::STATE_NOTIFICATION);
}

void NotifyCenter::showFront() {
    Notice* notice = front();
    if (!notice || notice->hadShow) return;
    // Marked before the popup exists: from here on the tutorial takes a notice without a popup as
    // over, and enqueue neither drops this one nor counts it as a repeat.
    notice->hadShow = true;
    Owned<Celebration> popup = makePopup(notice->kind);
    // The weak pointer lets a popup finish harmlessly after its notice has left the queue.
    // popFront has by then reported an unfinished quest notice itself, so taskFinishShown is not
    // called twice for it.
    popup->onFinished = [this, weak = std::weak_ptr(queue_.front())] {
        const auto shown = weak.lock();
        if (!shown) return;
        shown->isFinish = true;
        if (std::holds_alternative<TaskFinished>(shown->kind) && taskFinishShown) taskFinishShown();
    };
    notice->popup = findGuideParent().add(std::move(popup)).z(Celebration::kZOrder).get();
    AudioManager::playEffect(Resource::RES_SOUND_DIAOCHAN);
}

Owned<Celebration> NotifyCenter::makePopup(const Kind& kind) const {
    using AniId = NotifyCenterArmatureUI::AniId;
    // One overload for each alternative of Kind; std::visit does not compile if one is missing.
    struct Maker {
        const NotifyCenter& centre;
        Owned<Celebration> operator()(LevelUp) const { return make<NotifyCenterArmatureUI>(AniId::ANI_ID_LEVELUP); }
        Owned<Celebration> operator()(TaskFinished) const {
            return make<NotifyCenterArmatureUI>(AniId::ANI_ID_TASKFIN);
        }
        Owned<Celebration> operator()(const NewFunction& opened) const {
            return make<NewFunctionUI>(opened.id, centre.functionIcon ? centre.functionIcon(opened.id) : "");
        }
        Owned<Celebration> operator()(const StageClear& amounts) const { return make<PassStageUI>(amounts); }
        Owned<Celebration> operator()(const NewPet& pet) const { return make<NewPetUI>(pet.portraitId, pet.name); }
    };
    return std::visit(Maker{*this}, kind);
}

void NotifyCenter::popFront() {
    if (queue_.empty()) return;
    // This copy keeps the notice alive past pop_front, and taskFinishShown, if called below, sees
    // the queue already without it.
    const std::shared_ptr<Notice> done = queue_.front();
    queue_.pop_front();
    if (done->popup) done->popup->removeFromParent();
    // Read after the popup is removed; a finished notice has already reported through its own
    // callback.
    if (!done->isFinish) gone(*done);
}

void NotifyCenter::gone(const Notice& notice) const {
    if (std::holds_alternative<TaskFinished>(notice.kind) && taskFinishShown) taskFinishShown();
}

// Goes through popFront so that a quest finish that never played still releases whatever waits on
// taskFinishShown.
void NotifyCenter::clear() {
    while (!queue_.empty()) popFront();
}

bool NotifyCenter::isButtonPopupUp() const {
    return !queue_.empty() && queue_.front()->popup && queue_.front()->hasButton();
}

void NotifyCenter::notifyNewTask() {
    using enum Badges::TaskState;
    markTaskIcon(TASKICON_STATE_NEW);
    badges().taskState = badges().taskState == Finished ? Both : New;
    signals().badges.emit();
    checkGuideManagerState();
}

void NotifyCenter::notifyFinishTask() {
    using enum Badges::TaskState;
    markTaskIcon(TASKICON_STATE_FINISH);
    badges().taskState = badges().taskState == New ? Both : Finished;
    signals().badges.emit();
    checkGuideManagerState();
}

// Only the finished half goes: Finished becomes None, while Both becomes New.
void NotifyCenter::notifyNoFinishedTask() {
    using enum Badges::TaskState;
    Badges& news = badges();
    if (news.taskIcon == TASKICON_STATE_FINISH) news.taskIcon = TASKICON_STATE_CLEAR;
    if (news.taskState == Finished) news.taskState = None;
    if (news.taskState == Both) news.taskState = New;
    signals().badges.emit();
}

// Opening the window clears New alone. Finished and Both stay, as looking at a finished quest does
// not hand it in.
void NotifyCenter::notifyOpenTaskUI() {
    if (badges().taskState == Badges::TaskState::New) badges().taskState = Badges::TaskState::None;
    if (badges().taskIcon == TASKICON_STATE_NEW) badges().taskIcon = TASKICON_STATE_CLEAR;
    signals().badges.emit();
}

void NotifyCenter::clearNotifyNewTask() {
    badges().taskIcon = TASKICON_STATE_CLEAR;
    badges().taskState = Badges::TaskState::None;
    signals().badges.emit();
}

// Away from the hub the icon keeps its old mark, while the callers set taskState on any screen.
void NotifyCenter::markTaskIcon(TaskIconState state) {
    // The hub sets its mark of a finished quest again when it is entered; news of a new one it misses.
    if (isUp<route::Home>()) badges().taskIcon = state;
}

void NotifyCenter::queue(Kind kind) {
    enqueue(std::move(kind));
    checkGuideManagerState();
}

void NotifyCenter::enqueue(Kind kind) {
    // Only notices still waiting count as repeats, so news equal to the celebration on screen is
    // queued again.
    const auto repeats = [&kind](const std::shared_ptr<Notice>& notice) {
        return !notice->hadShow && sameNews(notice->kind, kind);
    };
    if (std::ranges::none_of(queue_, repeats)) {
        queue_.push_back(std::make_shared<Notice>(Notice{.kind = std::move(kind)}));
        // The one on screen stays until it is done.
        if (queue_.size() > kMostWaiting) {
            // With 21 notices and the first on screen, the second is dropped; if none is showing,
            // the first is. The limit guarantees that a second exists.
            const auto oldest = queue_.begin() + (queue_.front()->hadShow ? 1 : 0);
            const std::shared_ptr<Notice> dropped = *oldest;
            queue_.erase(oldest);
            // A dropped quest finish is reported as if it had been shown, or its waiter would
            // never go on.
            gone(*dropped);
        }
    }
}

// In any other state the notice just waits; GuideManager's tick looks at hasNotify and turns to it
// once the tutorial is free.
void NotifyCenter::checkGuideManagerState() {
    using enum GuideManager::State;
    const GuideManager::State state = guideManager().getState();
    if (state == STATE_NOP || state == STATE_SHOW_AUTO_TASK) guideManager().setState(STATE_NOTIFICATION);
}

}  // namespace velmoran
