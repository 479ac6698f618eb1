/*
 * Finds the factory for a route whose type the header's templates have reduced to a type index and
 * an untyped pointer. A kind without an entry ends in the not-open message and an empty result.
 */
#include "shell/routes.h"

#include <ranges>

#include "ui/dialog.h"
#include "ui/screen_stack.h"

namespace velmoran {

void showNotOpenYet() {
    Dialog::openErrorMessage("暂未开启,敬请期待!");
}

Owned<Node> Routes::create(std::type_index kind, const void* route) {
    const auto entry = entries_.find(kind);
    if (entry == entries_.end()) {
        showNotOpenYet();
        return nullptr;
    }
    Owned<Node> screen = entry->second.make(route);
    // When the factory gives nothing, the screen made before stays on record, so `findUI` can
    // still find it.
    if (screen) entry->second.latest = *screen;
    return screen;
}

Node* Routes::push(Owned<Node> screen) {
    return screen ? &pushUI(std::move(screen)) : nullptr;
}

void Routes::switchToSceneById(SceneId id) {
    auto target = scenesById_.find(id);
    // The message shows only when the hub has no entry either.
    if (target == scenesById_.end()) target = scenesById_.find(SCENE_ID_HOME);
    target == scenesById_.end() ? showNotOpenYet() : scenes_.switchTo(target->second);
}

std::vector<std::type_index> Routes::registered() const {
    const auto kinds = std::views::keys(entries_);
    return {kinds.begin(), kinds.end()};
}

Node* Routes::findUI(std::type_index kind) const {
    const auto entry = entries_.find(kind);
    Node* screen = entry == entries_.end() ? nullptr : entry->second.latest.get();
    return screen && screen->isOnStage() ? screen : nullptr;
}

}  // namespace velmoran
