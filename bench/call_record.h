#pragma once

#include <cstddef>
#include <vector>

#include <SDL.h>

// The bench links the game with its calls of the renderer wrapped (see CMakeLists.txt), so that a frame's calls can be
// kept and played again without the game that made them.
namespace velmoran {

/// The calls of the renderer that the game made while it was recording, with copies of what they pointed at.
class CallRecord {
public:
    /// Keeps every call of the renderer from now on, in place of those kept before.
    void start();
    void stop();

    /// Makes the kept calls again, in their order, straight to SDL.
    void replay() const;

    size_t calls() const { return calls_.size(); }
    /// Geometry calls only, for telling how well the game batches.
    size_t drawCalls() const;

    /// The calls that are kept.
    enum class Kind { Target, Clip, NoClip, DrawColor, Clear, Geometry, TextureBlend, DrawBlend, Update };
    struct Call {
        Kind kind;
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
        Uint8 color[4]{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        /// Into `vertices_` and `indices_`, or into `pixels_` with `pitch`.
        size_t first = 0;
        int count = 0;
        size_t firstIndex = 0;
        int indexCount = 0;
        int pitch = 0;
    };

private:
    friend struct Wrapped;

    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<unsigned char> pixels_;
};

/// The record that the wrapped calls go to, or none.
CallRecord*& recording();

}  // namespace velmoran
