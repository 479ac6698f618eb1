#pragma once

#include "shell/scene_manager.h"
#include "ui/layer.h"

namespace velmoran {

class QProgressBar;

/// The loading screen: a picture, and a bar that climbs by itself until someone reports real progress.
class Loading : public QLayer {
public:
    static inline Handle<Loading> inst;

    Loading();

    /// From 0 to 1. Does nothing while no loading screen is up.
    static void setPercent(float fraction);

private:
    void onCleanup() override;
    void drive();

    Handle<QProgressBar> bar_;
    int ticks_ = 0;
};

/// Shows the loading screen while another scene is built and makes ready, however long that takes.
class LoadingScene : public Scene {
public:
    LoadingScene(std::function<Owned<GameScene>()> build, std::function<void(Owned<GameScene>)> show);

    /// Drops the target, and builds and shows nothing more.
    void cancel();

private:
    void onEnter() override;
    void poll();

    std::function<Owned<GameScene>()> build_;
    std::function<void(Owned<GameScene>)> show_;
    Owned<GameScene> toScene_;
    bool cancelled_ = false;
};

}  // namespace velmoran
