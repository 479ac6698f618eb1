#pragma once

#include "ui/list_item.h"

namespace velmoran {

class QHomeIconNum;
class QImage;

/// A store in the stores window's list: its icon with its name at the foot, and its badge; the selection frames it
/// and sets a star turning at its edge.
class QListShopItem : public QListItem {
public:
    /// `num` below 0 shows no badge, 0 the badge without a number.
    QListShopItem(std::string_view name, std::string_view icon, int num);

    void setFocus(bool focused) override;
    void hideBadge();

private:
    Handle<QImage> frame_;
    Handle<QImage> swirl_;
    Handle<QHomeIconNum> badge_;
};

}  // namespace velmoran
