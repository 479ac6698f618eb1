/*
 * Builds the donation window with one card for each tier and sends the donation that the player
 * confirms. The constructor reads donateData(), so the donation reply has to be stored there
 * before the window is made. A card's button leads to donate, which checks the state again, asks
 * for confirmation and then sends the request. Later replies update the open window through
 * refreshResource and cannotDonateAgain, which change labels and buttons but do not rebuild the
 * cards.
 */
#include "features/social/guild/guild_donate.h"

#include <fmt/format.h>

#include "content/amount.h"
#include "engine/clip_node.h"
#include "features/social/guild/guild_data.h"
#include "model/activity_marks.h"
#include "model/player.h"
#include "native/analytics.h"
#include "shell/requests.h"
#include "ui/activity_mark.h"
#include "ui/icon_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kCard{190, 380};
constexpr float kCardsLeft = 300;
constexpr float kCardGap = 8;
constexpr float kCardsRight = 30;  // clear of the window's frame
// The card width is worked out for this many cards. A window 900 wide leaves 900 - 300 - 30 - 16 =
// 554, or about 184.7 a card; one 960 wide leaves 614, and the 190 of kCard caps the width.
constexpr int kCardsAcross = 3;
constexpr float kCardsBottom = 60;
constexpr float kTextSize = 18;
constexpr int kLastFace = 3;
constexpr float kBackLightScale = 2.5f;

std::string_view confirmTextOf(int32_t level, int tier) {
    switch (level) {
        case 1: return strings::guild_donateTip1;
        case 2: return strings::guild_donateTip2;
        case 3: return strings::guild_donateTip3;
        // A level that has no text of its own is asked by its currency.
        default: return tier == 1 ? strings::guild_donateTip1 : strings::guild_donateTip2;
    }
}

}  // namespace

GuildDonate::GuildDonate() : QWindow(strings::guild_moneyHome_title) {
    publishAs(inst);
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    add<QImage>(Resource::RES_GUILD_GIRL).scale(0.9f).at(30, 40, ANCHOR_BOTTOMLEFT);
    setTianbi_ = add<QTianbiLabel>(std::string()).at(40, h() - 80, ANCHOR_LEFTCENTER);
    setTongbi_ = add<QTongbiLabel>(std::string()).at(150, h() - 80, ANCHOR_LEFTCENTER);
    auto& speech = add<QImage>(Resource::RES_GUILD_DONATE_TIP1).at(150, h() - 150);
    speech.add<QImage>(Resource::RES_GUILD_DONATE_TIP2).at(speech.w() / 2 - 30, 4, ANCHOR_TOPCENTER);
    speech.add<QLabel>("为了帮派发展，每天\n记得要来捐帮贡哦！", plain(kTextSize, COLOR_WHITE)).centered();

    auto& rest = add<QLabel>("您的帮贡还剩: ", plain(20, COLOR_WHITE)).at(kCardsLeft, h() - 70, ANCHOR_LEFTCENTER);
    auto& gong = add<QImage>(Resource::RES_GUILD_GONG_ICON).at(rest.right() + 4, rest.y(), ANCHOR_LEFTCENTER);
    restGong_ = add<QLabel>("", plain(20, COLOR_YELLOW)).at(gong.right() + 4, rest.y(), ANCHOR_LEFTCENTER);
    add<QLabel>("每天只能捐献一次，多捐点吧。", plain(kTextSize, COLOR_YELLOW))
        .at(kCardsLeft + (w() - kCardsLeft - 20) / 2, 30);

    const DonateData& data = donateData();
    // Three side by side fill the room right of the girl.
    const float cardWidth =
        std::min(kCard.width, (w() - kCardsLeft - kCardsRight - (kCardsAcross - 1) * kCardGap) / kCardsAcross);
    // Tiers count from 1 while the reply's vectors count from 0. With cards 190 wide, tier 2
    // starts at 300 + 198 = 498.
    for (int tier = 1; tier <= std::ssize(data.donateLevel); ++tier) {
        addCard(tier, kCardsLeft + (tier - 1) * (cardWidth + kCardGap), cardWidth);
    }
    // Fills the three labels that were made empty above, so it must come after all of them exist.
    refreshResource();
}

void GuildDonate::addCard(int tier, float x, float width) {
    const DonateData& data = donateData();
    const size_t index = tier - 1;
    auto& card = add<QPanelT1>(width, kCard.height).at(x, kCardsBottom, ANCHOR_BOTTOMLEFT);
    // The reply's vectors may differ in length, and donateLevel alone sets the number of cards. A
    // tier without a price shows 0.
    const int64_t price = index < data.donateMoney.size() ? data.donateMoney[index] : 0;
    auto& give = card.add<QLabel>("捐 ", plain(20, COLOR_YELLOW)).at(20, card.h() - 26, ANCHOR_LEFTCENTER);
    // The first tier is paid in copper and the others in premium currency. The lambda in donate
    // repeats this test for the use it records, so the two must change together.
    card.add<QIconLabel>(tier == 1 ? Resource::RES_TONGBI : Resource::RES_TIANBI, returnResNum(price),
                         plain(20, COLOR_YELLOW))
        .at(give.right() + 2, give.y(), ANCHOR_LEFTCENTER);

    // Three faces are drawn; a further tier, which no panel has room for, wears the last.
    const int face = std::clamp(tier, 1, kLastFace);
    // The back light is enlarged 2.5 times and would spill over the neighbouring cards, so it goes
    // inside a clip of the card's size. The face is added to the card itself and is not clipped.
    auto& cut = card.add<ClipNode>(card.size()).inside(ANCHOR_BOTTOMLEFT);
    cut.add<QImage>(Resource::RES_GUILD_BACKLIGHT(face)).scale(kBackLightScale).at(card.w() / 2, card.h() - 130);
    card.add<QImage>(Resource::RES_GUILD_DONATE_FACE1(face)).scale(0.9f).at(card.w() / 2, card.h() - 130);

    const DonatePrize prize = splitDonatePrize(index < data.donatePrize.size() ? data.donatePrize[index] : "");
    auto& reward = card.add<QPanelText>(card.w() - 20, 90).at(card.w() / 2, 70, ANCHOR_BOTTOMCENTER);
    reward.add<QLabel>("奖励:", plain(kTextSize, COLOR_YELLOW)).at(10, 70, ANCHOR_LEFTCENTER);
    auto& contribution =
        reward.add<QIconLabel>(Resource::RES_GUILD_GONG_ICON, prize.contribution, plain(kTextSize, COLOR_YELLOW))
            .at(60, 70, ANCHOR_LEFTCENTER);
    auto& experience = reward.add<QLabel>("帮派经验 " + prize.experience, plain(kTextSize, COLOR_YELLOW))
                           .at(10, 30, ANCHOR_LEFTCENTER);

    const std::vector<OperateActivityData>& marks = activityMark();
    // Marks come in pairs: tier 1 reads entries 0 and 1, and tier 3 reads 4 and 5.
    const size_t first = 2 * tier - 2;  // the contribution's mark, then the experience's
    if (marks.size() > first && !marks[first].icon.empty()) {
        contribution.add<QActivityMark>(marks[first].icon).at(contribution.w() + 12, contribution.h() / 2);
    }
    if (marks.size() > first + 1 && !marks[first + 1].icon.empty()) {
        experience.add<QActivityMark>(marks[first + 1].icon).at(experience.w() + 12, experience.h() / 2);
    }
    // The third card uses the marks up.
    if (marks.size() > first + 1 && tier == 3) useUpActivityMarks();

    auto& button = card.add<QButtonGreen>("捐献").at(card.w() / 2, 32);
    button.add<QImage>(Resource::RES_GUILD_GONG_JUAN).z(30).at(-2, button.h() / 2, ANCHOR_RIGHTCENTER);
    button.setEnabled(!data.donatedToday());
    button.onClicked = [this, tier] { donate(tier); };
    // Kept so that cannotDonateAgain can reach the button after the card is built.
    donateBtnTab_.push_back(button);
}

void GuildDonate::donate(int tier) {
    const DonateData& data = donateData();
    // Checked again because the button's state was set when the card was built, and a later reply
    // may have changed the data since.
    if (data.donatedToday()) return Dialog::openErrorMessage("今天已经捐过了，每日只能捐献一次哦");
    const size_t index = tier - 1;
    // The stored reply can be replaced while the window is open, so the card's tier may no longer
    // have an entry.
    if (index >= data.donateLevel.size()) return;
    const int32_t level = data.donateLevel[index];
    const int64_t price = index < data.donateMoney.size() ? data.donateMoney[index] : 0;
    // The level, price and guild id are copied into the callback, so what is sent is what the
    // player was asked about, even if a new reply arrives meanwhile. The callback uses this
    // window, hence whileAlive.
    Dialog::openConfirm(
        confirmTextOf(level, tier), whileAlive([this, level, tier, price, guildId = data.guildId] {
            // Told by the card's currency, which only differs from the level's for a level the cards do not know.
            const std::string currency = tier == 1 ? currency::kTongqian : currency::kTianbi;
            // The use record travels with the request and is reported when the donation's reply
            // comes. A price of 10000 is recorded there as "10000档次".
            send(Guild_Donate{guildId, level}, {{currency, "帮派捐献", fmt::format("{}档次", price), "减少", price}});
            Dialog::openWaiting(*this, strings::guild_donating);
        }));
}

void GuildDonate::refreshResource() {
    setTianbi_->setTitle(returnResNum(player().currency), Glint::None);
    setTongbi_->setTitle(returnResNum(player().money), Glint::None);
    // The contribution left comes from the last donation reply, not from the player like the two
    // amounts above, so that reply must be stored before this is called.
    restGong_->setString(std::to_string(donateData().curDonate));
}

bool GuildDonate::buttonsEnabled() const {
    // Handles whose button is gone are skipped, and a window without cards gives false.
    return std::ranges::any_of(donateBtnTab_,
                               [](const Handle<QButtonGreen>& button) { return button && button->enabled(); });
}

// Works one way: nothing in this class enables the buttons again, so they stay off until a new
// window is made.
void GuildDonate::cannotDonateAgain() {
    for (const Handle<QButtonGreen>& button : donateBtnTab_) {
        if (button) button->setEnabled(false);
    }
}

}  // namespace velmoran
