/*
 * Runs a turn from one deal to the next. fourPlate lays the plates out under a touch block; a
 * plate or the ten-times button then checks the purse and sends the request. The answer arrives
 * through initCards, which turns the won plate, sends its tokens to the counter, turns the others
 * and deals again. A block raised for a purchase stays until that new deal, unless the purchase is
 * refused or goes unanswered, or the answer names no plate.
 */
#include <fmt/format.h>

#include "content/resource.h"
#include "content/strings.h"
#include "core/runtime.h"
#include "engine/actions.h"
#include "features/companions/pavilion/pavilion_data.h"
#include "features/companions/pavilion/treasure_cabinet.h"
#include "model/player.h"
#include "protocol/credit.h"
#include "shell/requests.h"
#include "shell/widgets/shortage.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

// The pavilion's turns: a deal of four plates, a pick or ten, the plates turned over and the tokens' flight.
namespace velmoran {
namespace {

constexpr float kPlateGap = 50;
constexpr float kPlateRow = 330;
constexpr float kCostDrop = 112;
constexpr Point kDealFrom{90, 160};
constexpr float kDealtScale = 0.01f;
constexpr Seconds kDealPace = 0.2;
constexpr Seconds kGrow = 0.2;
constexpr Seconds kFade = 0.3;
constexpr Seconds kTravel = 0.2;
constexpr Seconds kHop = 0.2;
constexpr float kHopHeight = 15;
constexpr Seconds kTurnDelay = 0.2;
constexpr Seconds kTurn = 0.3;
constexpr Seconds kOthersDelay = 1;
constexpr Seconds kRedealDelay = 1.5;
constexpr Seconds kTokenPace = 0.1;
constexpr Seconds kQuickTokenPace = 0.01;
constexpr int kQuickTokens = 20;
constexpr float kTokenScatter = 40;
constexpr Seconds kTokenFlight = 0.2;
constexpr int kTokenZ = 50;

constexpr const TableText* kFaceDown[] = {&Resource::RES_JIANBAOGE_GREENPLATE, &Resource::RES_JIANBAOGE_BLUEPLATE,
                                          &Resource::RES_JIANBAOGE_PURPLEPLATE, &Resource::RES_JIANBAOGE_ORANGEPLATE};

}  // namespace

Plate::Plate(int tier, int number, std::string_view picture) : QWidget(pictureSize(picture)), type(tier), id(number) {
    img = add<QImage>(picture).centered();
    setEnableTouch(true);
    setDefaultEffect();
}

// The plates hang from bgPlate and go with it, so the handles to them are dropped here too.
void TreasureCabinet::clearArr() {
    if (bgPlate) bgPlate->removeFromParent();
    bgPlate = {};
    platebtn = {};
    hopping_ = {};
}

void TreasureCabinet::fourPlate(int tier) {
    fourPlate(tier, {});
}

void TreasureCabinet::fourPlate(int tier, const Callback<>& whenLaidOut) {
    showingResult = false;
    clearArr();
    bgPlate = add<QWidget>(Size{sw(), sh()}).at(0, 0, ANCHOR_BOTTOMLEFT);
    const std::string_view picture = *kFaceDown[static_cast<size_t>(std::clamp(tier, 1, 4) - 1)];
    const float pitch = pictureSize(picture).width + kPlateGap;
    // The four centres lie half a pitch and one and a half pitches to either side of the middle.
    const float first = sw() / 2 - pitch * 1.5f;
    for (int number = 1; number <= kPavilionPlates; ++number) {
        Plate& plate = bgPlate->add<Plate>(tier, number, picture).scale(kDealtScale).opacity(0).at(kDealFrom);
        plate.setCascadeOpacity(true);
        plate.onClicked = [this, &plate] { onClickPlate(plate); };
        platebtn[static_cast<size_t>(number - 1)] = plate;
    }
    const PavilionData& prices = pavilionData();
    bgPlate
        ->add<QLabel>(
            strings::jianbao_consume(valueIn(prices.treasureMap, tier), valueIn(prices.treasureMapMoney, tier)),
            plain(22, COLOR_YELLOW).outlined())
        .at(sw() / 2, kPlateRow - kCostDrop);

    // The plates set out at 0, 0.2, 0.4 and 0.6 seconds. The fourth lifts the block as it sets
    // out, and moveOk follows 0.2 seconds later, when it has arrived.
    setEnble(0);
    for (int number = 1; number <= kPavilionPlates; ++number) {
        Plate& plate = *platebtn[static_cast<size_t>(number - 1)];
        const Point place{first + pitch * static_cast<float>(number - 1), kPlateRow};
        const auto start = [this, &plate, number, place, whenLaidOut] {
            fourPlateAni(plate, number, place);
            if (number < kPavilionPlates) return;
            setEnble(1);
            if (whenLaidOut) whenLaidOut();
        };
        if (number == 1) {
            start();
        } else {
            plate.runCallFunc(start, kDealPace * (number - 1));
        }
    }
}

void TreasureCabinet::fourPlateAni(Plate& plate, int number, Point place) {
    moveOk = false;
    plate.runAction(act::spawn({act::scaleTo(kGrow, 1), act::fadeIn(kFade), act::moveTo(kTravel, place)}));
    if (number == kPavilionPlates) {
        plate.runAction(act::sequence({act::delay(kTravel), act::call([this] { moveOk = true; })}));
    }
}

// Having exactly the price is enough. Prestige is looked at first, so a player short of both is
// told of prestige alone.
bool TreasureCabinet::affords(int turns) {
    const PavilionData& prices = pavilionData();
    if (player().credit < int64_t{valueIn(prices.treasureMap, tier())} * turns) {
        setEnble(1);
        Dialog::openMessage(strings::jianbao_shengwangbuzu);
        return false;
    }
    if (player().money < int64_t{valueIn(prices.treasureMapMoney, tier())} * turns) {
        setEnble(1);
        Dialog::showTongbi();
        return false;
    }
    return true;
}

// The request counts tiers from 0, as plateType does, while the price maps count from 1 and are
// read through tier(). `plate` is 1 to 4, or kTenTurns for ten turns at once. The two amounts
// spent travel with the request, and `turned` reports them when its answer comes.
void TreasureCabinet::exchange(int8_t plate, int turns) {
    const PavilionData& prices = pavilionData();
    const std::string detail = fmt::format("{}挡", plateType);
    sendAndWait(
        CREDIT_exchangeCardRequest{.tier = static_cast<int8_t>(plateType), .plate = plate},
        {spent(int64_t{valueIn(prices.treasureMap, tier())} * turns, currency::kShengwang, "鉴宝阁", detail),
         spent(int64_t{valueIn(prices.treasureMapMoney, tier())} * turns, currency::kTongbi, "鉴宝阁", detail)});
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
}

// A click during a result buys nothing: it drops the pending step and deals anew. Otherwise the
// block goes up before the request leaves, so that a second click cannot buy another turn
// meanwhile.
void TreasureCabinet::onClickPlate(Plate& plate) {
    plateSch.stop();
    if (showingResult) return fourPlate(tier());
    if (!affords(1)) return;
    setEnble(0);
    exchange(static_cast<int8_t>(plate.id), 1);
    cardStartShaky(plate);
}

void TreasureCabinet::sendRequest() {
    plateSch.stop();
    if (showingResult) {
        // The tier is dealt face down again first, and the ten turns are bought only once the last
        // plate has set out. The purse is checked then, not at the click.
        return fourPlate(tier(), [this] {
            if (affords(kTurnsOfTen)) exchange(kTenTurns, kTurnsOfTen);
        });
    }
    setEnble(0);
    if (affords(kTurnsOfTen)) exchange(kTenTurns, kTurnsOfTen);
}

void TreasureCabinet::cardStartShaky(Plate& plate) {
    hopping_ = plate;
    plate.runAction(act::jumpBy(kHop, {}, kHopHeight, 2));
}

// A hop cut short can leave the plate above its row, so its height is set back. Ten turns make no
// plate hop, and then this does nothing.
void TreasureCabinet::cardStopShaky() {
    if (!hopping_) return;
    hopping_->stopAllActions();
    hopping_->setPos(hopping_->pos().x, kPlateRow);
    hopping_ = {};
}

void TreasureCabinet::initCards(int won) {
    if (!bgPlate || won < 1 || won > kPavilionPlates) {
        // A turn that names no plate of the deal has nothing to show; the block it put up must not stay.
        cardStopShaky();
        return setEnble(1);
    }
    showingResult = true;
    for (const Handle<Plate>& plate : platebtn) {
        plate->card = plate->add<Card>(plate->type, valueIn(pavilionData().plateMap, plate->id)).hidden().centered();
    }
    runCallFunc([this, won] { flipCards(won); }, kTurnDelay);
}

void TreasureCabinet::flipCards(int won) {
    cardStopShaky();
    Plate& chosen = *platebtn[static_cast<size_t>(won - 1)];
    const auto turnOver = [](Plate& plate) {
        plate.img->setVisible(false);
        plate.card->setVisible(true);
        plate.card->flip(kTurn, 180);
    };
    // Counted from the end of this flip, the others turn after 1 second and the new deal comes 1.5
    // seconds later, at 2.5. Both waits sit in plateSch, so one stop() cancels whichever is
    // pending.
    chosen.card->onFinish = [this, won, turnOver] {
        playGetCards(won);
        plateSch = runCallFunc(
            [this, won, turnOver] {
                for (const Handle<Plate>& plate : platebtn) {
                    if (plate->id != won) turnOver(*plate);
                }
                plateSch = runCallFunc([this] { fourPlate(tier()); }, kRedealDelay);
            },
            kOthersDelay);
    };
    turnOver(chosen);
}

void TreasureCabinet::playGetCards(int won) {
    const int color = plateType;
    const auto counter = res.find(static_cast<JadeColor>(color));
    if (counter == res.end()) return refreshRes();
    const int count = valueIn(pavilionData().plateMap, won);
    // bgPlate lies at the cabinet's origin, so a plate's position also serves for tokens added to
    // the cabinet. As they are not children of bgPlate, clearing the plates does not take them
    // away in flight.
    const Point from = platebtn[static_cast<size_t>(won - 1)]->pos();
    const Point to{counter->second->left() + 16, counter->second->centerY()};
    flight_.stop();
    auto sent = std::make_shared<int>(0);
    // One token leaves at each tick: 19 are spread over about 1.9 seconds, while 20 go at the
    // quick pace and take about 0.2.
    flight_ = runCallFunc(
        [this, sent, count, color, from, to] {
            if (*sent < count) {
                ++*sent;
                Random& random = runtime().random;
                const Point scatter{random.between(-kTokenScatter, kTokenScatter) * 1.f,
                                    random.between(-kTokenScatter, kTokenScatter) * 1.f};
                add<QImage>(Resource::RES_JIANBAOGE_PAIZI(color))
                    .z(kTokenZ)
                    .at(from + scatter)
                    .runAction(act::sequence({act::moveTo(kTokenFlight, to), act::remove()}));
            }
            // The counters follow as the last token sets out, or at the first tick when none is won.
            if (*sent >= count) {
                flight_.stop();
                refreshRes();
            }
        },
        count >= kQuickTokens ? kQuickTokenPace : kTokenPace, count >= kQuickTokens ? kQuickTokenPace : kTokenPace);
}

}  // namespace velmoran
