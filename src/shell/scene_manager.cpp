#include "shell/scene_manager.h"

#include "engine/director.h"
#include "shell/loading_scene.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr Seconds kFadeTime = 0.2;

}  // namespace

GameScene::GameScene(const SceneTarget& target) : sceneID(target.id) {
    if (Owned<Node> screen = target.makeScreen()) screen_ = add(std::move(screen));
}

bool GameScene::isPrepared() {
    auto* preparing = dynamic_cast<Preparing*>(screen_.get());
    return !preparing || preparing->isPrepared();
}

void GameScene::withdrawScreen() {
    if (screen_) screen_->withdraw();
}

bool SceneManager::isLoading() const {
    return static_cast<bool>(loadingScene_);
}

void SceneManager::aimAt(SceneTarget target) {
    switching.emit();
    if (auto* leaving = dynamic_cast<GameScene*>(&runningScene())) leaving->withdrawScreen();
    // An earlier loading scene left to poll would, once its target is ready, show that over this switch's.
    if (loadingScene_) loadingScene_->cancel();
    target_ = std::move(target);
}

void SceneManager::switchTo(SceneTarget target) {
    aimAt(std::move(target));
    if (loadingScene_) {
        Owned<GameScene> scene = getSceneById();
        scene->isPrepared();  // its one chance to build before it is seen
        return switchDirect(std::move(scene));
    }
    auto loading = make<LoadingScene>([this] { return getSceneById(); },
                                      [this](Owned<GameScene> scene) { switchDirect(std::move(scene)); });
    loadingScene_ = *loading;
    engine().director.replaceScene(std::move(loading));
}

void SceneManager::showAtOnce(SceneTarget target) {
    aimAt(std::move(target));
    engine().director.replaceScene(getSceneById());
    arriving.emit();
}

Owned<GameScene> SceneManager::getSceneById() {
    Dialog::resetFlyString();
    auto scene = make<GameScene>(SceneTarget(target_));
    // Only the first hub has to wait for the server.
    if (scene->sceneID == SCENE_ID_HOME && !std::exchange(firstGoHome_, false)) scene->isPrepared();
    return scene;
}

void SceneManager::switchDirect(Owned<GameScene> scene) {
    engine().director.replaceScene(std::move(scene), kFadeTime);
    arriving.emit();
}

}  // namespace velmoran
