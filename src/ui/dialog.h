#pragma once

#include <deque>

#include "ui/popups/confirm.h"
#include "ui/popups/fly_string.h"
#include "ui/popups/quality_select.h"
#include "ui/popups/toast.h"

namespace velmoran {

struct Animation;

/// What the popups share during one run; the functions of `Dialog` are its face.
struct DialogState : Current<DialogState>, QObject {
    DialogState();

    /// A waiting dialog ran out of time, and is gone.
    Signal<> timedOut;
    /// `Dialog::close` was called, by itself or to make room.
    Signal<> closed;

    /// The one waiting dialog or quality selector.
    Handle<Node> modal;
    std::vector<Handle<Node>> confirms;
    /// The toast whose text is not shown a second time.
    Handle<Node> toast;
    std::string toastText;
    /// Toasts rise to one place, each over the last: beyond these, the oldest on the screen gives way, so that a flood
    /// of texts neither fills the screen with nodes nor stalls it.
    static constexpr size_t kMostToasts = 3;
    std::deque<Handle<Toast>> toasts;
    /// A gain rises every half second and a notice crosses in 9.2 s: beyond these, the oldest that wait give way.
    static constexpr size_t kMostFlyStrings = 30;
    static constexpr size_t kMostNotices = 10;
    std::deque<FlyString::Content> flyStrings;
    std::deque<std::string> notices;
    Handle<Node> noticeBar;

    /// The figure that every waiting dialog of this run shows; holding its data keeps it loaded.
    int waitingAnimId;
    std::shared_ptr<const Animation> waitingAnim;
};

struct ToastOptions {
    Callback<> onDone;
    /// Without one, `findGuideParent`.
    Node* parent = nullptr;
    Seconds hold = 1;
};

/// The system's popups. One that goes with its parent calls none of its callbacks, and holds up no other.
namespace Dialog {

inline DialogState& state() {
    return DialogState::current();
}

/// How long a waiting dialog waits for its answer.
inline constexpr int kWaitingSeconds = 30;

// The modal slot holds one of these at a time; each takes the place of the one before.

/// Blocks all touches until `close`. After 30 s it closes itself, says so, fires `timedOut` and calls `onTimeout`.
void openWaiting(std::string_view text = {}, Callback<> onTimeout = {});
void openWaiting(Node& parent, std::string_view text = {}, Callback<> onTimeout = {});
/// Shows the spinner for half a second, then closes and calls `function`.
void openWitingForFunc(std::string_view text, Callback<> function, Node& parent = findParent());
QualitySelect& openQualitySelect(std::string_view title, Callback<Qualities> onOk, Qualities flags = {true});
/// Empties the modal slot, and leaves every other popup alone.
void close();

// Confirmations stand above everything and above each other, until one of their buttons closes them.

Confirm& openConfirm(std::string_view text, Callback<> onOk, Callback<> onCancel = {},
                     Node& parent = findGuideParent());
Confirm& openConfirmOneBtn(std::string_view text, Callback<> onOk = {}, Node& parent = findGuideParent());
/// Without `onSecond`, the second button leads to the VIP privileges.
Confirm& openVIPConfirm(std::string_view text, Callback<> onOk = {}, Callback<> onSecond = {},
                        Node& parent = findGuideParent());
bool isConfirmUp();

// These block nothing.

/// A toast. It may hold colour markup. The same text twice in a row shows once.
void openErrorMessage(std::string_view text, const ToastOptions& options = {});
inline void openMessage(std::string_view text, const ToastOptions& options = {}) {
    openErrorMessage(text, options);
}
/// Queues a gain to rise over the scene; one starts every half second. The oldest beyond `kMostFlyStrings` give way.
void showFlyString(FlyString::Content content);
void showFlyString(std::string_view text, Color color = COLOR_WHITE);
/// Drops those that have not started.
void resetFlyString();
/// Queues a line of news to cross the top of the screen. The queue waits while the loading layer is up, and its oldest
/// beyond `kMostNotices` give way.
void showRtoLString(std::string_view text);

// For building other popups.

/// Makes a node claim every touch, wherever it lands.
void setTouchEnable(Node& node, bool swallow);
/// Springs a node up from half its size.
/// How long a popped dialog takes to grow to its size.
inline constexpr Seconds kPopTime = 0.7;
void popDialog(Node& node);

}  // namespace Dialog
}  // namespace velmoran
