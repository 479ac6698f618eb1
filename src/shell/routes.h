#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "shell/route.h"
#include "shell/scene_manager.h"
#include "shell/ui_pool.h"
#include "ui/screen_stack.h"

namespace velmoran {

template <class R>
concept SceneRoute = requires { SceneId{R::scene}; };

/// Says "暂未开启,敬请期待!".
void showNotOpenYet();

/// Who builds each route. A route that nobody registered says that it is not open yet, so areas need not know each
/// other.
class Routes : public Current<Routes> {
public:
    Routes(SceneManager& scenes, QUIPool& pool) : scenes_(scenes), pool_(pool) {}

    /// `factory` may take the route. It returns the screen, or nothing when it sees to the showing itself.
    template <class R>
    void add(auto factory) {
        Entry& entry = entries_[typeid(R)];
        entry.make = [factory = std::move(factory)](const void* route) -> Owned<Node> {
            const auto call = [&] {
                if constexpr (std::invocable<decltype(factory), const R&>) {
                    return factory(*static_cast<const R*>(route));
                } else {
                    return factory();
                }
            };
            if constexpr (std::is_void_v<decltype(call())>) {
                return call(), nullptr;
            } else {
                return call();
            }
        };
        if constexpr (SceneRoute<R>) scenesById_[R::scene] = targetOf(R{});
    }

    /// For a screen that is slow to build: `build` makes it once, behind the first loading screen, and
    /// `refresh(screen, route)` readies it for each opening.
    template <class R>
    void addPooled(auto build, auto refresh) {
        using Screen = typename decltype(build())::element_type;
        add<R>([this, refresh, key = pool_.add(std::move(build))](const R& route) {
            Owned<QWidget> screen = pool_.take(key);
            refresh(dynamic_cast<Screen&>(*screen), route);
            return screen;
        });
    }

    template <class R>
    bool has() const {
        return entries_.contains(typeid(R));
    }
    /// Every route that has a factory.
    std::vector<std::type_index> registered() const;

    /// Makes a route's screen for the caller to place. Empty when there is none to give.
    template <class R>
    Owned<Node> create(const R& route) {
        return create(typeid(R), &route);
    }

    /// Switches to a scene, or pushes a screen and gives it.
    template <class R>
    Node* open(const R& route) {
        if constexpr (SceneRoute<R>) {
            has<R>() ? scenes_.switchTo(targetOf(route)) : showNotOpenYet();
            return nullptr;
        } else {
            return push(create(route));
        }
    }

    /// For going back: a scene that nobody registered gives way to the hub.
    void switchToSceneById(SceneId id);

    /// The screen that a route last made, while that is on stage.
    template <class R>
    Node* findUI() const {
        return findUI(typeid(R));
    }

    template <SceneRoute R>
    SceneTarget targetOf(const R& route) {
        return {R::scene, [this, route] { return create(route); }};
    }

private:
    struct Entry {
        std::function<Owned<Node>(const void* route)> make;
        Handle<Node> latest;
    };

    Owned<Node> create(std::type_index kind, const void* route);
    Node* findUI(std::type_index kind) const;
    static Node* push(Owned<Node> screen);

    SceneManager& scenes_;
    QUIPool& pool_;
    std::map<std::type_index, Entry> entries_;
    std::map<SceneId, SceneTarget> scenesById_;

    template <class R>
    friend bool isUp();
};

template <class R>
Node* open(const R& route) {
    return Routes::current().open(route);
}

/// Pushes a route's screen in the middle, and fades it in.
template <class R>
Node* showScreen(const R& route) {
    Node* screen = open(route);
    if (screen) fadeInCentered(*screen);
    return screen;
}

inline void switchToSceneById(SceneId id) {
    Routes::current().switchToSceneById(id);
}

/// Whether a screen is on stage, or a scene is the one that is up or being loaded.
template <class R>
bool isUp() {
    const Routes& routes = Routes::current();
    if constexpr (SceneRoute<R>) {
        return routes.scenes_.target().id == R::scene;
    } else {
        return routes.findUI<R>() != nullptr;
    }
}

}  // namespace velmoran
