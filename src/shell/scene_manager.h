#pragma once

#include <functional>

#include "engine/scene.h"
#include "shell/route.h"

namespace velmoran {

class LoadingScene;

/// For the screen of a scene that is not ready at once: the loading screen stays up until it says so.
class Preparing {
public:
    /// Asked again and again, off stage; it may do its building here.
    virtual bool isPrepared() = 0;

protected:
    ~Preparing() = default;
};

/// A scene, and how to make the one screen in it.
struct SceneTarget {
    SceneId id = SCENE_ID_NONE;
    std::function<Owned<Node>()> makeScreen;
};

/// The scene around a feature's screen.
class GameScene : public Scene {
public:
    explicit GameScene(const SceneTarget& target);

    bool isPrepared();
    /// From here on, replies no longer find the screen by its `inst`.
    void withdrawScreen();

    const SceneId sceneID;

private:
    Handle<Node> screen_;
};

/// Changes the scene. Features go through `open(route)`.
class SceneManager {
public:
    /// Through the loading screen; while that is up already, straight on, and what it was loading is dropped.
    void switchTo(SceneTarget target);
    /// Without loading screen or fade, as start-up does.
    void showAtOnce(SceneTarget target);

    /// The scene that is up, or on its way.
    const SceneTarget& target() const { return target_; }
    /// From a switch until its loading screen has left the stage.
    bool isLoading() const;

    /// A switch has been asked for; `target` is still the old scene.
    Signal<> switching;
    /// The target is ready and about to be shown.
    Signal<> arriving;

private:
    void aimAt(SceneTarget target);
    Owned<GameScene> getSceneById();
    void switchDirect(Owned<GameScene> scene);

    SceneTarget target_;
    Handle<LoadingScene> loadingScene_;
    bool firstGoHome_ = true;
};

}  // namespace velmoran
