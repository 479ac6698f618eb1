/*
 * Moves the keyboard from one text receiver to the next and keeps SDL's text input running while
 * somebody holds it.
 */
#include "engine/keyboard.h"

#include "engine/engine.h"
#include "engine/sdl.h"

namespace velmoran {

void Keyboard::giveTo(TextReceiver& receiver, const Rect& worldArea) {
    TextReceiver* old = std::exchange(receiver_, &receiver);
    if (old) SDL_StopTextInput();
    const Window& window = engine().window;
    const float toDesktop = window.desktopSize().width / window.pixelSize().width;
    // The view gives pixels but SDL takes desktop units: 1000 units across 2000 pixels make the
    // factor 0.5.
    const Rect area = (Transform::scaling(toDesktop, toDesktop) * window.view()).boundsOf(worldArea);
    SDL_Rect box{int(area.origin.x), int(area.origin.y), int(area.size.width), int(area.size.height)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
    // Last, since its listener may pass the keyboard on, or remove the new receiver.
    if (old && old != &receiver) old->loseKeyboard();
}

void Keyboard::release() {
    if (TextReceiver* old = std::exchange(receiver_, nullptr)) {
        SDL_StopTextInput();
        // The field is null by now, so a nested release does nothing.
        old->loseKeyboard();
    }
}

}  // namespace velmoran
