#pragma once

#include <memory>
#include <vector>

#include "shell/fight_endings.h"
#include "shell/holds.h"
#include "shell/replies.h"
#include "shell/routes.h"
#include "shell/startup.h"
#include "shell/tutorial/anchors.h"

namespace velmoran {

/// Where the features meet. Each registers its routes and replies here, once, at start-up.
/// Timers and listeners that last for the run can be its own: `shell.listen(signals().loggedIn, ...)`.
class Shell : public Current<Shell>, public QObject {
public:
    Shell();
    ~Shell() override;

    /// Makes an object that lives for the run: for a feature that has more to keep than `roleState` can hold.
    template <class T, class... Args>
    T& own(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        owned_.push_back(object);
        return *object;
    }

    Holds holds;
    SceneManager scenes;
    QUIPool pool;
    Routes routes{scenes, pool};
    Replies replies;
    /// The controls that guides point at.
    Anchors anchors;
    /// How each kind of fight ends.
    FightEndings endings;
    Startup startup{routes, scenes};

    /// The application is back in the foreground, on a platform that says so.
    Signal<> resumed;

private:
    struct Services;

    void connectToolkit();
    void hearPauseAndResume();

    std::unique_ptr<Services> services_;
    std::vector<std::shared_ptr<void>> owned_;
};

inline Shell& shell() {
    return Shell::current();
}

}  // namespace velmoran
