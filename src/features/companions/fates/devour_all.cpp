/*
 * Runs a devour-all in three steps: ask for the flags, let the player tick qualities, send the
 * choice. The steps share their state through fateData.
 */
#include "features/companions/fates/devour_all.h"

#include "features/companions/fates/bag/fate_bag.h"
#include "features/companions/fates/fate_data.h"
#include "protocol/fate.h"
#include "shell/requests.h"
#include "ui/dialog.h"
#include "ui/popups/quality_select.h"

namespace velmoran {

// The form is stored before asking, because sendDevourAll later sends it along.
void askDevourAll() {
    fateData().qualitySelectForm = XIANQI_BEIBAO;
    sendAndWait(HUNTFATE_ConfirmDevourAllRequest{});
}

void pickDevourQualities(std::vector<int8_t> flags) {
    // Fewer than five flags leave the missing qualities unticked.
    flags.resize(std::max<size_t>(flags.size(), kDevourQualities), 0);
    Qualities ticks{};
    for (size_t quality = 0; quality < ticks.size(); ++quality) ticks[quality] = flags[quality] == 1;
    Dialog::openQualitySelect(
        "请选择想要炼化的仙器品质",
        [flags](Qualities chosen) mutable {
            for (size_t quality = 0; quality < chosen.size(); ++quality) flags[quality] = chosen[quality] ? 1 : 0;
            fateData().fateDevourQuality = flags;
            // Forgets a merged cell still waiting, so the redraw after devouring does not play the
            // merge effect there.
            if (FateBag* bag = FateBag::inst.get()) bag->newFateItem = {};
            sendDevourAll();
        },
        ticks);
}

// Callers must have filled the stored flags and form.
void sendDevourAll() {
    sendAndWait(HUNTFATE_DevourAllRequest{fateData().fateDevourQuality, int8_t(fateData().qualitySelectForm)});
}

}  // namespace velmoran
