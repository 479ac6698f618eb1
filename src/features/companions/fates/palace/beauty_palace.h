#pragma once

#include <array>
#include <optional>
#include <vector>

#include "features/companions/fates/fate_data.h"
#include "features/companions/fates/palace/belle_button.h"
#include "model/vip_tables.h"
#include "shell/tips/tip.h"
#include "ui/bag/bag_grid.h"
#include "ui/button.h"
#include "ui/layer.h"

namespace velmoran {

class QHomeIconNum;
class QStars;

/// The fate palace: a veiled maiden to draw fates from for copper, the 18-cell grid where they wait, the batch draw,
/// the daily summon that turns her golden, and the ways to the fate bag and the lazy settings. It asks for the
/// palace's state as it opens and is built by the answer; until then only its way back is there.
class BeautyPalace : public QLayer {
public:
    static inline Handle<BeautyPalace> inst;

    static constexpr auto moneyValue = kVeilPrices;
    static constexpr int OPEN_AUTO_BEATY_LV = 50;

    BeautyPalace();

    /// The answer to the opening request: builds the screen.
    void init();
    void belleQuality(int quality);
    void setCount(int32_t count);
    /// 0 locks the screen, 1 unlocks it.
    void setEnble(int flag);
    void xuanXiuAnimate(const std::vector<int8_t>& qualities);
    void reBagGrid();

    /// Collect: mode 1 the fate in `cell`, mode 2 all, mode 3 all with the screen locked.
    enum class Collect { One = 1, All = 2, AllLocked = 3 };
    void keyChargeRequest(Collect mode, int cell = 0);
    void keyChargeAni(const FateList& fates, const std::vector<int>& cells);
    void keySellRequest();
    void keySellAni(const FateList& fates, const std::vector<int>& cells);
    void autoDevour();
    void showLazy();

    /// The price of the next draw from the veil.
    static int64_t priceOf(int quality) { return veilPrice(quality); }

    int32_t useCount = -1;
    bool isMsg = false;
    bool isClickGetAll = false;
    bool isKeyChargeAni = false;
    bool isStar = false;
    /// The grid's fates before the last batch draw.
    static inline size_t oldCount = 0;

    Handle<BelleButton> belle;
    Handle<QBagGrid> bagGrid;
    Handle<QButton> xianqi;
    Handle<QButton> xuanxiu;
    Handle<QButton> star;
    Handle<QImage> emperor;
    Handle<QButton> btnChat;
    Handle<QHomeIconNum> tipNum;
    Handle<QLabel> useCountText;
    Handle<QHomeIconNum> useCountTipNum;
    Handle<QWidget> btnBubble;
    Handle<QImage> icon1;
    Handle<QWidget> touchMask;

private:
    void buildButtons();
    void buildSummon();
    void buildVipLines(float top);
    void buildGrid();
    void refreshBatchFace();
    void showCounter();
    void tapBelle();
    void pollDraw();
    void endDraw();
    void showResult();
    void flyResult();
    void tapBatch();
    void tapSummon();
    void tapCell(int cell);
    void answerTip(const FatePtr& fate, int cell, TipAction action);
    /// The quality background with the fate's icon, for the flights.
    Owned<QImage> fateImage(const Fate& fate) const;
    Point cellCenter(int cell) const;
    /// Hides the selection mark.
    void unselect();
    void collectNext(FateList fates, std::vector<int> cells, size_t next, const Handle<QWidget>& panel);

    std::optional<VIPLevelInfo> vip_huntAll;
    std::optional<VIPLevelInfo> vip_summon;
    int isBagGrid = 0;
    /// 0, or the veil quality of the golden veil now shown.
    int bolJinSe = 0;
    int nextImage = 0;
};

/// The fate's picture on the background of its quality.
std::string_view getCellBg(int quality);

}  // namespace velmoran
