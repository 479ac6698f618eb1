/*
 * Fills the VIP records from the servers' messages: the open reply goes into a single record, and
 * a pack sync into two parallel lists, where the goods and the state of level n both sit at index
 * n - 1.
 */
#include "features/rewards/vip/vip_charge_data.h"

namespace velmoran {

void VipChargeData::VIPLoad(const IOS_VIP_OpenResponse& reply) {
    isShown = reply.isShown;
    url = reply.url;
    animationId = reply.animationId;
    stateArr.assign(reply.states.begin(), reply.states.end());
}

void VipChargeData::syncLoad(const VipPack& pack, std::vector<Prize>& goods) {
    btnState = pack.btnState;
    originalPrice = pack.originalPrice;
    privilegePrice = pack.privilegePrice;
    for (const PrizeGroup<int16_t>& group : pack.groups) {
        const std::vector<Prize> ofGroup = prizesOf(group);
        goods.insert(goods.end(), ofGroup.begin(), ofGroup.end());
    }
}

void VipChargeData::firstLoad(const PrizeGroup<int16_t>& gift) {
    const std::vector<Prize> records = prizesOf(gift);
    if (!records.empty()) gameItem = records.back();
}

void VipPacks::take(const IOS_VIP_PackInfoSync& sync) {
    if (sync.packs.empty()) return;
    vip_items.clear();
    vip_state.clear();
    for (const VipPack& pack : sync.packs) {
        VipChargeData record;
        // The reference holds because nothing else is appended to vip_items until syncLoad has
        // filled this entry.
        std::vector<Prize>& goods = vip_items.emplace_back();
        record.syncLoad(pack, goods);
        vip_state.push_back(std::move(record));
    }
}

}  // namespace velmoran
