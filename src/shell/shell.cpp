/*
 * Builds the one object in which scenes, routes, replies and run-wide services meet, and takes it
 * down again. The constructor first makes the services, then fills the reply table, and only then
 * lets segments from the native layer flow into it. The listeners set up here return pooled
 * objects on scene switches and role changes.
 */
#include "shell/shell.h"

#include "core/log.h"
#include "core/runtime.h"
#include "model/player.h"
#include "model/signals.h"
#include "native/handset.h"
#include "shell/fights.h"
#include "shell/hub_functions.h"
#include "shell/requests.h"
#include "shell/sdk_bridge.h"
#include "shell/server_errors.h"
#include "shell/state_replies.h"
#include "shell/tips/item_tips.h"
#include "shell/tips/tip_anchors.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "shell/tutorial/tutorial_replies.h"
#include "ui/toolkit.h"

namespace velmoran {

/// The run-wide objects that have accessors of their own.
struct Shell::Services {
    // `fights` and `guides` work on the shell's own `scenes`, which is declared before `services_`
    // and therefore already exists here.
    explicit Services(Shell& shell) : fights(shell.scenes), guides(shell.scenes) {}

    Requests requests;
    SDKBridge channels;
    Fights fights;
    GuideManager guides;
    NotifyCenter notices;
};

Shell::Shell() : services_(std::make_unique<Services>(*this)) {
    addServerErrors(replies);
    addStateReplies(replies);
    addTradeReplies(replies);
    followChapterOpenings(*this);
    addTutorialReplies(replies);
    addTipAnchors(anchors);
    routes.add<route::BuyPower>(buyPowerRequest);
    keep(baseLayer().addSegmentHandler([this](const Segment& segment) { replies.handleseg(segment); }));
    listen(scenes.switching, [this] { pool.takeBackAll(); });
    listen(signals().roleChanged, [this] { pool.reset(); });
    connectToolkit();
    hearPauseAndResume();
}

Shell::~Shell() {
    // Owned objects go newest first, so one may rely on those made before it; a vector's own
    // destructor promises no such order. The shell's members are still alive meanwhile.
    expire();
    while (!owned_.empty()) owned_.pop_back();
}

void Shell::connectToolkit() {
    toolkit().playerRole = [] { return Figure::Role{player().jobId, player().sex}; };
    toolkit().backToHub = [] { switchToSceneById(SCENE_ID_HOME); };
    toolkit().openVipIntro = [] { open(route::VipIntro{}); };
    ItemTips::connectToolkit();
}

void Shell::hearPauseAndResume() {
    if (runtime().platform != Platform::Android) return;
    keep(handset().registerCallback(HandsetCallback::Pause, [] { log::info("onPause"); }));
    keep(handset().registerCallback(HandsetCallback::Resume, [this] { resumed.emit(); }));
}

}  // namespace velmoran
