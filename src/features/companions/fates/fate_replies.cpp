#include "features/companions/fates/bag/fate_bag.h"
#include "features/companions/fates/devour_all.h"
#include "features/companions/fates/fates_feature.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/widgets/shortage.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

// The palace's replies: they keep the grid and the bag in step, and hand the open palace what to animate.

namespace velmoran {
namespace {

BeautyPalace* palace() {
    return BeautyPalace::inst.get();
}

std::vector<bool> switchesOf(const std::vector<int8_t>& bytes) {
    std::vector<bool> switches;
    switches.reserve(bytes.size());
    for (const int8_t byte : bytes) switches.push_back(byte != 0);
    return switches;
}

void opened(const HUNTFATE_InitResponse& reply) {
    FateData& data = fateData();
    data.currQuality = data.nextQuality = reply.quality;
    data.money4star = reply.summonPrice;
    if (reply.golden == 0) data.bolJinSe = false;
    if (reply.golden == 1) data.bolJinSe = true;
    data.huntZise = reply.autoSelectGrade == 1 ? 1 : 0;
    data.huntChengse = reply.autoSelectGrade == 2 ? 1 : 0;
    data.huntHuise = reply.greyMark;
    data.fateDevourQuality = reply.devourFlags;
    data.fatetTouLanState = switchesOf(reply.lazySwitches);
    if (BeautyPalace* screen = palace()) {
        screen->useCount = reply.summonsLeft;
        screen->init();
    }
}

void drew(const HUNTFATE_HuntOnceResponse& reply, const Sent<HUNTFATE_HuntOnceRequest>& sent) {
    FateData& data = fateData();
    data.nextQuality = reply.nextQuality;
    reportUses(sent);
    BeautyPalace* screen = palace();
    if (!reply.fate) {
        data.currQuality = data.nextQuality;
        data.bolJinSe = true;
        if (screen) screen->belleQuality(data.nextQuality);
        AudioManager::playEffect(Resource::RES_SOUND_GETSOME_THING);
    } else {
        // One that comes after the veil gave up waiting shows at the grid's next redraw; the grid has no cell past
        // its last.
        if (data.fateCount.size() < size_t(kPalaceCells)) data.fateCount.push_back(std::make_shared<Fate>(*reply.fate));
        data.isWin = true;
    }
    if (screen && reply.summonsLeft < kUnlimitedSummons) screen->setCount(reply.summonsLeft);
    Dialog::close();
}

void drewAll(const HUNTFATE_HuntAllResponse& reply) {
    FateData& data = fateData();
    // Fates that come with the offer of copper show at the grid's next redraw.
    for (const Fate& fate : reply.fates) {
        if (data.fateCount.size() == size_t(kPalaceCells)) break;  // the grid has no cell past its last
        data.fateCount.push_back(std::make_shared<Fate>(fate));
    }
    // The veil stands where the batch left it, so the next single draw asks for that veil and is priced by it.
    if (!reply.qualities.empty()) data.nextQuality = reply.qualities.back();
    Dialog::close();
    if (reply.outOfCopper == 1) return void(Dialog::showTongbi());
    if (BeautyPalace* screen = palace()) screen->xuanXiuAnimate(reply.qualities);
}

/// The grid cells of the fates with these ids, all taken before any of them leaves; then they leave in order.
struct Taken {
    FateList fates;
    std::vector<int> cells;
};

Taken takeFromGrid(const std::vector<int32_t>& ids) {
    FateList& grid = fateData().fateCount;
    std::vector<std::pair<int32_t, int>> found;
    for (const int32_t id : ids) {
        const auto fate = std::ranges::find(grid, id, [](const FatePtr& f) { return f->id; });
        if (fate != grid.end()) found.emplace_back(id, int(fate - grid.begin()) + 1);
    }
    Taken taken;
    for (const auto& [id, cell] : found) {
        const auto fate = std::ranges::find(grid, id, [](const FatePtr& f) { return f->id; });
        if (fate == grid.end()) continue;
        taken.fates.push_back(*fate);
        taken.cells.push_back(cell);
        grid.erase(fate);
    }
    return taken;
}

void collected(const std::vector<int32_t>& ids) {
    Taken taken = takeFromGrid(ids);
    for (const FatePtr& fate : taken.fates) {
        // The bag's cells hold all that is kept: one collected beyond them could never be shown.
        if (fate->quality > 1 || fate->exp != 0) player().keepInBag(fate, FateBag::kBagCells);
    }
    if (!taken.fates.empty()) signals().bag.emit();
    if (BeautyPalace* screen = palace()) screen->keyChargeAni(taken.fates, taken.cells);
}

void sold(const std::vector<int32_t>& ids) {
    const Taken taken = takeFromGrid(ids);
    if (BeautyPalace* screen = palace()) screen->keySellAni(taken.fates, taken.cells);
}

void devoured(const HUNTFATE_DevourAllResponse& /*reply*/) {
    BeautyPalace* screen = palace();
    if (screen && std::exchange(screen->isClickGetAll, false)) sendRequest(HUNTFATE_GetAllRequest{});
    if (FateBag* bag = FateBag::inst.get()) {
        AudioManager::playEffect(Resource::RES_SOUND_FATE_LIANHUA);
        bag->refreshBag();
    }
    Dialog::close();
}

void askedDevour(const HUNTFATE_ConfirmDevourAllResponse& reply) {
    Dialog::close();
    pickDevourQualities(reply.devourFlags);
}

}  // namespace

void addPalaceReplies(Shell& shell) {
    shell.replies.on<HUNTFATE_InitResponse>(opened);
    shell.replies.answer<HUNTFATE_HuntOnceRequest, HUNTFATE_HuntOnceResponse>(drew);
    shell.replies.answer<HUNTFATE_HuntAllRequest, HUNTFATE_HuntAllResponse>(drewAll);
    shell.replies.on<HUNTFATE_GetOneResponse>([](const HUNTFATE_GetOneResponse& reply) {
        if (reply.fateId == HUNTFATE_GetOneResponse::kNothing) {
            if (BeautyPalace* screen = palace()) screen->setEnble(1);
            return;
        }
        collected({reply.fateId});
    });
    shell.replies.on<HUNTFATE_GetAllResponse>([](const HUNTFATE_GetAllResponse& reply) {
        if (reply.fateIds.empty()) {
            if (BeautyPalace* screen = palace()) screen->setEnble(1);
            return;
        }
        collected(reply.fateIds);
    });
    shell.replies.on<HUNTFATE_SellOneResponse>([](const HUNTFATE_SellOneResponse& reply) { sold({reply.fateId}); });
    shell.replies.on<HUNTFATE_SellAllResponse>([](const HUNTFATE_SellAllResponse& reply) { sold(reply.fateIds); });
    shell.replies.answer<HUNTFATE_DevourAllRequest, HUNTFATE_DevourAllResponse>(devoured);
    shell.replies.answer<HUNTFATE_ConfirmDevourAllRequest, HUNTFATE_ConfirmDevourAllResponse>(askedDevour);
}

}  // namespace velmoran
