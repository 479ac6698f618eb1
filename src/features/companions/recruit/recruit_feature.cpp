#include "content/strings.h"
#include "features/companions/recruit/fengshen.h"
#include "model/growth_tables.h"
#include "protocol/role_sync.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

// The recruitment hall, a scene of its own.
namespace velmoran {

void addRecruit(Shell& shell) {
    shell.routes.add<route::Recruit>([](const route::Recruit& hall) { return make<Fengshen>(hall.goToJianbaoge); });
    shell.replies.on<USER_CompanionListResponse>([](const USER_CompanionListResponse& reply) {
        apply(reply);
        if (Fengshen* hall = Fengshen::inst.get()) hall->init();
    });
    // The model has taken the new member first. The hall's own recruit plays as it is answered; one who joins
    // otherwise, as a gift or a guide's, only changes the hall's counters and the card that shows him, since the
    // reveal would show the selected companion rather than him, and close a wait that is not his.
    shell.replies.answer<USER_CompanionRecuritRequest, USER_CompanionRecuritResponse>(
        [](const USER_CompanionRecuritResponse& joined, const USER_CompanionRecuritRequest& asked) {
            return joined.companion.unit.profile.id == asked.companionId;
        },
        [](const USER_CompanionRecuritResponse& joined, const Sent<USER_CompanionRecuritRequest>& asked) {
            Fengshen* hall = Fengshen::inst.get();
            if (!asked) {
                if (!hall) return;
                hall->refreshRes();
                // Found where it is, on any page: the guide's look-up would turn the page to it.
                if (CompanionCard* card = hall->cardOf(joined.companion.unit.profile.id)) {
                    card->setName(strings::fengshen_recruited);
                }
                return;
            }
            if (hall) {
                hall->refresh();
                hall->refreshRes();
            }
            Dialog::close();
        });

    const Handle<Fengshen>& hall = Fengshen::inst;
    // A guide names a card by its place in the hall, from 0, since no companion has the id 0 that the first
    // recruiting guide names (a companion's id is above 0 in the formation): the hall lists its companions in the
    // order they are offered, and one more level only adds to the end of the list, so a place always holds the same
    // companion.
    shell.anchors.add(kRecruitCardIds, [](int32_t place) -> Sighting {
        Fengshen* open = Fengshen::inst.get();
        if (!open) return miss();
        // Still coming while the list is awaited.
        if (!open->pageview) return notYet();
        const std::vector<RecruitableCompanion>& offered = growthTables().companionData;
        if (place < 0 || place >= std::ssize(offered)) return miss();
        if (CompanionCard* card = open->findWidget(offered[static_cast<size_t>(place)].id)) return *card;
        // Or while its page is being turned to.
        return open->waitingTurnpage || open->pageview->scrolling() ? notYet() : miss();
    });
    shell.anchors.add(WIDGET_ID_10, hall, &Fengshen::zhaomu);
    shell.anchors.add(WIDGET_ID_10_1, hall, [](Fengshen& open) -> Sighting {
        // Once the hall can recruit, the reveal's button is awaited: it comes with the recruit's answer.
        if (!open.zhaomu) return miss();
        return orNotYet(open.reveal ? open.reveal->zhaomuAniBtn.get() : nullptr);
    });
    shell.anchors.add(WIDGET_ID_44, hall, &Fengshen::backButton);
    shell.anchors.add(WIDGET_ID_44_1, hall, &Fengshen::jianbao);
}

}  // namespace velmoran
