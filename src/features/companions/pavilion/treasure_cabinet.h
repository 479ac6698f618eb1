#pragma once

#include <array>
#include <vector>

#include "features/companions/pavilion/button_deal.h"
#include "features/companions/recruit/token_counters.h"
#include "ui/button.h"
#include "ui/card.h"
#include "ui/icon_label.h"
#include "ui/layer.h"

namespace velmoran {

/// One of the four plates of a deal: face down until a turn shows what it held.
struct Plate : QWidget {
    Plate(int tier, int number, std::string_view picture);

    const int type;  // the tier, from 1
    const int id;    // from 1, left to right
    Handle<QImage> img;
    Handle<Card> card;
};

/// The treasure pavilion, over the recruitment hall or the hub: prestige and copper buy a turn at four face-down
/// plates of a tier's colour, one at a time or ten at once. The won plate turns first and its tokens fly to their
/// counter, then the others show what they held, and the tier is dealt again.
class TreasureCabinet : public QLayer {
public:
    static inline Handle<TreasureCabinet> inst;

    TreasureCabinet();

    /// The server has answered a turn; `won` counts from 1.
    void initCards(int won);
    /// 0 blocks every touch of the pavilion, 1 lifts the block.
    void setEnble(int flag);
    /// The counters as they are now, and the ten-times button's look.
    void refreshRes();

    /// The chosen tier less 1, or -1.
    int plateType = -1;
    TokenCounters res;
    Handle<QIconLabel> shengwang;
    /// The copper, in words alone.
    Handle<QLabel> tongbi;
    std::vector<Handle<ButtonDeal>> dealbtn;  // by tier, from 1
    Handle<QButton> tenTimes;
    Handle<QButton> ret;
    Handle<QWidget> bgPlate;
    std::array<Handle<Plate>, 4> platebtn;
    /// The deal is laid out, so that its plates may be pointed at.
    bool moveOk = false;
    bool showingResult = false;
    Handle<QLayer> layerMask;
    ActionHandle plateSch;

private:
    int tier() const { return plateType + 1; }
    void buildCounters();
    void buildTiers();
    void back();
    void chooseTier(ButtonDeal& button);
    void fourPlate(int tier);
    /// `whenLaidOut` follows once the block of the deal has come down.
    void fourPlate(int tier, const Callback<>& whenLaidOut);
    void fourPlateAni(Plate& plate, int number, Point place);
    void onClickPlate(Plate& plate);
    void sendRequest();
    /// Asks for a turn at a plate, or for ten.
    void exchange(int8_t plate, int turns);
    /// Whether the player can pay for `turns`; if not, it says so and lifts the block.
    bool affords(int turns);
    void flipCards(int won);
    void playGetCards(int won);
    void cardStartShaky(Plate& plate);
    void cardStopShaky();
    void clearArr();

    /// The tier last chosen.
    int isRepeat = 0;
    Handle<Plate> hopping_;
    ActionHandle flight_;
};

}  // namespace velmoran
