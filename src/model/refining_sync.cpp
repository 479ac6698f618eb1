/*
 * Applies refining replies to the node that the request named, found through `findNode`. New lines
 * overwrite old ones in place, so a node's number of lines stays the same, and `level` is then
 * emitted for the role.
 */
#include "model/refining_sync.h"

#include "model/player.h"
#include "model/signals.h"

namespace velmoran {
namespace {

/// Line `number`, from 1, takes the new one; a line that the node does not have is skipped.
void replaceLines(RefiningData& node, const std::vector<PropertyData>& lines) {
    // For a node of 3 lines, a reply of 5 gives its first 3, and a reply of 2 leaves the third
    // line as it was.
    const size_t count = std::min(lines.size(), node.everyPropertyData.size());
    std::copy_n(lines.begin(), count, node.everyPropertyData.begin());
}

}  // namespace

RefiningData* findNode(const RefiningTarget& target) {
    AbstractUnit* unit = player().findRole(target.role);
    if (!unit || !unit->refingData) return nullptr;
    auto& nodes = unit->refingData->everyRefiningData;
    // Node 1 is at subscript 0; 0 or a number past the end gives null.
    return target.node >= 1 && target.node <= std::ssize(nodes) ? &nodes[target.node - 1] : nullptr;
}

std::optional<int> apply(const Refining_UpStarIosResponse& reply, const RefiningTarget& target) {
    RefiningData* node = findNode(target);
    if (!node) return std::nullopt;
    const auto locked = std::ranges::count(reply.node.everyPropertyData, PropertyData::kLocked, &PropertyData::lock);
    RefiningData fresh = reply.node;
    std::vector<PropertyData> lines = std::move(fresh.everyPropertyData);
    // The reply replaces all other fields of the node, but the old lines are moved across first so
    // that `replaceLines` still sees the node's own line count.
    fresh.everyPropertyData = std::move(node->everyPropertyData);
    *node = std::move(fresh);
    replaceLines(*node, lines);
    signals().level.emit(target.role);
    return static_cast<int>(locked);
}

bool apply(const Refining_ActivateResponse& reply, const RefiningTarget& target) {
    RefiningData* node = findNode(target);
    if (reply.result == Refining_ActivateResponse::kRefused || !node) return false;
    if (target.line < 1 || target.line > std::ssize(node->everyPropertyData)) return false;
    node->everyPropertyData[target.line - 1] = reply.line;
    signals().level.emit(target.role);
    return true;
}

void apply(const Refining_SmeltingResponse& reply, const RefiningTarget& target) {
    player().refiningFreeCount = reply.refiningFreeCount;
    if (RefiningData* node = findNode(target)) replaceLines(*node, reply.lines);
    // Emitted even without a node, since the free count has changed.
    signals().level.emit(target.role);
}

}  // namespace velmoran
