#include "features/companions/fates/fates_feature.h"

#include "features/companions/fates/bag/fate_bag.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "shell/shell.h"

namespace velmoran {

void addFates(Shell& shell) {
    shell.routes.add<route::FatePalace>([] { return make<BeautyPalace>(); });
    shell.routes.add<route::FateBag>([] { return make<FateBag>(); });
    addPalaceReplies(shell);
    addBagReplies(shell);
    addShopReplies(shell);
}

}  // namespace velmoran
