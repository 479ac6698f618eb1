#pragma once

#include <map>

#include "core/current.h"
#include "ui/widget.h"

namespace velmoran {

/// The first z of screens. Each screen that is pushed lies above the one before, and below dialogs.
inline constexpr int ZORDER_UI = 120000;
inline constexpr int ZORDER_CONFIRM = 3500000;

/// A base for nodes that soon go by themselves, and so must never become the parent of a dialog.
struct Transient {};

/// The layers that take screens and popups. Of the main screens that are up, the one named first does.
enum class PopupHost { Loading, RecruitHall, Arena, Hub, Battle, StageMap };

/// Where screens and popups go; the functions below are its face.
struct ScreenStack : Current<ScreenStack> {
    std::map<PopupHost, Handle<Node>> hosts;
    int topZ = ZORDER_UI;
};

/// For a host's constructor: `layer` is up from now until it first leaves the stage, and whenever it is on it.
void announceHost(PopupHost host, Node& layer);
/// Null while it is not up.
Node* findHost(PopupHost host);

/// The parent for screens, toasts and overlays: the main screen that is up, else the running scene.
Node& findGuideParent();
/// The parent for modal dialogs: the loading layer, else the running scene's front child, else the scene.
Node& findParent();

/// The z of the screen that was pushed last.
int screenZOrder();

void pushScreen(Owned<Node> screen);
void fadeInCentered(Node& screen);

/// Opens a screen above all that were opened before it.
template <class T>
T& pushUI(Owned<T> screen) {
    T& pushed = *screen;
    pushScreen(std::move(screen));
    return pushed;
}

/// Brings a screen that is open already to the top.
template <std::derived_from<Node> T>
T& pushUI(T& screen) {
    if (Owned<Node> taken = screen.detach()) pushScreen(std::move(taken));
    return screen;
}

/// Opens a screen in the middle, and fades it in.
template <class T>
T& showUI(Owned<T> screen) {
    fadeInCentered(*screen);
    return pushUI(std::move(screen));
}

/// Adds a widget to a parent at the height of the screens.
template <class T>
T& pop(Owned<T> widget, Node& parent) {
    return parent.add(std::move(widget)).z(screenZOrder()).get();
}

}  // namespace velmoran
