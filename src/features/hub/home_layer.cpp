#include "features/hub/home_layer.h"

#include <utility>

#include "engine/actions.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/game_function.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/loading_scene.h"
#include "shell/routes.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "ui/audio_manager.h"
#include "ui/cloud.h"
#include "ui/figure.h"
#include "ui/image.h"
#include "ui/panel.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

/// How each depth of the sky follows the island.
constexpr float kBackRatio = 0.1f;
constexpr float kFarRatio = 0.3f;
constexpr float kNearRatio = 0.5f;
constexpr float kMistRatio = 0.4f;
constexpr int kMistOpacity = 102;
constexpr float kAdvertRatio = 0.4f;
/// The advert companion crosses the screen one way in this time, then comes back.
constexpr Seconds kAdvertCrossing{8};
constexpr float kAdvertLift = 80;    // below the middle of the screen
constexpr float kAdvertMargin = 30;  // at the left end of its way
/// How far past its right end the island may be dragged.
constexpr float kDragSlack = 50;
constexpr float kGroundScale = 1.3f;
/// From the level after it, the day's sign-in opens by itself once a run.
constexpr int kSignInLevel = 15;

struct Platform {
    Point offset;  // from the bottom middle of the screen
};
constexpr Platform kPlatforms[] = {{{0, 90}}, {{-150, 80}}, {{150, 80}}, {{-300, 90}}, {{300, 90}}};
constexpr size_t kMostOnPlatforms = std::size(kPlatforms);
/// How far above the bottom row's icons the feet of those over it stand, away from the design's shape.
constexpr float kPartyClearance = 4;
/// The island's picture stands on its left middle, this far above the screen's middle in the design.
constexpr Point kIslandPlace{80, 20};

/// A picture filling a layer of the parallax.
Owned<QWidget> pictureLayer(std::string_view file, Point place, Point anchor, Point scale, int opacity = 255) {
    auto layer = make<QWidget>();
    auto& picture = layer->add<QImage>(file).scale(scale.x, scale.y).opacity(opacity).at(place, anchor);
    picture.setCascadeOpacity(true);
    return layer;
}

/// The advert companion, walking to the left edge and back for ever.
Owned<QWidget> advertLayer() {
    auto layer = make<QWidget>();
    if (!badges().adHero) return layer;
    const float y = sh() / 2 - kAdvertLift;
    auto& portrait = layer->add<QImage>(Figure(badges().adHero->compID).portrait()).at(sw() / 2, y);
    const float halfWidth = portrait.size().width / 2;
    portrait.runAction(act::forever(act::sequence({
        act::moveTo(kAdvertCrossing, {halfWidth + kAdvertMargin, y}),
        act::moveTo(kAdvertCrossing, {sw() - halfWidth, y}),
    })));
    return layer;
}

/// What lasts for the run.
struct HubRun {
    bool hadShowSign = false;  // the day's sign-in has opened by itself
};

float fitHeight(std::string_view file, float height) {
    return height / pictureSize(file).height;
}

}  // namespace

HomeLayer::HomeLayer(bool showSeize) : showSeize_(showSeize) {
    publishAs(inst);
    init();
    listen(signals().gains, [this](const GainReport&) {
        refreshResource();
        refreshExp();
        syncGridMenu();
    });
    listen(signals().level, [this](int32_t) {
        refreshRoleLevel();
        refreshExp();
        refreshResource();
    });
    listen(signals().moneyTreeShaken, [this] { moneyTreeRefresh(); });
    listen(signals().formation, [this] { loadAnimation(); });
    listen(signals().badges, [this] { refreshBadges(); });
    listen(signals().bag, [this] { syncGridMenu(); });
    // Another role is built afresh; a renewed login of this one only refreshes what it shows.
    listen(signals().roleChanged, [] { open(route::Home{}); });
    listen(signals().loggedIn, [this] { refreshAll(); });
}

void HomeLayer::refreshAll() {
    refreshResource();
    refreshExp();
    refreshRoleLevel();
    loadAnimation();
    syncGridMenu();
    refreshBadges();
    refreshChatInfo();
}

bool HomeLayer::isPrepared() {
    const CommonData& data = commonData();
    if (data.playerDataOk && !hadInitAnimation) {
        hadInitAnimation = true;
        initAnimations();
        Loading::setPercent(0.1f);
    }
    if (data.functionStatesOk() && !hadInitFunctions) {
        hadInitFunctions = true;
        initBuildings();
        initGridMenu();
        Loading::setPercent(0.2f);
    }
    if (!data.playerDataOk || !data.functionStatesOk()) return false;
    if (!shell().pool.uiOk()) shell().pool.cacheUI();
    return shell().pool.uiOk();
}

void HomeLayer::init() {
    const float width = sw();
    const float height = sh();
    auto& parallax = add<Parallax>().z(ZORDER_LAYER_PARALLAX).tag(TAG_PARALLAX).get();
    voidNode = parallax;
    const Point centre = screenCenter();
    const auto& [bg, far, near, island, mist] =
        std::tie(Resource::RES_HOME_BG, Resource::RES_HOME_LAYER6, Resource::RES_HOME_LAYER5, Resource::RES_HOME_LAYER3,
                 Resource::RES_HOME_LAYER2);
    const float bgScale = fitHeight(bg, height);
    parallax.addLayer(pictureLayer(bg, centre, ANCHOR_CENTER, {bgScale * 0.8f, bgScale}), -10, {kBackRatio, 1});
    const float farScale = fitHeight(far, height);
    parallax.addLayer(pictureLayer(far, {400, height / 2 - 85}, ANCHOR_CENTER, {farScale, farScale}), -1,
                      {kFarRatio, 1});
    const float nearScale = fitHeight(near, height);
    parallax.addLayer(pictureLayer(near, {300, height / 2 - 100}, ANCHOR_CENTER, {nearScale, nearScale}), 1,
                      {kNearRatio, 1});

    auto islandLayer = make<QWidget>();
    const float islandHeight = pictureSize(island).height;
    auto& picture = islandLayer->add<QImage>(island).at(
        kIslandPlace.x, height / 2 + kIslandPlace.y + islandLift(islandHeight), ANCHOR_LEFTCENTER);
    csize3 = picture.size();
    scale3 = height * 0.55f / csize3.height;
    functionContainer = islandLayer->add<QWidget>().z(1).at({});
    layer3 = parallax.addLayer(std::move(islandLayer), 3, {1, 1});

    if (badges().openAd) parallax.addLayer(advertLayer(), 4, {kAdvertRatio, 1});
    const float mistScale = fitHeight(mist, height * 0.5f);
    parallax.addLayer(pictureLayer(mist, {}, ANCHOR_BOTTOMLEFT, {mistScale, mistScale}, kMistOpacity), 4,
                      {kMistRatio, 1});
    layer1 = parallax.addLayer(make<QWidget>(), 5, {0, 0});
    auto& clouds = parallax.addLayer(make<Cloud>(10, -10), 4, {0, 0});
    announceHost(PopupHost::Hub, *layer1);

    clouds.add<QImage>(Resource::RES_HOME_LAYER1).scale(kGroundScale).at(width / 2, 0, ANCHOR_BOTTOMCENTER);
    placePlatforms(clouds);
    headframe = clouds.add<HomeHeadFrame>().z(20).at(5, height - 5, ANCHOR_TOPLEFT);
    const float stripHeight = pictureSize(Resource::RES_HOME_CHAT_BG).height;
    chatBg = clouds.add<QPanel>(Resource::RES_HOME_CHAT_BG, width, stripHeight).z(15).at({}, ANCHOR_BOTTOMLEFT);
    exp = clouds.add<QProgressBar>(Resource::RES_HOME_EXP_FILL, Resource::RES_HOME_EXP_BG, width - 4, 1, 0.01)
              .z(16)
              .at(width / 2, 0, ANCHOR_BOTTOMCENTER);
    exp->setCurve(Resource::RES_HOME_EXP_CURVE, 10);
    refreshExp();

    // The first finger drags; others do nothing.
    setAllTouchesListener({
        .began = [this](const Touch& touch) { dragger_ = dragger_.value_or(touch.id); },
        .moved = [this](const Touch& touch) { touch.id == dragger_ ? drag(touch.delta().x) : void(); },
        .ended = [this](const Touch& touch) { dragger_ = touch.id == dragger_ ? std::nullopt : dragger_; },
    });

    iconContainer = layer1->add<QWidget>().z(100).at({});
    placeRow(createLeftGridMenu(), licons, TAG_GRID_LEFT, {10, headframe->bottom()}, ANCHOR_TOPLEFT);
    refreshBountyIconState();
    placeRow(createChatMenu(), chatColumn_, TAG_CHAT, {10, 10});
    refreshBadges();
}

Point HomeLayer::platformPlace(size_t index) const {
    // The party stands as far below the island as in the design, wherever the island has risen to.
    const float designIsland = STD_DESIGN_SIZE.height / 2 + kIslandPlace.y;
    const float rise = layer3->children().front()->y() - designIsland;
    return Point{sw() / 2, rise} + kPlatforms[index].offset;
}

void HomeLayer::placePlatforms(Node& clouds) {
    for (size_t index = 0; index < std::size(kPlatforms); ++index) {
        // In front of the clouds that drift by.
        plats.push_back(clouds.add<Lotus>().z(12).at(platformPlace(index)));
    }
}

void HomeLayer::liftPartyOverBottomRow() {
    if (winSize() == STD_DESIGN_SIZE) return;
    const Rect row = bicons->worldBounds();
    for (size_t index = 0; index < plats.size(); ++index) {
        Lotus& platform = *plats[index];
        const Point place = platformPlace(index);
        const Rect at = platform.worldBounds();
        const bool over = at.right() > row.left() && at.left() < row.right();
        // A platform's middle is where its role's feet stand.
        platform.setPos(place.x, over ? std::max(place.y, row.top() + kPartyClearance) : place.y);
    }
}

float HomeLayer::islandLift(float islandHeight) {
    // The design has no height to spare, and its own shape is laid out as it says.
    if (sh() <= STD_DESIGN_SIZE.height) return 0;
    // Midway between the right column and the top row, the buildings clear both, where they fit.
    const auto [low, high] = buildingsBand(sh() / 2 + kIslandPlace.y, islandHeight);
    const float floor = rightColumnTop();
    const float ceiling = topRowBottom();
    if (high - low > ceiling - floor) return 0;
    return (floor + ceiling - low - high) / 2;
}

void HomeLayer::drag(float dx) {
    const float most = csize3.width - sw() + kDragSlack;
    const float x = voidNode->x() + dx;
    if (x <= 0 && x >= -most) voidNode->setX(x);
}

void HomeLayer::initAnimations() {
    plats.front()->setAni(Figure::kPlayer, {});
    loadAnimation();
}

void HomeLayer::loadAnimation() {
    const auto& slots = player().formationSlots;
    const auto found = [](int32_t slot) { return slot >= 0 && player().getPet(slot); };
    const size_t count = std::min<size_t>(std::ranges::count_if(slots, found), kMostOnPlatforms - 1);
    // Those nearest the end of the formation stand, the earliest of them beside the player.
    size_t platform = count;
    for (auto slot = slots.rbegin(); slot != slots.rend() && platform > 0; ++slot) {
        if (!found(*slot)) continue;
        const bool onTheLeft = platform % 2 == 1;
        const LotusRole::Poses poses = onTheLeft ? LotusRole::Poses{CtnAnimate::RIGHT_WAIT, CtnAnimate::RIGHT_ATTACKED}
                                                 : LotusRole::Poses{CtnAnimate::LEFT_WAIT, CtnAnimate::RIGHT_WAIT};
        plats[platform--]->setAni(*slot, poses);
    }
    for (size_t empty = count + 1; empty < plats.size(); ++empty) plats[empty]->removeAni();
}

void HomeLayer::onEnter() {
    QLayer::onEnter();
    sdkBridge().canRelogin = true;
    if (player().hasFinishedTask()) notifyCenter().notifyFinishTask();
    GuideManager& guides = guideManager();
    if (guides.hasGuide()) {
        guides.setNextState(GuideManager::STATE_NOP);
        guides.setState(GuideManager::STATE_SHOW_GUIDE);
    } else {
        openOnEntry();
        guides.setState(GuideManager::STATE_NOP);
    }
    shell().endings.backAtHub();
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_HOME);
    gc();
}

void HomeLayer::openOnEntry() {
    if (showNotice()) return;
    if (std::exchange(showSeize_, false)) {
        guideManager().setState(GuideManager::STATE_SHOW_SEIZE);
        open(route::SeizeTreasure{});
    } else if (badges().signInOpen && player().level > kSignInLevel && !runState<HubRun>().hadShowSign) {
        runState<HubRun>().hadShowSign = true;
        open(route::SignIn{});
    }
}

void HomeLayer::onExit() {
    stopOnlineCountdown();
    QLayer::onExit();
}

void HomeLayer::refreshExp() {
    // A level without a next one shows a full bar.
    const int64_t needed = player().levelUpExp;
    exp->setPercent(needed > 0 ? double(player().exp) / double(needed) : 1.0);
}

void HomeLayer::refreshRoleLevel() {
    for (const Handle<Lotus>& platform : plats) platform->refreshLevel();
}

}  // namespace velmoran
