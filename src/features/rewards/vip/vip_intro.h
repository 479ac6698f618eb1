#pragma once

#include <string_view>
#include <vector>

#include "features/rewards/vip/vip_charge_data.h"
#include "ui/layer.h"

namespace velmoran {

class QButton;
class QImage;
class QLabel;
class QPageView;
class QProgressBar;
class QRadioButtonGroup;
class QVipLabel;

/// The VIP pages: the player's VIP level and progress toward the next, and a page for each level with its privileges
/// and its gift pack, which premium currency buys. Pages are built as the player turns toward them.
class VipIntro : public QLayer {
public:
    static inline Handle<VipIntro> inst;
    static constexpr float listWidth = 585;
    static constexpr float listHeight = 330;

    VipIntro();

    /// Builds the layer from the figures of the open reply.
    void init(const VipChargeData& record);
    /// A pack has been bought.
    void refresh(int level);
    /// The total top-up has grown: the progress, the badges and the packs that the new level unlocks.
    void refreshVip();

    /// The pack state of each level, level 1 first, as the open reply and the purchases since have left it.
    std::vector<int> state1;
    /// The buy button of each built page, in page order.
    std::vector<Handle<QButton>> btnDesc;
    /// The levels whose pages are built, in order.
    std::vector<int> repeatList;
    bool isRepeatList = false;

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    void requestVip();
    void buildProgress();
    void showProgress();
    void buildPages();
    void refreshList1(int page);
    void refreshList2(int page);
    void buildPage();
    /// The portrait of that picture name, in place of the one shown; none for a name without a picture.
    void showPortrait(std::string_view name);
    /// Hides the row of the next level once the player has every pack's level.
    void hide();

    Handle<QImage> bg;
    Handle<QProgressBar> progress;
    Handle<QLabel> progressStr;
    Handle<QVipLabel> vipAni;
    Handle<QLabel> vipStr2;
    Handle<QLabel> tianbi;
    Handle<QImage> tianbiImg;
    Handle<QVipLabel> vipAni1;
    Handle<QPageView> list;
    Handle<QRadioButtonGroup> pagenum;
    Handle<QImage> people;
};

}  // namespace velmoran
