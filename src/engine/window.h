#pragma once

#include <string>

#include "engine/texture.h"
#include "engine/transform.h"

struct SDL_Window;

namespace velmoran {

/// The least that is shown; a window of another shape extends one axis.
inline constexpr Size STD_DESIGN_SIZE{960, 640};

struct WindowOptions {
    std::string title = "Velmoran";
    Size size{1136, 640};
    /// Draws into memory, needing no display.
    bool offscreen = false;
};

/// The window and its renderer. Its size in design units is fixed when it opens; resizing only scales the picture.
class Window {
public:
    /// Throws, with a line for the player, when there is no display or nothing to draw with.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    Size designSize() const { return designSize_; }
    Size pixelSize() const;
    /// Pixels a design unit.
    float density() const;
    /// From world space to pixels from the top left, with the picture centred.
    Transform view() const;
    /// The world point at a fraction of the window's sides, from its top left.
    Point worldAt(Point fraction) const;
    /// The window's size in the units of the desktop, which the mouse uses.
    Size desktopSize() const;

    void present();
    /// What has been drawn and not yet presented.
    Bitmap capture() const;
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void open(const WindowOptions& options);
    void close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Size designSize_;
};

}  // namespace velmoran
