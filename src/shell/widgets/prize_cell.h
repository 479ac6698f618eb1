#pragma once

#include <limits>

#include "model/prize.h"
#include "ui/activity_cell.h"

namespace velmoran {

/// The background of a cell that holds something of an item's quality.
std::string getCellBg(int quality);

/// A prize's icon; for a companion its head, or the stand-in's.
std::string pictureOf(const Prize& prize);

/// Opens a prize's tip, only to look at. `mark` shows for as long as the tip does.
void showPrizeTip(const Prize& prize, Handle<Node> mark = {});

struct PrizeCellOptions {
    bool counted = true;
    /// Purple and orange prizes glow.
    bool glowing = false;
    /// In place of that of its quality.
    std::optional<std::string> background;
};

/// A prize on the background of its quality; a tap opens its tip. `add<PrizeCell>(itemOrFateOrCompanion)`
class PrizeCell : public QActivityCell {
public:
    explicit PrizeCell(const Prize& prize, const PrizeCellOptions& options = {});
};

/// Prize cells side by side, as many as fit within `most` wide.
class PrizeRow : public QWidget {
public:
    explicit PrizeRow(const std::vector<Prize>& prizes, const PrizeCellOptions& options = {}, float gap = 10,
                      float most = std::numeric_limits<float>::infinity());
};

}  // namespace velmoran
