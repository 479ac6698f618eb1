/*
 * Works out what it costs to open bag cells up to a tapped one, and words the question for it.
 */
#include "model/bag_opening.h"

#include "content/amount.h"
#include "content/strings.h"
#include "protocol/bag_prices.h"

namespace velmoran {

std::optional<BagOpening> bagOpening(int tappedCell, int openCells) {
    if (tappedCell <= openCells) return std::nullopt;
    BagOpening opening{.firstCell = openCells + 1, .cells = tappedCell - openCells};
    // Each cell has its own price. With 30 open and 33 tapped, cells 31 to 33 are added up;
    // `kLastCopperBagCell` itself still costs copper.
    for (int cell = opening.firstCell; cell <= tappedCell; ++cell) {
        (cell <= kLastCopperBagCell ? opening.copper : opening.premium) += getPlayGirdCost(cell);
    }
    return opening;
}

std::string BagOpening::question() const {
    if (copper > 0 && premium > 0) return strings::roleinfo_openBag(returnResNum(copper), premium, cells);
    if (copper > 0) return strings::roleinfo_openBagTongqian(returnResNum(copper), cells);
    return strings::roleinfo_openBagTianbi(premium, cells);
}

}  // namespace velmoran
