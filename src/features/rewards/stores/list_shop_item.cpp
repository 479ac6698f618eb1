/*
 * Builds one row of the stores list, with the frame and the turning star made hidden and toggled
 * together by setFocus.
 */
#include "features/rewards/stores/list_shop_item.h"

#include "content/res_names.h"
#include "shell/widgets/home_icon.h"
#include "ui/focus_swirl.h"
#include "ui/widgets.h"

namespace velmoran {

QListShopItem::QListShopItem(std::string_view name, std::string_view icon, int num)
    : QListItem(pictureSize(Resource::RES_ACTIVE_SELE)) {
    frame_ = add<QImage>(Resource::RES_ACTIVE_SELE).z(-1).hidden().at(middle());
    const std::string picture = getNamedResName(Resource::RES_MYSTERY_SHOP, icon);
    // An icon name without a picture falls back to the mystery store's.
    auto& face = add<QImage>(picture.empty() ? Resource::RES_MYSTERY_SHOP("store_mystery") : picture).at(middle());
    swirl_ = add<QFocusSwirl>().z(2).hidden().at(w(), h() / 2);
    const LabelStyle style = plain(18, COLOR_YELLOW).outlined();
    auto& caption = add<QLabel>(name, style).z(3).at(w() / 2, face.bottom() + 18);
    // A caption too wide for the icon less 10 is wrapped and held by its bottom left corner, so
    // added lines grow upwards within the picture.
    if (caption.w() > face.w() - 10) {
        caption.setStyle(style.wrapped(face.w() - 10));
        caption.setAnchor(ANCHOR_BOTTOMLEFT);
        caption.setPos(face.left() + 5, face.bottom() + 4);
    }
    auto& badge = add<QHomeIconNum>(num).z(4).at(8, h() - 8);
    // The badge is made even for a negative number, so that hideBadge can use its handle untested.
    badge.setVisible(num >= 0);
    badge_ = badge;
}

void QListShopItem::setFocus(bool focused) {
    QListItem::setFocus(focused);
    frame_->setVisible(focused);
    swirl_->setVisible(focused);
}

void QListShopItem::hideBadge() {
    badge_->setVisible(false);
}

}  // namespace velmoran
