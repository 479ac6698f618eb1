/*
 * Puts finished tips on screen as floaters and remembers the latest one in `inst`. It also gives
 * the toolkit the two functions behind rich text links, one to request the details and one to open
 * the tip.
 */
#include "shell/tips/item_tips.h"

#include "model/item_download.h"
#include "ui/dialog.h"
#include "ui/toolkit.h"

namespace velmoran::ItemTips {
namespace {

void fetchLink(const TextLink& link) {
    // An id beyond 32 bits is dropped, as the cast below would turn it into a different id.
    if (!std::in_range<int32_t>(link.id)) return;
    const TagKind kind = link.kind == TextLink::Kind::Item ? TagKind::Item : TagKind::Fate;
    itemDownloadIos().sendRequest(kind, static_cast<int32_t>(link.id));
}

void openLink(const TextLink& link) {
    if (!std::in_range<int32_t>(link.id)) return;
    const auto id = static_cast<int32_t>(link.id);
    if (link.kind == TextLink::Kind::Item) return showTips(itemDownloadIos().getItem(id), findParent());
    showTips(itemDownloadIos().getFate(id), findParent());
}

}  // namespace

void createFloater(const Tip& tip, Node& parent, Callback<TipAction> answer) {
    // A new tip takes over the handle; this does not remove an earlier floater.
    inst = parent.add<TipFloater>(tip, toolkit().worldPosition, std::move(answer)).z(ZORDER_DIALOG);
}

void showTips(const TotalPlayerInfo& convoy, Node& parent, const TipContext& context, Callback<TipAction> answer) {
    createFloater(tipOf(convoy, context), parent, std::move(answer));
}

void connectToolkit() {
    toolkit().fetchLink = fetchLink;
    toolkit().openLink = openLink;
    toolkit().listen(Dialog::state().closed, [] { inst = nullptr; });
}

}  // namespace velmoran::ItemTips
