#pragma once

#include "features/companions/altar/beast_bonus.h"
#include "ui/button.h"
#include "ui/widget.h"

namespace velmoran {

/// One divine beast on the altar: its picture and level, the bonus of that level and what the next one takes.
class ShenshouCard : public QWidget {
public:
    struct Data {
        const altar::Beast& beast;
        int level = 0;
        const std::vector<DeityBeastDataItem>& items;
        const std::vector<DeityBeastInfo>& rows;
    };

    ShenshouCard(Size size, const Data& data);

    /// "点击升级".
    Handle<QButton> levelUp;
};

}  // namespace velmoran
