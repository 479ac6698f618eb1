#pragma once

#include <map>
#include <memory>

#include "core/current.h"

namespace velmoran {

/// Owns the game state of one running client. It knows none of it by name: each piece is a type in a header of its
/// own, made on first use by an accessor such as `inline Badges& badges() { return roleState<Badges>(); }`.
/// A piece keeps its address for as long as the model lives.
class Model : public Current<Model> {
public:
    enum class Lifetime { Run, Role };

    template <class T, Lifetime lifetime>
    T& get() {
        using Held = Holder<T, lifetime>;
        auto& piece = pieces_[&Held::key];
        if (!piece) piece = std::make_unique<Held>();
        return static_cast<Held&>(*piece).value;
    }

    /// Gives everything that belongs to the role its initial value.
    void forgetRole() {
        for (auto& [key, piece] : pieces_) piece->forgetRole();
    }

private:
    struct Piece {
        virtual ~Piece() = default;
        virtual void forgetRole() = 0;
    };

    template <class T, Lifetime lifetime>
    struct Holder final : Piece {
        static inline char key;  // its address names the type
        T value{};

        void forgetRole() override {
            if constexpr (lifetime == Lifetime::Role) value = T{};
        }
    };

    std::map<const void*, std::unique_ptr<Piece>> pieces_;
};

/// State that lasts until the client ends.
template <class T>
T& runState() {
    return Model::current().get<T, Model::Lifetime::Run>();
}

/// State that outlasts a renewed login, but starts afresh when another role logs in.
template <class T>
T& roleState() {
    return Model::current().get<T, Model::Lifetime::Role>();
}

}  // namespace velmoran
