#pragma once

#include <optional>
#include <string>

namespace velmoran {

/// Someone to be pictured, and the files that picture them: `add<QImage>(Figure(id).head())`.
/// Whoever has no file of their own is shown as a stand-in.
class Figure {
public:
    /// How a player looks.
    struct Role {
        int job = 1;
        int sex = 1;
    };

    static constexpr int kPlayer = -1;
    static constexpr int kStandIn = 999;

    /// A companion, monster or speaker; any negative id is the player.
    Figure(int id);
    /// Any player.
    Figure(int job, int sex) : role_({job, sex}) {}

    std::string head() const;
    /// The half-body portrait.
    std::string portrait() const;
    std::string animation() const;

private:
    std::string file(std::string (*byId)(int), std::string (*byRole)(int, int)) const;

    int id_ = kPlayer;
    std::optional<Role> role_;
};

}  // namespace velmoran
