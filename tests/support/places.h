#pragma once

#include <functional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace velmoran {

/// The game's scenes and screens, one a route, and which of them a run has seen.
class Places {
public:
    struct Place {
        std::string name;
        std::type_index route;
        /// Whether a player can get there from the hub. Those that cannot have a word on why.
        bool fromHub;
        /// Whether it is up and at rest, and so reached. Empty for a route that shows no screen of its own.
        std::function<bool()> isUp;
        /// Opens it as the game's own buttons would.
        std::function<void()> open;
    };

    Places();

    /// The names of the routes that the client registers and that this table does not know.
    std::vector<std::string> unknownRoutes() const;

    /// Marks whatever is up now as reached.
    void look();

    const std::vector<Place>& all() const { return places_; }
    const std::set<std::string>& reached() const { return reached_; }
    /// Those that the hub leads to and that no `look` has seen.
    std::vector<std::string> missed() const;

private:
    std::vector<Place> places_;
    std::set<std::string> reached_;
};

}  // namespace velmoran
