/*
 * Opening the window only asks for the refining data; the reply then calls init(), which puts up
 * the role tabs, the node map and the two panels and wires their callbacks. A new star, an
 * activation or a reroll looks up the node of the selected role, records its target in
 * requstObject, sends its request and waits. The reply handlers apply the result to that target
 * and have the window redraw. Redrawing goes through refreshOperationPanel(), which also renews
 * lockCount, from which the reroll's price is worked out.
 */
#include "features/growth/refining/yuanshen.h"

#include <fmt/format.h>

#include "content/resource.h"
#include "content/strings.h"
#include "engine/actions.h"
#include "model/player.h"
#include "native/analytics.h"
#include "protocol/refining.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr Size kSize{STD_DESIGN_SIZE.width - 50, STD_DESIGN_SIZE.height - 40};
constexpr float kGap = 8;
constexpr int kMaxStars = 4;
constexpr float kStarRise = 70;
constexpr int kOrange = 3;

// The amount is passed as a positive number; the fixed word in the entry marks it as a decrease.
CurrencyUse premiumUse(std::string place, std::string detail, int64_t amount) {
    return {currency::kTianbi, std::move(place), std::move(detail), "减少", amount};
}

}  // namespace

Yuanshen::Yuanshen() : QWindow(strings::yuanshen_title, kSize) {
    setEnableTouch(true, true);
    // Set here as well as in onEnter(), because the data reply is dropped when it finds no inst.
    inst = *this;
    isOpening = true;
    sendAndWait(Refining_IosRequest{});
    Dialog::openWaiting(*this);
}

void Yuanshen::init() {
    // The data reply calls init() only while this is set, so clearing it keeps a later reply from
    // building the children twice.
    isOpening = false;
    roleTab = add<RoleTabs>(contentHeight()).at(inner(ANCHOR_TOPLEFT), ANCHOR_TOPLEFT);
    roleTab->onRoleSelected = [this] {
        // A selection made before the panels exist is ignored; the refresh at the end of init()
        // draws whichever role is selected by then.
        if (isInitFinished_) refresh();
    };
    nodeMap = add<NodeMap>().at(roleTab->right() + kGap, inner(ANCHOR_BOTTOMLEFT).y, ANCHOR_BOTTOMLEFT);
    nodeMap->onSelected = [this](int node) {
        curRefingID = node;
        refreshOperationPanel(node);
    };
    const float right = inner(ANCHOR_TOPRIGHT).x;
    upStarPanel = add<UpStarPanel>().at(right, inner(ANCHOR_TOPLEFT).y, ANCHOR_TOPRIGHT);
    upStarPanel->upStar->onClicked = [this] { upStar(); };
    linesPanel = add<AttributeLinesPanel>().at(right, inner(ANCHOR_BOTTOMLEFT).y, ANCHOR_BOTTOMRIGHT);
    linesPanel->onActivate = [this](int line, int32_t price) { activate(line, price); };
    linesPanel->onLock = [this](int line) { flipLock(line); };
    linesPanel->refine->onClicked = [this] { smelt(); };
    // A refused reroll stops its sparks quietly; one that times out ends as a reroll does, by the waiting dialog.
    whenUnanswered<Refining_SmeltingRequest>(*this, [this] { linesPanel->stopRolling(AttributeLinesPanel::Quietly); });
    // This has to precede refresh(), which returns at once while the flag is false.
    isInitFinished_ = true;
    refresh();
}

void Yuanshen::onEnter() {
    QWindow::onEnter();
    inst = *this;
    gc();
}

void Yuanshen::onExit() {
    QWindow::onExit();
    for (int level = 0; level <= kMaxStars; ++level) QArmature::removeCache(Resource::RES_YUANSHEN_RECRUIT(level));
    // Another window may have taken inst in its constructor by now; without the test, this exit
    // would cut that one off from its replies.
    if (inst.get() == this) inst = {};
}

void Yuanshen::onCleanup() {
    QWindow::onCleanup();
    gc();
}

void Yuanshen::refresh() {
    if (!isInitFinished_) return;
    nodeMap->show(role(), curRefingID);
    refreshOperationPanel(curRefingID);
}

// A node that the selected role lacks hides both panels and leaves lockCount as it was. Otherwise
// the count comes from the lines just drawn, so a changed lock has to pass through here before a
// price is worked out.
void Yuanshen::refreshOperationPanel(int node) {
    RefiningData* data = findNode({.role = roleId(), .node = node});
    upStarPanel->setVisible(data != nullptr);
    linesPanel->setVisible(data != nullptr);
    if (!data) return;
    nodeMap->select(node);
    upStarPanel->show(*data);
    lockCount = linesPanel->show(*data);
}

void Yuanshen::upStar() {
    const RefiningData* node = findNode({.role = roleId(), .node = curRefingID});
    if (!node) return;
    if (node->curLevel >= kMaxStars) return Dialog::openErrorMessage(strings::yuanshen_fullLevel);
    // Written before sending: the handler applies the reply to this target, not to whatever node
    // is selected when it arrives.
    requstObject = {.role = roleId(), .node = curRefingID};
    sendAndWait(Refining_UpStarIosRequest{.role = roleId(), .node = curRefingID});
    Dialog::openWaiting(*this);
}

void Yuanshen::activate(int line, int32_t price) {
    // Having exactly the price is enough: at a price of 50, a balance of 49 opens the shortage
    // dialog and 50 goes on.
    if (player().currency < price) return Dialog::showTianbi();
    requstObject = {.role = roleId(), .node = curRefingID, .line = line};
    // The entry travels with the request and is reported when the reply comes, because a refused
    // activation spends nothing.
    const auto use = premiumUse("激活元神", fmt::format("第{}个属性", line), price);
    sendAndWait(Refining_ActivateRequest{.role = roleId(), .node = curRefingID, .line = line}, {use});
    Dialog::openWaiting(*this);
}

void Yuanshen::flipLock(int line) {
    RefiningData* node = findNode({.role = roleId(), .node = curRefingID});
    if (!node || line < 1 || line > std::ssize(node->everyPropertyData)) return;
    PropertyData& pressed = node->everyPropertyData[static_cast<size_t>(line - 1)];
    pressed.lock = pressed.isLocked() ? PropertyData::kUnlocked : PropertyData::kLocked;
    refreshOperationPanel(curRefingID);
}

void Yuanshen::smelt() {
    const RefiningData* node = findNode({.role = roleId(), .node = curRefingID});
    if (!node) return;
    const auto isFree = [](const PropertyData& line) {
        return line.state != PropertyData::kInactive && !line.isLocked();
    };
    // At least one line must be both active and unlocked. Two locked lines and two inactive ones
    // leave nothing to reroll, so the error is shown.
    if (std::ranges::none_of(node->everyPropertyData, isFree)) {
        return Dialog::openErrorMessage(strings::yuanshen_refineError);
    }
    const bool risksOrange = std::ranges::any_of(
        node->everyPropertyData, [](const PropertyData& line) { return !line.isLocked() && line.quality == kOrange; });
    if (risksOrange) return void(Dialog::openConfirm(strings::yuanshen_refine_gold, [this] { sendSmelting(); }));
    sendSmelting();
}

void Yuanshen::sendSmelting() {
    const RefiningData* node = findNode({.role = roleId(), .node = curRefingID});
    if (!node) return;
    Refining_SmeltingRequest request{.role = roleId(), .node = curRefingID};
    // The locks are read from the records at sending time. The loop stops at the shorter of the
    // two lists, leaving further request entries at their defaults.
    for (size_t i = 0; i < request.lines.size() && i < node->everyPropertyData.size(); ++i) {
        request.lines[i].lock = node->everyPropertyData[i].isLocked() ? PropertyData::kLocked : PropertyData::kUnlocked;
    }
    const Player& self = player();
    CurrencyUses uses;
    // A free reroll skips the payment checks and reports no use. Otherwise pills are tried first:
    // if 3 are needed, a stack of 3 pays, while a stack of 2, or none, moves the whole price to
    // premium currency.
    if (self.refiningFreeCount <= 0) {
        const int32_t pills = refineItemCost(lockCount);
        const ItemPtr stack = self.getItemByKind(self.refingItemId);
        const bool paysInPills = (stack ? stack->count : 0) >= pills;
        // Only premium currency that the reroll takes is reported: one paid in pills, or free, spends none.
        if (!paysInPills) {
            if (self.currency < self.getRefiningCost(lockCount)) return Dialog::showTianbi();
            uses.push_back(premiumUse("元神刷新", fmt::format("锁定{}个", lockCount), self.getRefiningCost(lockCount)));
        }
    }
    requstObject = {.role = roleId(), .node = curRefingID};
    sendAndWait(request, std::move(uses));
    // The callback goes through inst rather than this, since the window may have closed while the
    // dialog waited.
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting, [] {
        if (inst) inst->playSmeltingOver();
    });
    // Started after the early returns above, so a reroll stopped for lack of currency shows no
    // sparks.
    linesPanel->startRolling();
}

void Yuanshen::playSmeltingOver() {
    linesPanel->stopRolling();
    AudioManager::playEffect(Resource::RES_SOUND_REFINING);
}

void Yuanshen::upStarAnimate() {
    const RefiningData* node = findNode({.role = roleId(), .node = requstObject.node});
    // A missing node counts as level 0 and so takes the plain refresh below, as does a role
    // switched since the request.
    const int level = node ? node->curLevel : 0;
    // Without a star to fly, the node's new data are shown all the same rather than left unseen.
    if (level < 1 || level > kMaxStars || requstObject.role != roleId()) return refresh();
    const QImage& target = *upStarPanel->stars[static_cast<size_t>(level - 1)];
    QImage& star =
        upStarPanel->add<QImage>(Resource::RES_YUANSHEN_STAR_FULL).z(5).at(target.pos() + Point{0, kStarRise});
    // The star swells to three times its size in 0.2 seconds, then shrinks and drops 70 in 0.6
    // seconds, which cancels the raised start. The panel is redrawn before the flying copy is
    // removed, so the place does not go blank in between.
    star.runAction(
        act::sequence({act::scaleTo(0.2, 3), act::spawn({act::scaleTo(0.6, 1), act::moveBy(0.6, {0, -kStarRise})}),
                       act::call([this] { refresh(); }), act::remove()}));
}

}  // namespace velmoran
