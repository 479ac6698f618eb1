#include "engine/window.h"

#include <stdexcept>

#include "engine/sdl.h"

#ifdef VELMORAN_SANITIZE
// Once the graphics driver is unloaded, the leak check takes all that it still held for leaks.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The leak check finds the drivers' thread-local blocks by a guess at an older C library's layout. When a block
// happens to start where that guess looks for a header, the check reads a wild range and dies at exit; the
// blocks need no reading, for what they point to is also held elsewhere.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace velmoran {
namespace {

float fitScale(Size content, Size room) {
    return std::min(room.width / content.width, room.height / content.height);
}

void require(bool done, const char* problem) {
    if (!done) throw std::runtime_error(std::string(problem) + " (" + SDL_GetError() + ")");
}

bool isHeadless(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

Window::Window(const WindowOptions& options) {
    const Size exact = options.size * (1 / fitScale(STD_DESIGN_SIZE, options.size));
    designSize_ = {std::round(exact.width), std::round(exact.height)};
    try {
        open(options);
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Tried in vain, Wayland's library prints complaints of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "there is no display");
    // Without a display SDL falls back on a driver that shows nothing.
    if (isHeadless(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display");
    }

    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(options.size.width),
                         int(options.size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window_, "cannot open a window");
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    require(renderer_, "cannot draw: OpenGL is needed");
    SDL_StopTextInput();
}

void Window::close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Size Window::desktopSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

float Window::density() const {
    return fitScale(designSize_, pixelSize());
}

Transform Window::view() const {
    const float scale = density();
    const Point margin = pixelSize().center() - designSize_.center() * scale;
    return {scale, 0, std::round(margin.x), 0, -scale, pixelSize().height - std::round(margin.y)};
}

Point Window::worldAt(Point fraction) const {
    return view().inverse() * pixelSize().at(fraction);
}

void Window::present() {
    SDL_RenderPresent(renderer_);
}

Bitmap Window::capture() const {
    const auto [width, height] = pixelSize();
    Bitmap bitmap{int(width), int(height), std::vector<Color>(size_t(width * height))};
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitchOf(bitmap.width));
    for (Color& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

}  // namespace velmoran
