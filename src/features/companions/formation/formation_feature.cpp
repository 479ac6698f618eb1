#include "features/companions/formation/bu_zhen.h"
#include "protocol/team.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

// The formation window, from the hub's icon.
namespace velmoran {

void addFormation(Shell& shell) {
    shell.routes.add<route::Formation>([]() -> Owned<Node> {
        if (BuZhen* open = BuZhen::inst.get()) {
            open->updateSlotBG();
            open->updateHead();
            open->updateSlots();
            return nullptr;
        }
        return make<BuZhen>();
    });
    // The model takes the slots first; this answers the window's own request, or tells of slots changed otherwise.
    shell.replies.answer<USER_FormationModifyRequest, USER_FormationPutResponse>(
        [](const USER_FormationPutResponse& /*reply*/) {
            if (BuZhen* window = BuZhen::inst.get()) {
                window->saved();
                Dialog::openMessage("布阵成功");
            }
            Dialog::close();
        });
}

}  // namespace velmoran
