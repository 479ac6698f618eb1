/*
 * Draws a piece's gem sockets over a paged gem bag and turns taps on either into tips, questions
 * and server requests. Before each request setOldEquipment() copies the piece; when the reply has
 * been applied, updateGem() compares that copy with the current piece to choose effects and
 * messages, then redraws. Sockets and bag share one selection frame, moved by select(). Callbacks
 * of tips and dialogs may outlive the panel, so they hold a Handle to it and return once it is
 * gone.
 */
#include "features/growth/workshop/inlay_panel.h"

#include <fmt/format.h>

#include "content/util.h"
#include "model/attribute_names.h"
#include "model/badges.h"
#include "model/growth_tables.h"
#include "protocol/gem.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/shortage.h"
#include "ui/armature.h"
#include "ui/audio_manager.h"
#include "ui/bag/bag_grid.h"
#include "ui/bag/button_panel.h"
#include "ui/dialog.h"
#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {
namespace {

constexpr float kWidth = Enhance::kPanelSize.width;
constexpr float kTop = Enhance::kPanelSize.height;
/// Two by two in the socket panel: socket 1 top left, 2 top right, 3 bottom left, 4 bottom right.
const std::vector<Point> kSocketPlaces{{50, 186}, {275, 186}, {50, 88}, {275, 88}};
constexpr Size kSocketsSize{463, 236};
constexpr float kSocketsTop = kTop - 6;
constexpr int kBagColumns = 6;
constexpr int kBagRows = 2;
// In premium currency; charged only when the bag holds fewer chisels than the socket needs.
constexpr int32_t kPremiumPerChisel = 100;
constexpr float kSynthesisScale = 0.65f;
constexpr int kEffectZ = 20;

std::string gemTitle(int level, GemKind kind) {
    return fmt::format("{}级{}宝石", level, gemName(kind));
}

}  // namespace

// `oldEquipment_` is copied through the member `piece_`, because the parameter has been moved from
// by then; `piece_` must therefore stay declared before it. The piece must not be null.
InlayPanel::InlayPanel(Enhance& window, ItemPtr piece)
    : window_(window), piece_(std::move(piece)), oldEquipment_(*piece_) {
    setSize(Enhance::kPanelSize);
    buildSockets();
    buildBag();
    buildSynthesisButton();
}

const GemSocket* InlayPanel::socketAt(int socket) const {
    // Number 0 wraps to a huge index, so it fails the bound check and gives null, as does a number
    // past the piece's last socket.
    const auto index = static_cast<size_t>(socket - 1);
    return index < piece_->sockets.size() ? &piece_->sockets[index] : nullptr;
}

bool InlayPanel::checkGemMountState() const {
    return std::ranges::any_of(piece_->sockets, &GemSocket::isEmpty);
}

// Reads the state from the player's `stonesync` entries, where both the role and the piece must
// match. Without a matching entry the answer is false.
bool InlayPanel::canRaise(int socket) const {
    const RoleId owner = window_.selectedRole();
    return std::ranges::any_of(player().stonesync, [&](const StoneSync& states) {
        return states.id == owner && states.equipId == piece_->id &&
               states.getStoneSyncState(socket) == SocketState::Combinable;
    });
}

QWidget* InlayPanel::socketCell(int number) const {
    return buttonPanel->getCell(number);
}

void InlayPanel::buildSockets() {
    auto& holes = add<QButtonPanel>(kSocketPlaces, kSocketsSize).at(kWidth / 2, kSocketsTop, ANCHOR_TOPCENTER);
    for (const Point place : kSocketPlaces) holes.add<QImage>(Resource::RES_EQUIP_STON).z(-1).at(place);
    holes.onSelected = [this](QBagCell&, int socket) { tapSocket(socket); };
    // Must be set before the update below, which reaches the cells through it.
    buttonPanel = holes;
    updateGemInEquipment();
}

// Redraws the cells in place and finds the lowest locked socket, the one that can be opened next.
// For sockets that are open, locked, locked and missing, `lowestLocked_` ends as 2: socket 2 loses
// its gray and gets the unlock tip, 3 stays gray, and tapSocket() ignores 3 and 4. The start value
// 99 lies above kSockets, so with nothing locked no tap is held back.
void InlayPanel::updateGemInEquipment() {
    QButtonPanel& holes = *buttonPanel;
    lowestLocked_ = 99;
    for (int number = 1; number <= kSockets; ++number) {
        holes.resetBtnIconByIndex(number);
        const GemSocket* socket = socketAt(number);
        if (!socket) {
            // A socket that the piece lacks keeps its lock.
            holes.setBtnOpenStateByIndex(number, false);
        } else if (socket->hasGem()) {
            // A gem that the table does not know is still drawn, with a bonus of 0 and quality 1.
            const GemstoneDataItem* gem =
                growthTables().gemstoneData.getGemItemByGemKindLv(socket->stonekind, socket->stoneLevel);
            holes.setBtnIconAndAttriByIndex(number, socket->stoneIconId,
                                            gemTitle(socket->stoneLevel, socket->stonekind),
                                            (gem ? gem->gemQuality : 0) + 1,
                                            fmt::format("+{}{}", gem ? gem->gemAttr : 0, gemName(socket->stonekind)));
        } else if (socket->isEmpty()) {
            holes.setBtnOpenStateByIndex(number, true);
        } else {
            lowestLocked_ = std::min(lowestLocked_, number);
            holes.setBtnOpenStateByIndex(number, false);
            holes.setBtnColorGrayByIndex(number, true);
        }
        holes.setBtnIconFlagForUpdating(number, canRaise(number));
    }
    // Runs after the loop, which has grayed this socket together with the other locked ones.
    if (lowestLocked_ <= kSockets) {
        holes.setBtnColorGrayByIndex(lowestLocked_, false);
        holes.setBtnTipsForUnlock(lowestLocked_, "点击可解锁");
    }
}

void InlayPanel::buildBag() {
    const ItemList& gems = player().gemstoneBag;
    const int count = static_cast<int>(gems.size());
    auto& grid =
        add<QBagGrid>(kBagColumns, kBagRows, workshop::gemBagPages(count) * workshop::kGemsAPage).at(kWidth / 2, 100);
    std::vector<QBagGrid::Stack> stacks;
    for (const ItemPtr& gem : gems) stacks.push_back({gem->iconId, gem->count});
    grid.refreshBag(grid.getCellCount(), stacks);
    grid.onSelected = [this](QBagCell& cell, int index) { tapGem(cell, index); };
    pageview = grid;
    // The old frame may have belonged to the grid that updateGemGag() has just removed.
    selection_ = {};
}

void InlayPanel::buildSynthesisButton() {
    synthesisButton =
        add<QButton>(Resource::RES_EQUIP_COMB_JEWEL_BTN, "宝石合成").scale(kSynthesisScale).at(kWidth - 60, 20);
    synthesisButton->onClicked = [] { open(route::GemSynthesis{}); };
    if (badges().gemComposeState) {
        redDot_ = synthesisButton->add<QImage>(Resource::RES_TIP_NUM_BG)
                      .z(5)
                      .at(synthesisButton->w() - 8, synthesisButton->h() - 8);
    }
    // The anchor WIDGET_ID_40 is resolved through the window's `enhanceBtn`, so from here on it
    // finds the synthesis button.
    window_.enhanceBtn = synthesisButton;
}

void InlayPanel::updateGemGag() {
    if (pageview) pageview->removeFromParent();
    buildBag();
    if (redDot_) redDot_->setVisible(badges().gemComposeState);
}

// Keeps at most one frame visible across sockets and bag; null only clears it. The handle is
// tested first because the framed cell can have gone with its grid.
void InlayPanel::select(Node* frame) {
    if (selection_) selection_->setVisible(false);
    selection_ = frame ? Handle<Node>(*frame) : Handle<Node>{};
    if (frame) frame->setVisible(true);
}

void InlayPanel::tapSocket(int number) {
    if (number > lowestLocked_) return;
    select(buttonPanel->getCell(number)->sel.get());
    const GemSocket* socket = socketAt(number);
    // An open socket without a gem is only framed. So is one that the piece lacks, which gets this
    // far when no socket is locked.
    if (!socket || socket->isEmpty()) return;
    if (socket->isLocked()) return askToOpen(number);
    showGemTip(number);
}

// Needs a socket that exists, which tapSocket() has checked. The request names only the piece, not
// the socket or the way of paying.
void InlayPanel::askToOpen(int number) {
    const GemSocket& socket = *socketAt(number);
    const ItemPtr chisels = player().getItemByKind(socket.stoneId);
    const bool held = chisels && chisels->count >= socket.stoneCount;
    // The price covers the full count, not the shortfall: with 5 chisels needed and 3 held it is
    // 500. The cast comes before the product so that it is computed in 64 bits.
    const int64_t price = static_cast<int64_t>(socket.stoneCount) * kPremiumPerChisel;
    const std::string question = held ? fmt::format("主人，现在花费{}个{}开启第{}个宝石孔？", socket.stoneCount,
                                                    socket.stoneNeedEquipName, number)
                                      : fmt::format("主人，玄铁凿数量不足，您要花费{}天币开启宝石孔位吗？", price);
    Dialog::openConfirm(question, [this, held, price, panel = Handle(*this)] {
        if (!panel) return;
        select(nullptr);
        // The balance is read on confirmation, since it may have changed while the question stood
        // open; `held` is still the answer from when it was asked.
        if (!held && price > player().currency) return Dialog::showTianbi();
        setOldEquipment();
        sendAndWait(GEM_OpeningsRequest{.pieceId = piece_->id});
    });
}

void InlayPanel::showGemTip(int number) {
    const GemSocket& socket = *socketAt(number);
    const GemstoneDataItem* gem =
        growthTables().gemstoneData.getGemItemByGemKindLv(socket.stonekind, socket.stoneLevel);
    const GemCard card{.kind = socket.stonekind,
                       .level = socket.stoneLevel,
                       .gemAttr = gem ? gem->gemAttr : 0,
                       .quality = (gem ? gem->gemQuality : 0) + 1,
                       .iconId = socket.stoneIconId};
    const TipContext context{.scene = QIANGQIAN_SCENE, .isBag = false, .updateState = canRaise(number)};
    ItemTips::showTips(card, window_, context, [this, number, panel = Handle(*this)](TipAction action) {
        if (!panel) return;
        select(nullptr);
        // Looked up anew, because a reply may have changed the piece while the tip was open. The
        // inner confirmation likewise captures only the number, not a reference into the sockets.
        const GemSocket* socket = socketAt(number);
        if (!socket) return;
        const GemSocket& chosen = *socket;
        if (action == TipAction::TakeOff) {
            Dialog::openConfirm(fmt::format("花费{}铜钱，卸载宝石？", chosen.stoneDownloadCurr), [this, number, panel] {
                if (!panel) return;
                setOldEquipment();
                sendAndWait(GEM_RemoveRequest{.socket = static_cast<int8_t>(number), .pieceId = piece_->id});
            });
        } else if (action == TipAction::Compound) {
            setOldEquipment();
            sendAndWait(GEM_SyntheticEquimentRequest{
                .gem = chosen.stoneValue, .pieceId = piece_->id, .socket = chosen.stonekey});
        }
    });
}

void InlayPanel::tapGem(QBagCell& cell, int index) {
    select(cell.sel.get());
    const ItemList& gems = player().gemstoneBag;
    // The grid is filled up to whole pages, so it can have more cells than there are gems; an
    // empty one is framed and nothing more.
    if (index < 1 || index > std::ssize(gems)) return;
    // A shared pointer of its own keeps the stack alive for the tip's callback even if the bag
    // list changes meanwhile.
    const ItemPtr stack = gems[static_cast<size_t>(index - 1)];
    const TipContext context{.scene = QIANGQIAN_SCENE,
                             .isBag = true,
                             .updateState = stack->count >= workshop::kGemsPerSynthesis,
                             .hasEmptySocket = checkGemMountState()};
    ItemTips::showTips(stack, window_, context, [this, stack, panel = Handle(*this)](TipAction action) {
        if (!panel) return;
        select(nullptr);
        if (action == TipAction::Inlay) {
            setOldEquipment();
            sendAndWait(GEM_GemstoneInlaidRequest{.gemItemId = stack->itemId, .pieceId = piece_->id});
        } else if (action == TipAction::Compound) {
            const int kind = Util::changekindForSynGemInBag(stack->itemId);
            // -1 means that no kind was found for the item, and then no window opens.
            if (kind != -1) open(route::GemSynthesis{.kind = static_cast<GemKind>(kind), .level = stack->level});
        }
    });
}

// Compares each socket with the copy taken before the request. Empty to filled, or a higher
// `stoneValue`, plays the mounting effect; filled to empty reports the gem's return to the bag. A
// socket that was just unlocked matches neither case and is only redrawn.
void InlayPanel::updateGem() {
    for (int number = 1; number <= kSockets; ++number) {
        const auto index = static_cast<size_t>(number - 1);
        // A socket missing from either state has nothing to be compared with.
        if (index >= oldEquipment_.sockets.size() || index >= piece_->sockets.size()) continue;
        const GemSocket& before = oldEquipment_.sockets[index];
        const GemSocket& now = piece_->sockets[index];
        if ((before.isEmpty() && now.hasGem()) ||
            (before.hasGem() && now.hasGem() && now.stoneValue > before.stoneValue)) {
            showMountingAction(number);
            AudioManager::playEffect(Resource::RES_SOUND_FATE_LIANHUA);
        } else if (before.hasGem() && now.isEmpty()) {
            Dialog::openMessage(fmt::format("取下{}，已放入宝石背包。", gemTitle(before.stoneLevel, before.stonekind)));
        }
    }
    // A later reply that nothing asked for shows only its own change, not again the one just shown.
    oldEquipment_ = *piece_;
    updateGemGag();
    updateGemInEquipment();
    window_.refreshEquipListMenuPanel();
    window_.loadRole();
}

void InlayPanel::showMountingAction(int number) {
    // One pair of effects exists at a time: if a single reply changes several sockets, the highest
    // numbered one keeps them. A finished effect has removed itself, hence the test.
    for (const Handle<QArmature>& effect : {compoundEffect_, glowEffect_}) {
        if (effect) effect->removeFromParent();
    }
    const Point place = buttonPanel->getCell(number)->pos();
    compoundEffect_ = buttonPanel->add<QArmature>(Resource::RES_EQUIP_COMPOUND).z(kEffectZ).at(place);
    compoundEffect_->playAndRemove();
    glowEffect_ = buttonPanel->add<QArmature>(Resource::RES_FATEEFF_EQUIP).z(kEffectZ).at(place);
    glowEffect_->playAndRemove();
}

}  // namespace velmoran
