#include "ui/screen_stack.h"

#include <ranges>

#include "core/lookup.h"
#include "engine/actions.h"
#include "engine/scene.h"

namespace velmoran {

void announceHost(PopupHost host, Node& layer) {
    const auto arrive = [host, &layer] { ScreenStack::current().hosts[host] = layer; };
    arrive();
    layer.whenEntering(arrive);
    layer.whenExiting([host, &layer] {
        if (ScreenStack::exists() && findHost(host) == &layer) ScreenStack::current().hosts.erase(host);
    });
}

Node* findHost(PopupHost host) {
    return valueIn(ScreenStack::current().hosts, host).get();
}

Node& findGuideParent() {
    for (const auto& [host, layer] : ScreenStack::current().hosts) {
        if (layer && host != PopupHost::Loading) return *layer;
    }
    return runningScene();
}

Node& findParent() {
    if (Node* loading = findHost(PopupHost::Loading)) return *loading;
    for (const Owned<Node>& child : runningScene().children() | std::views::reverse) {
        if (!dynamic_cast<Transient*>(child.get())) return *child;
    }
    return runningScene();
}

int screenZOrder() {
    return ScreenStack::current().topZ;
}

void pushScreen(Owned<Node> screen) {
    // Screens stop below the dialogs, which they would otherwise cover after a long run; at that ceiling the order
    // holds all the same, for of two children with one z the later lies in front.
    ScreenStack::current().topZ = std::min(screenZOrder() + 1, ZORDER_DIALOG - 1);
    screen->setZ(screenZOrder());
    findGuideParent().addChild(std::move(screen));
}

void fadeInCentered(Node& screen) {
    screen.moveBy(winSize().center() - screen.center());
    // A screen that is itself a dimming sheet must not dim its children.
    screen.setCascadeOpacity(screen.opacity() == 255);
    screen.runAction(act::fadeTo(1, screen.opacity()));
    screen.setOpacity(0);
}

}  // namespace velmoran
