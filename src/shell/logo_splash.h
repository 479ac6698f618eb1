#pragma once

#include "engine/scene.h"

namespace velmoran {

/// A logo in the middle of the screen, with bands of one colour filling the rest.
class LogoSplash : public Node {
public:
    LogoSplash(std::string_view logo, Color bands);
};

/// The maker's logo, after the channel's where it has one. It calls `onFinish` when the last has faded.
class SplashScene : public Scene {
public:
    explicit SplashScene(Callback<> onFinish);
};

}  // namespace velmoran
