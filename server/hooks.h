#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

namespace velmoran::server {

struct Call;

/// Lets a feature hear of an event, or add its share to a message, that another one owns:
///
///     server.hooks.on<USER_PlayerLoginResponse>([](Call& call, auto& login) { login.tasks = questsOf(call); });
class Hooks {
public:
    template <class T>
    void on(std::function<void(Call&, T&)> hook) {
        hooks_[typeid(T)].push_back(
            [hook = std::move(hook)](Call& call, void* value) { hook(call, *static_cast<T*>(value)); });
    }

    /// Hands `value` to its hooks, in the order of the feature list, and gives what they have made of it.
    template <class T>
    T run(Call& call, T value) {
        for (const auto& hook : hooks_[typeid(T)]) hook(call, &value);
        return value;
    }

private:
    std::map<std::type_index, std::vector<std::function<void(Call&, void*)>>> hooks_;
};

}  // namespace velmoran::server
