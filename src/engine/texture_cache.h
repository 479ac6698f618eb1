#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/texture.h"

namespace velmoran {

/// Loads each picture of the package once. `x@2x.png` stands in for `x.png`.
class TextureCache {
public:
    enum class Look { Normal, Grey };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Never empty: a missing or broken file is logged once and gives a placeholder.
    std::shared_ptr<const Texture> get(std::string_view name, Look look = Look::Normal);
    static bool exists(std::string_view name);

    /// Frees the pictures that no node shows.
    void dropUnused();
    /// Forgets every picture, so that changed files are read anew. Nodes keep what they show.
    void clear();

private:
    using Textures = std::map<std::string, std::shared_ptr<const Texture>, std::less<>>;

    std::shared_ptr<const Texture> load(std::string_view name, Look look);

    SDL_Renderer* renderer_;
    Textures normal_;
    Textures grey_;
    std::set<std::string> reported_;
};

}  // namespace velmoran
