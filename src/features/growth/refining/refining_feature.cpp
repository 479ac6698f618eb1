#include "content/resource.h"
#include "features/growth/refining/yuanshen.h"
#include "model/refining_sync.h"
#include "protocol/refining.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/dialog.h"

// Spirit refining, over the hub or in a scene of its own.
namespace velmoran {
namespace {

void addReplies(Replies& replies) {
    // The data themselves are taken by the model's own handler, which comes first.
    replies.answer<Refining_IosRequest, Refining_IosResponse>([](const Refining_IosResponse& /*data*/) {
        // A window closed before its data came has left no waiting dialog of its own: one up now is another's.
        if (!Yuanshen::isOpening || !Yuanshen::inst) return;
        Yuanshen::inst->init();
        Dialog::close();
    });
    replies.answer<Refining_UpStarIosRequest, Refining_UpStarIosResponse>([](const Refining_UpStarIosResponse& reply) {
        if (const auto locked = apply(reply, Yuanshen::requstObject)) Yuanshen::lockCount = *locked;
        AudioManager::playEffect(Resource::RES_SOUND_REFRESH);
        Dialog::close();
        if (Yuanshen::inst) Yuanshen::inst->upStarAnimate();
    });
    replies.answer<Refining_ActivateRequest, Refining_ActivateResponse>(
        [](const Refining_ActivateResponse& reply, const auto& sent) {
            // Premium currency that a refusal did not take is not reported as spent.
            reportUses(sent, reply.result != Refining_ActivateResponse::kRefused);
            const bool changed = apply(reply, Yuanshen::requstObject);
            Dialog::close();
            if (!changed || !Yuanshen::inst) return;
            Yuanshen::inst->refreshOperationPanel(Yuanshen::requstObject.node);
            AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
        });
    replies.answer<Refining_SmeltingRequest, Refining_SmeltingResponse>(
        [](const Refining_SmeltingResponse& reply, const auto& sent) {
            reportUses(sent);
            apply(reply, Yuanshen::requstObject);
            AudioManager::playEffect(Resource::RES_SOUND_REFRESH);
            Dialog::close();
            if (!Yuanshen::inst) return;
            // Even for a node that is gone, the reroll's sparks end: they would turn on without end.
            Yuanshen::inst->refreshOperationPanel(Yuanshen::requstObject.node);
            Yuanshen::inst->playSmeltingOver();
        });
    replies.on<Refining_Response>([](const Refining_Response& /*push*/) {});
}

}  // namespace

void addSpiritRefining(Shell& shell) {
    shell.routes.add<route::Refining>([] { return make<Yuanshen>(); });
    shell.routes.add<route::RefiningScene>([] {
        auto scene = make<QLayer>();
        scene->add<QBackground>(Resource::RES_LOADING_BG_ALL);
        // Closed, the window would leave its scene empty, without a way out: it goes back to the hub.
        scene->add<Yuanshen>()->onClosed = [] { switchToSceneById(SCENE_ID_HOME); };
        return scene;
    });
    // The hub opens the window over itself; the scene of its own has no way in from the game.
    shell.startup.addEntrance("refining", Startup::Needs::Login, [] { open(route::RefiningScene{}); });
    addReplies(shell.replies);
}

}  // namespace velmoran
