#include "features/modes/money_tree/money_tree.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

// The money tree, from the hub's icon, its jump link and the not-enough-copper prompt.
namespace velmoran {
namespace {

void takeShake(const USER_RockResponse& reply, const Sent<USER_RockRequest>& sent) {
    reportUses(sent);
    if (MoneyTree* tree = MoneyTree::inst.get()) tree->processRock(reply);
    // The hub's icon counts the shakes left.
    signals().badges.emit();
    Dialog::close();
}

void takeQuote(const USER_RockNotifyMsg& reply) {
    if (MoneyTree* tree = MoneyTree::inst.get()) tree->processRockMore(reply);
    Dialog::close();
}

}  // namespace

void addMoneyTree(Shell& shell) {
    shell.routes.add<route::MoneyTree>([]() -> Owned<Node> {
        // There is one tree at a time: the one up comes to the front, brought up to date.
        if (MoneyTree* tree = MoneyTree::inst.get()) {
            tree->refurbishWord();
            pushUI(*tree);
            return nullptr;
        }
        return make<MoneyTree>();
    });
    shell.replies.answer<USER_RockRequest, USER_RockResponse>(takeShake);
    shell.replies.answer<USER_RockMoreTimeRequest, USER_RockNotifyMsg>(takeQuote);
}

}  // namespace velmoran
