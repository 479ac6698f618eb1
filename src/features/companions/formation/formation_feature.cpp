#include "features/companions/formation/bu_zhen.h"
#include "protocol/team.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

// The formation window, from the hub's icon.
namespace velmoran {

void addFormation(Shell& shell) {
    shell.routes.add<route::Formation>([]() -> Owned<Node> {
        // An open window covers the screen and swallows its touches, so it is only asked for again from under itself;
        // it is brought up to date where it stands.
        if (BuZhen* open = BuZhen::inst.get()) {
            open->updateSlotBG();
            open->updateHead();
            open->updateSlots();
            return nullptr;
        }
        return make<BuZhen>();
    });
    // The model takes the slots first. The answer to the window's own request places everyone where it asked; the
    // same message also comes unasked, when someone joins or leaves, and the open window then shows it as kept.
    shell.replies.answer<USER_FormationModifyRequest, USER_FormationPutResponse>(
        formation::answers, [](const USER_FormationPutResponse&, const Sent<USER_FormationModifyRequest>& asked) {
            BuZhen* window = BuZhen::inst.get();
            if (!asked) {
                if (window) window->keptElsewhere();
                return;
            }
            if (window) window->saved();
            Dialog::openMessage("布阵成功");
            Dialog::close();
        });
}

}  // namespace velmoran
