/*
 * Runs the garden's screen: construction sends a request, the reply's fields are stored, the
 * blocks are built from them once and later refreshed in place, and a tap on a block leads to the
 * action that its field allows. takeFields only stores, so it has to run before init or reinit,
 * which draw from the stored fields. A tap never changes those fields itself; it opens a dialog or
 * sends a request, and the choice of tree, field and companion travels through the shared
 * PeachGardenState.
 */
#include "features/modes/peach_garden/pantao.h"

#include "content/amount.h"
#include "features/modes/peach_garden/companion_picker.h"
#include "features/modes/peach_garden/select_plant.h"
#include "model/player.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/widgets/shortage.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/buttons.h"
#include "ui/cloud.h"
#include "ui/hand_tip.h"
#include "ui/icon_label.h"
#include "ui/screen_stack.h"
#include "ui/title_plate.h"

namespace velmoran {
namespace {

/// The middle of the fields' diamond on the garden's picture, which is 854 by 480.
constexpr Point kDiamondCentre{424, 226};
constexpr int kLevelBlock = 9;
constexpr int32_t kLevelBlockOpens = 50;
constexpr float kPurseTop = 28;
constexpr float kPurseLine = 30;
constexpr int kBlockZ = 1;
constexpr int kEffectZ = 20;

}  // namespace

Pantao::Pantao() : QLayer(kTransparent) {
    publishAs(inst);
    setEnableTouch(true, true);
    // Default fields all carry id 0; numbering them keeps each entry's id equal to its index even
    // before a reply.
    for (int8_t id = 0; id < kFarmFields; ++id) fields_[size_t(id)].id = id;
    request();
    // The garden has no way back before its fields, so fields refused or never answered end the visit.
    backToHubWhenUnanswered<FINCA_InitRequest>(*this, [this] { return initialised_; });
}

void Pantao::request() {
    sendRequest(FINCA_InitRequest{});
}

void Pantao::takeFields(const FINCA_InitResponse& reply) {
    fields_ = fieldsOf(reply);
    canGrowMoneyTree_ = reply.moneyTreeAllowed;
}

// The pointer leads into the stored array, so the next takeFields overwrites what it points at.
Field* Pantao::field(int fieldId) {
    return fieldId >= 0 && fieldId < kFarmFields ? &fields_[size_t(fieldId)] : nullptr;
}

// Rows run down to the left and columns down to the right, each step moving half a block both
// ways. Position 1 (row 1, column 1) lies one block height above the centre, 3 (row 1, column 3)
// one width to its right, 5 exactly on it at 424, 226, and 9 one height below.
Point Pantao::placeOf(int position) {
    const Size block = Block::kGround.size;
    const int row = (position - 1) / 3 + 1;
    const int column = (position - 1) % 3 + 1;
    return {kDiamondCentre.x + float(column - row) * block.width / 2,
            kDiamondCentre.y + float(4 - row - column) * block.height / 2};
}

void Pantao::init() {
    // A second call returns here, so blocks, labels and the gains listener are never added twice.
    if (std::exchange(initialised_, true)) return;
    auto& bg = add<QBackground>(Resource::RES_PANTAO_BG).get();
    bg_ = bg;
    add<QFunctionTitle>(strings::pantao_title);
    auto& back = add<QButtonBackToSky>().get();
    backToSky = back;
    back.onClicked = [this] {
        stopTimers();
        switchToSceneById(SCENE_ID_HOME);
    };

    const Player& self = player();
    tianbi_ = add<QTianbiLabel>(strings::shop_tianBi(returnResNum(self.currency)))
                  .at(16, sh() - kPurseTop, ANCHOR_LEFTCENTER);
    tongbi_ = add<QTongbiLabel>(strings::shop_tongBi(returnResNum(self.money)))
                  .at(16, sh() - kPurseTop - kPurseLine, ANCHOR_LEFTCENTER);

    for (int position = 1; position <= kFarmFields; ++position) {
        // Position p shows the field with id p - 1. The block draws itself during construction,
        // before onPlanted is assigned below.
        auto& block = bg.add<Block>(position, fields_[size_t(position - 1)]).z(kBlockZ).at(placeOf(position));
        block.onClicked = [this, &block] { blockClicked(block); };
        block.onPlanted = [this, &block] { playPlantEffect(block); };
        Blocks[size_t(position - 1)] = block;
    }
    placeHint();
    auto& effect = bg.add<QArmature>(Resource::RES_PANTAO_PLANT_EFFECT).z(kEffectZ).get();
    effect.setVisible(false);
    effect_ = effect;

    vipMsg_ = add<QLabel>("", plain(20, COLOR_YELLOW).shadowed({1, -1}, kBlack))
                  .at(16, sh() - kPurseTop - 2 * kPurseLine, ANCHOR_LEFTCENTER);
    add<Cloud>().at(0, 0);
    // Listening starts only once all three labels exist, because refreshResource uses them
    // unchecked.
    listen(signals().gains, [this](const GainReport&) { refreshResource(); });
    refreshResource();
}

void Pantao::reinit() {
    // The old hand goes first; placeHint adds a new one without looking for another, and may add
    // none if no field is empty.
    if (tipPlant) tipPlant->removeFromParent();
    for (size_t position = 0; position < Blocks.size(); ++position) {
        if (Blocks[position]) Blocks[position]->refreshData(fields_[position]);
    }
    placeHint();
}

void Pantao::placeHint() {
    for (const Handle<Block>& block : Blocks) {
        // Reads the block's own copy of the field, so the blocks must be refreshed before this
        // runs. The first empty field by position gets the hand and the search ends.
        if (block && block->field().candig) {
            tipPlant = HandTip::beside(*block, *bg_, HandTip::Look::HandOverPlant);
            return;
        }
    }
}

void Pantao::playPlantEffect(const Block& block) {
    // The blocks are built before the flourish: their first trees need none.
    if (!effect_) return;
    effect_->setPos(block.pos());
    effect_->setVisible(true);
    effect_->play(0);
    AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
}

void Pantao::refreshResource() {
    const Player& self = player();
    tianbi_->setTitle(strings::shop_tianBi(returnResNum(self.currency)), Glint::None);
    tongbi_->setTitle(strings::shop_tongBi(returnResNum(self.money)), Glint::None);
    if (const auto hint = getNextVipMsg()) vipMsg_->setString(*hint);
}

std::optional<std::string> Pantao::getNextVipMsg() const {
    const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_FARM_EXTEND);
    // A next level that the player already holds or has passed gives no hint.
    if (!next || next->vipLevel <= player().vipLevel) return std::nullopt;
    return std::string(strings::pantao_kuoChong(next->vipLevel));
}

void Pantao::blockClicked(Block& block) {
    // The order decides the action: for sale, then empty, then growing, then ripe. What matches
    // none of these is locked.
    const Field& field = block.field();
    if (field.canbuy) return buy(block);
    if (field.candig) return plant(field.id);
    if (field.isplanted && field.time > 0) return speedUp(block);
    if (field.isplanted) return reapRequest(field.id);
    showLocked(block);
}

void Pantao::buy(const Block& block) {
    // The price is looked up by the block's index less one, so the block at index 4 asks for the
    // cost numbered 3.
    const int32_t price = vipTables().getVipCost(VIP_ID_FARM_EXTEND, block.index() - 1);
    // The id is copied into the callback, so the purchase keeps to the field that was tapped
    // whatever the block shows when the player confirms.
    Dialog::openConfirm(strings::pantao_canPlant(price),
                        [fieldId = block.field().id] { sendAndWait(FINCA_ExtendRequest{fieldId}); });
}

void Pantao::plant(int8_t fieldId) {
    // Three cases: 1 offers both trees, 0 or no value yet goes straight to a peach tree, and any
    // other value does nothing.
    if (canGrowMoneyTree_ == 1) {
        Dialog::popDialog(pushUI(make<PanTaoSelectPlant>(fieldId)));
        return;
    }
    if (canGrowMoneyTree_.value_or(0) != 0) return;
    if (player().getPetNum() == 0) return Dialog::openErrorMessage(strings::pantao_text2);
    // Only the type is set here; the field and companion are filled in when the picker's choice is
    // made.
    peachGarden().type = PeachGardenState::PlantType::PeachTree;
    PanTaoExpTree::open(fieldId);
}

void Pantao::speedUp(const Block& block) {
    // Whole seconds, rounded down: 1999 ms counts as 1. The figure comes from the stored field,
    // not from the countdown on the block.
    const auto seconds = int32_t(block.field().time / 1000);
    const int32_t price = speedUpPrice(seconds, vipTables().countersOf(VIP_ID_FARM_PLANT_CD).payCost);
    Dialog::openConfirm(strings::pantao_costShou(price), [price, seconds, fieldId = block.field().id] {
        // The balance is checked on confirming, not on asking, as it may change while the dialog
        // is open. The price is the one that was shown, since it was captured by value.
        if (player().currency - price < 0) return Dialog::showTianbi();
        // The seconds and the price are what the reply reports.
        const int32_t counted = seconds >= 2 ? seconds - 1 : seconds;
        sendAndWait(FINCA_SpeedUpRequest{fieldId},
                    {spent(price, currency::kTianbi, "蟠桃园加速收获", std::to_string(counted) + "秒")});
    });
}

void Pantao::showLocked(const Block& block) {
    // At level 49 the ninth block explains its level rule; from 50 it falls through to the VIP
    // hint like the other locked blocks. Without a hint the tap shows nothing.
    if (block.index() == kLevelBlock && player().level < kLevelBlockOpens) {
        return Dialog::openErrorMessage("50级免费开启，加油升级吧。");
    }
    if (const auto hint = getNextVipMsg()) Dialog::openVIPConfirm(*hint);
}

void Pantao::reapRequest(int8_t fieldId) {
    std::map<int32_t, int>& levels = peachGarden().curLevel;
    // Emptied first, so a companion who has left the team keeps no old entry. The levels must be
    // noted before the request, because the harvest may raise them.
    levels.clear();
    for (const Pet& companion : player().pets) levels[companion.id] = companion.level;
    sendAndWait(FINCA_ReapRequest{fieldId});
}

void Pantao::stopTimers() {
    for (const Handle<Block>& block : Blocks) {
        if (block) block->stopTimer();
    }
}

void Pantao::onEnter() {
    QLayer::onEnter();
    guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_PANTAOYUAN);
    gc();
}

void Pantao::onExit() {
    QLayer::onExit();
    stopTimers();
}

void Pantao::onCleanup() {
    QLayer::onCleanup();
    gc();
}

}  // namespace velmoran
