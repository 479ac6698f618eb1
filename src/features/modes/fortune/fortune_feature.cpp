#include "features/modes/fortune/fortune.h"
#include "features/modes/fortune/fortune_result.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

// The fortune teller's stall, reached from the sky activities hub and by its jump link.
namespace velmoran {
namespace {

void takeStall(const FORTUNE_InitResponse& reply) {
    if (Fortune* stall = Fortune::inst.get()) {
        stall->init();
        stall->setInitData(reply);
    }
}

void takeSign(FORTUNE_SignResponse reply, const Sent<FORTUNE_SignRequest>& sent) {
    const bool failed = reply.credit == kFailedDraw;
    // A failed draw took nothing, so it reports no spending.
    reportUses(sent, !failed);
    Fortune* stall = Fortune::inst.get();
    if (failed) {
        if (stall) stall->stopAnimation(false);
        return Dialog::openMessage(reply.title);
    }
    if (stall) {
        stall->saveResult(std::move(reply));
        stall->stopAnimation();
    }
    AudioManager::playEffect(Resource::RES_SOUND_GETSOME_THING);
}

void takeSmash(const FORTUNE_SmashResponse& reply) {
    Dialog::openErrorMessage(reply.message, {.onDone = [] {
                                 if (Fortune* stall = Fortune::inst.get(); stall && stall->resultDialog)
                                     stall->resultDialog->popClose();
                             }});
}

}  // namespace

void addFortune(Shell& shell) {
    shell.routes.add<route::Fortune>([] { return make<Fortune>(); });
    // Whatever the stall is told, the wait for it is over.
    shell.replies.onModule(MAIN_FORTUNE, [](const Segment&) { Dialog::close(); });
    shell.replies.answer<FORTUNE_InitRequest, FORTUNE_InitResponse>(takeStall);
    shell.replies.answer<FORTUNE_SignRequest, FORTUNE_SignResponse>(takeSign);
    shell.replies.answer<FORTUNE_SmashRequest, FORTUNE_SmashResponse>(takeSmash);
}

}  // namespace velmoran
