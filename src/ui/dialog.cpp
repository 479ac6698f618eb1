/*
 * Opens the popups that stand over a screen and keeps track of them in the shared Dialog::state().
 * Waiting dialogs and the quality selection share one modal slot, so opening one closes the last,
 * while confirms and toasts can stand side by side. Flying strings and notices wait in bounded
 * queues, which timers set up by DialogState's constructor look at every half second.
 */
#include "ui/dialog.h"

#include "content/strings.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "ui/popups/notice_bar.h"
#include "ui/popups/toast.h"
#include "ui/popups/waiting_dialog.h"
#include "ui/toolkit.h"

namespace velmoran {
namespace {

constexpr Seconds kQueueTick = 0.5;
constexpr Seconds kShortWait = 0.5;

template <class T>
T& openModal(Node& parent, Owned<T> layer) {
    Dialog::close();
    Dialog::setTouchEnable(*layer, true);
    // The slot is filled while the layer is still owned here; after the move below, the pointer is
    // empty.
    Dialog::state().modal = *layer;
    return parent.add(std::move(layer)).z(ZORDER_DIALOG).get();
}

Confirm& showConfirm(Node& parent, std::string_view text, Confirm::Choice first,
                     std::optional<Confirm::Choice> second = {}) {
    Confirm& confirm = parent.add<Confirm>(text, std::move(first), std::move(second)).z(ZORDER_CONFIRM).get();
    Dialog::setTouchEnable(confirm, true);
    Dialog::popDialog(confirm);
    // Confirms that are gone leave empty handles behind, which are cleared here so that the list
    // does not grow with each new one.
    std::erase(Dialog::state().confirms, nullptr);
    Dialog::state().confirms.emplace_back(confirm);
    return confirm;
}

/// Adds to a queue of popups still to show, letting the oldest go beyond `most`.
template <class T>
void enqueue(std::deque<T>& queue, T entry, size_t most) {
    queue.push_back(std::move(entry));
    while (queue.size() > most) queue.pop_front();
}

void showNextFlyString() {
    auto& queue = Dialog::state().flyStrings;
    if (queue.empty()) return;
    // Takes one string a tick, so a burst of them appears half a second apart and not all at once.
    runningScene().add<FlyString>(queue.front()).z(ZORDER_DIALOG);
    queue.pop_front();
}

void showNextNotice() {
    DialogState& state = Dialog::state();
    // A notice that cannot be shown yet stays in the queue, and the next tick tries again.
    if (state.notices.empty() || state.noticeBar || findHost(PopupHost::Loading)) return;
    state.noticeBar = runningScene().add<NoticeBar>(state.notices.front(), showNextNotice).z(ZORDER_DIALOG);
    state.notices.pop_front();
}

}  // namespace

DialogState::DialogState()
    : waitingAnimId(WaitingDialog::drawSpinner()),
      waitingAnim(engine().animations.get(Figure(waitingAnimId).animation())) {
    scheduleFunc(showNextFlyString, kQueueTick);
    scheduleFunc(showNextNotice, kQueueTick);
}

namespace Dialog {

void openWaiting(std::string_view text, Callback<> onTimeout) {
    openWaiting(findParent(), text, std::move(onTimeout));
}

void openWaiting(Node& parent, std::string_view text, Callback<> onTimeout) {
    auto& waiting = openModal(parent, make<WaitingDialog>(state().waitingAnimId, text));
    waiting.countDown(kWaitingSeconds, [onTimeout = std::move(onTimeout)] {
        // The waiting dialog goes first, since a modal that a listener or onTimeout opens would
        // otherwise be closed by this same call.
        close();
        openErrorMessage(strings::sys_waitingOutTime);
        state().timedOut.emit();
        onTimeout();
    });
}

void openWitingForFunc(std::string_view text, Callback<> function, Node& parent) {
    // Closing before the call lets the function open a modal of its own and keep it.
    const auto goOn = [function = std::move(function)] {
        close();
        function();
    };
    openModal(parent, make<WaitingDialog>(state().waitingAnimId, text)).runCallFunc(goOn, kShortWait);
}

QualitySelect& openQualitySelect(std::string_view title, Callback<Qualities> onOk, Qualities flags) {
    return openModal(findParent(), make<QualitySelect>(title, flags, std::move(onOk)));
}

void close() {
    // The slot is emptied before the removal, so anything that the removal sets off finds no modal
    // in it. The signal below goes out even if nothing was open.
    if (const auto modal = std::exchange(state().modal, nullptr)) modal->removeFromParent();
    state().closed.emit();
}

Confirm& openConfirm(std::string_view text, Callback<> onOk, Callback<> onCancel, Node& parent) {
    return showConfirm(parent, text, {strings::sys_ok, std::move(onOk)}, {{strings::sys_cancel, std::move(onCancel)}});
}

Confirm& openConfirmOneBtn(std::string_view text, Callback<> onOk, Node& parent) {
    return showConfirm(parent, text, {strings::sys_ok, std::move(onOk)});
}

Confirm& openVIPConfirm(std::string_view text, Callback<> onOk, Callback<> onSecond, Node& parent) {
    // Without a handler of its own, the second button opens the VIP introduction.
    if (!onSecond) onSecond = toolkit().openVipIntro;
    return showConfirm(parent, text, {strings::sys_ok, std::move(onOk)}, {{strings::sys_lookVip, std::move(onSecond)}});
}

bool isConfirmUp() {
    return std::ranges::any_of(state().confirms,
                               [](const Handle<Node>& confirm) { return confirm && confirm->isShown(); });
}

void openErrorMessage(std::string_view text, const ToastOptions& options) {
    if (text.empty()) text = "Erro Message";
    if (state().toast && state().toastText == text) return;

    // Forgotten after its function, so that the function cannot show the same text again over it.
    const auto done = [onDone = options.onDone] {
        onDone();
        state().toast = nullptr;
    };
    std::deque<Handle<Toast>>& shown = state().toasts;
    // Toasts that ended by themselves must not count towards the limit, and the loop below relies
    // on every handle being live when it calls end().
    std::erase_if(shown, [](const Handle<Toast>& each) { return !each; });
    while (shown.size() >= DialogState::kMostToasts) {
        const Handle<Toast> oldest = shown.front();
        // Taken off the list before it ends, so the loop moves on whatever end() sets off. The
        // loop stops one short of the limit, which leaves room for the new toast.
        shown.pop_front();
        oldest->end();
    }
    Node& parent = options.parent ? *options.parent : findGuideParent();
    // A hold of zero or less falls back to 1.
    Toast& toast = parent.add<Toast>(text, options.hold > 0 ? options.hold : 1, done).z(ZORDER_DIALOG).get();
    shown.emplace_back(toast);
    // While an earlier toast is remembered, the new one is not recorded, and repeats are still
    // judged by the earlier text.
    if (state().toast) return;
    state().toast = toast;
    state().toastText = text;
}

void showFlyString(FlyString::Content content) {
    enqueue(state().flyStrings, std::move(content), DialogState::kMostFlyStrings);
}

void showFlyString(std::string_view text, Color color) {
    showFlyString({.message = std::string(text), .color = color});
}

void resetFlyString() {
    state().flyStrings.clear();
}

void showRtoLString(std::string_view text) {
    if (text.empty()) return;
    enqueue(state().notices, std::string(text), DialogState::kMostNotices);
    // Tried at once, so that with no bar up the notice need not wait for the next tick.
    showNextNotice();
}

void setTouchEnable(Node& node, bool swallow) {
    // Claims every point, so the node hears touches outside its own box too; with swallow set,
    // they go no further.
    node.setTouchListener(
        {.began = [](const Touch&) { return true; }, .swallows = swallow, .covers = [](Point) { return true; }});
}

void popDialog(Node& node) {
    node.setScale(0.5f);
    // It springs from half size to a scale of exactly 1, so a scale that the node had before is
    // lost.
    node.runAction(act::eased(ease::elasticOut, act::scaleTo(kPopTime, 1)));
}

}  // namespace Dialog
}  // namespace velmoran
