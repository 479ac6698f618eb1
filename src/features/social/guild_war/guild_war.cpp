/*
 * Builds the bracket screen in one go from the shared war data and answers taps by sending a
 * request and putting up a waiting dialog. Slots and lines are laid out first, since the match
 * buttons stand on the ends of the lines; refresh then marks the losers, lights the winners' paths
 * and gives the buttons their roles for the phase. A tap on a match goes by that stored role, and
 * a tap on a slot by the id and worth that fillSlots put there. The schedule and the champion
 * depend on the server's time as estimated with the device clock.
 */
#include "features/social/guild_war/guild_war.h"

#include <ctime>

#include "content/amount.h"
#include "core/runtime.h"
#include "features/social/guild/guild_hub.h"
#include "model/player.h"
#include "shell/requests.h"
#include "ui/check_box.h"
#include "ui/notice_ui.h"
#include "ui/title_plate.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// The bracket in the 960 by 640 frame: rows of slots down both sides, and the lines of each round a step further in.
constexpr float kSlotX = 100;  // the left column's middle; the right one mirrors it
// First-round lines start this far from a slot's middle.
constexpr float kSlotHalf = 65;
constexpr Point kNarrowBack{690, 596};  // in the bracket's frame, when the corner is taken
constexpr float kTopRow = 540;
constexpr float kRowGap = 62;
// How far the lines of each level run towards the middle. With the slot they have to add up to
// half the frame, or the two final lines would not meet below the trophy: 100 + 65 + 40 + 60 + 70
// + 145 = 480.
constexpr std::array<float, 4> kLevelWidths{40, 60, 70, 145};
constexpr float kFinalRise = 40;
constexpr float kLineThickness = 6;
constexpr Point kTrophy{480, 450};
constexpr float kMatchScale = 1.2f;
constexpr Size kSchedule{365, 120};
constexpr float kBarWidth = 300;
constexpr int kMinutesOfFinal = 180;  // from 18:00 to 21:00
constexpr int kFirstHour = 18;
constexpr int kChampionHour = 21;
constexpr std::array<std::string_view, 4> kTimes{"18:00", "19:00", "20:00", "21:00"};
constexpr std::array<std::string_view, 4> kRounds{"八强", "四强", "半决赛", "决赛"};

// A single bar parts a heading from its text, and a double bar parts two sections. The times in
// the text repeat kTimes and the hours above, so a change of schedule has to be made in both.
constexpr std::string_view kRules =
    "参赛资格|帮派等级达到2级，本周帮众贡献帮贡最多的16个帮派获得参赛资格。||"
    "参赛人数|每个帮派由周五12:00时个人战斗力最高的20名帮众出战；连续七天未登录的帮众不能代表帮派出战。||"
    "公布名单|每周五12:00公布参赛名单，可在帮派地图的帮战中查看。||"
    "比赛流程|周六18:00开始八强赛下注，18:30开战；\n19:00四强赛下注，19:30开战；\n20:00半决赛下注，20:30开战；\n"
    "21:00决赛下注，21:30开战；\n22:00公布冠军和亚军。||"
    "参赛奖励|每场比赛双方都能获得大量铜钱，胜方更多；胜方每名参赛帮众还能随机获得一份元神材料。||"
    "下注说明|每位玩家都可以为每场比赛下注，猜中可获得双倍回报，猜错则损失一半。||"
    "帮战大奖|冠军帮派额外获得3件大奖，亚军获得2件，由帮主发放；冠亚军帮派可在帮派地图右下角的帮战奖励中查看。";

float rowY(int row) {
    // Later rows lie lower: row 1 is at 540, row 4 at 354 and row 8 at 106.
    return kTopRow - (row - 1) * kRowGap;
}

std::string_view roleImage(MatchRole role) {
    switch (role) {
        case MatchRole::Watch: return Resource::RES_GUILD_WAR_FIGHT_UP;
        case MatchRole::LookBack: return Resource::RES_GUILD_WAR_LOOKUP;
        // Hidden would land here as well, but refreshTimeState passes over hidden matches before
        // it asks for a picture.
        default: return Resource::RES_GUILD_WAR_GAMUP;
    }
}

ServerTimeOfDay estimatedNow() {
    // The clock is read once, so that the milliseconds and the local hour and minute belong to the
    // same instant.
    const int64_t deviceMs = runtime().clock.nowMs();
    const std::tm local = localTime(deviceMs / 1000);
    return estimateServerTime(guildWarData().servertime, deviceMs, local.tm_hour, local.tm_min);
}

}  // namespace

GuildWar::GuildWar() {
    publishAs(inst);
    whenEntering([] { gc(); });
    whenCleanedUp([] { gc(); });
    setSize(winSize());
    add<QBackground>(Resource::RES_GUILD_WAR_BG);
    setEnableTouch(true, true);
    frame_ = add<QWidget>(STD_DESIGN_SIZE).at(sw() / 2, sh() / 2, ANCHOR_CENTER);
    add<QFunctionTitle>(strings::guild_title);
    buildBackArrow();
    champion_ = frame_->add<QImage>(Resource::RES_GUILD_CHAMPION).z(5).at(kTrophy);
    buildRecordsAndRules();
    buildSchedule();
    const GuildWarData& war = guildWarData();
    // The order counts from here on: fillSlots writes into the labels that buildSlots makes,
    // buildMatchButtons reads the line ends that buildLines sets, and refresh changes what all of
    // them have made.
    buildSlots();
    fillSlots(war);
    buildLines();
    buildMatchButtons(war);
    refresh();
}

void GuildWar::buildBackArrow() {
    const QWidget& frame = *frame_;
    auto& back = add<QButtonBackArrow>().z(30).get();
    back.setScale(1.2f);
    back.setTitle("返回");
    back.onClicked = [this] {
        // The map's reference to this screen is emptied before the screen goes.
        if (Guild* map = Guild::inst.get()) map->guildWar = {};
        removeFromParent();
    };
    // Where the bracket's right column reaches into the corner, the arrow stands by the title, opposite the rules.
    const Point frameOrigin = frame.pos() - Point{frame.w() / 2, frame.h() / 2};
    // The frame is anchored at its centre, hence the halves taken off for its origin. On a screen
    // 1136 wide the frame starts at 88 and the right column ends at 88 + 960 - 100 + 65 = 1013; an
    // arrow that begins left of that is moved.
    if (back.left() < frameOrigin.x + frame.w() - kSlotX + kSlotHalf) back.setPos(frameOrigin + kNarrowBack);
}

void GuildWar::buildRecordsAndRules() {
    QWidget& frame = *frame_;
    auto& records = frame.add<QButton>(Resource::RES_GUILD_WAR_GAMBLE, "投注记录").z(20).at(100, 604);
    records.onClicked = [this] {
        sendAndWait(guildBattle_BetRecordRequest{});
        // The waiting dialog hangs on the guild map when there is one, and on this screen
        // otherwise.
        if (Guild* map = Guild::inst.get()) return Dialog::openWaiting(*map, strings::sys_pleaseWaiting);
        Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
    };
    auto& rules = frame
                      .add<QButton>(Resource::RES_XUNBAO_EXPLAIN_BTN, "比赛规则",
                                    ButtonOptions{.title = heading(20, CLR_ITEM_WHITE)})
                      .z(20)
                      .at(250, 596);
    rules.putTitleOnRim();
    rules.onClicked = [this] { showRules(); };
}

void GuildWar::buildSlots() {
    QWidget& frame = *frame_;
    for (int number = 1; number <= GuildWarData::kSlots; ++number) {
        // Odd numbers go down the left side and even ones down the right, so 7 and 8 share row 4.
        const bool left = number % 2 == 1;
        auto& button = frame.add<QButton>(Resource::RES_GUILD_TEXT_PANEL)
                           .z(10)
                           .at(left ? kSlotX : STD_DESIGN_SIZE.width - kSlotX, rowY((number + 1) / 2));
        button.setClickedEffect(ClickEffect::None);
        Slot& slot = guildList_[number - 1];
        slot.button = button;
        slot.name = button.add<QLabel>("", plain(18, COLOR_YELLOW)).z(30).at(button.w() / 2, button.h() - 18);
        slot.name->setVisible(false);
        // Slot has no handle for this label; fillSlots and refreshFailGuild find it again by its
        // tag.
        auto& worth = button.add<QLabel>("", plain(16, COLOR_WHITE)).z(30).tag(1).at(button.w() / 2, 16);
        worth.setVisible(false);
        // At the slot's edge, where it hides least of the name and the worth.
        slot.fail = button.add<QImage>(Resource::RES_GUILD_WAR_FAIL).z(40).at(button.w() - 2, button.h() / 2);
        slot.fail->setVisible(false);
        button.onClicked = [this, number] {
            const Slot& tapped = guildList_[number - 1];
            // The id stays -1 where no guild was placed, and such a slot ignores taps.
            if (tapped.id != -1) askDetail(tapped.id, tapped.shenjia);
        };
    }
}

void GuildWar::fillSlots(const GuildWarData& war) {
    for (const GuildWarEntry& entry : war.guildList) {
        // Positions count from 0 and index the array directly, so one outside 0 to 15 is passed
        // over instead of being written past its end.
        if (entry.guildPosIndex < 0 || entry.guildPosIndex >= GuildWarData::kSlots) continue;
        Slot& slot = guildList_[entry.guildPosIndex];
        slot.id = entry.guildId;
        slot.shenjia = entry.guildValue;
        slot.name->setString(entry.guildName);
        slot.name->setVisible(true);
        if (auto* worth = dynamic_cast<QLabel*>(slot.button->childByTag(1))) {
            worth->setString("身价: " + returnResNum(entry.guildValue));
            worth->setVisible(true);
        }
    }
}

void GuildWar::buildMatchButtons(const GuildWarData& war) {
    QWidget& frame = *frame_;
    for (const MatchButton& match : matchButtons(war)) {
        const Point at = match.id == kFinalLine ? lineList_[kFinalLine - 1].end() : lineList_[match.id - 1].end();
        auto& button = frame.add<QButton>(Resource::RES_GUILD_WAR_GAMUP).z(50).scale(kMatchScale).at(at);
        button.setVisible(false);
        // The handler keeps an index, not a reference, because later additions may move the
        // vector's elements. Looking the match up at the tap also yields the role that
        // refreshTimeState has stored since. The index has to be taken before the match is added.
        const size_t index = fightTeamBtn.size();
        button.onClicked = [this, index] { pressMatch(fightTeamBtn[index].first); };
        fightTeamBtn.emplace_back(match, button);
    }
}

void GuildWar::buildLines() {
    QWidget& frame = *frame_;
    // Ascending order is needed, as each later level starts from the end of an earlier line, and
    // end() relies on that line's direction and lengths being set.
    for (int number = 1; number <= 30; ++number) {
        Line& line = lineList_[number - 1];
        const bool left = number % 2 == 1;
        line.isLeft = left ? 1 : -1;
        // The final's two lines both rise to one point, while in the other rounds one line of a
        // pair falls and its partner rises.
        line.isUp = number >= 29 || !runsDown(number);
        int level = 0;
        if (number <= 16) {
            line.start = {kSlotX + kSlotHalf, rowY((number + 1) / 2)};
            line.h = kRowGap / 2;
        } else if (number <= 24) {
            // Lines 17 to 24 start where the pairs of lines 1 to 16 meet, in order.
            const int first = std::array{1, 2, 5, 6, 9, 10, 13, 14}[number - 17];
            line.start = lineList_[first - 1].end();
            // Neighbouring first-round meeting points lie two rows apart, at 509 and 385, so one
            // row from each leads to 447. The next level doubles the distance again.
            line.h = kRowGap;
            level = 1;
        } else if (number <= 28) {
            const int first = std::array{17, 18, 21, 22}[number - 25];
            line.start = lineList_[first - 1].end();
            line.h = kRowGap * 2;
            level = 2;
        } else {
            line.start = lineList_[number - 29 + 24].end();
            line.h = kFinalRise;
            level = 3;
        }
        line.w = kLevelWidths[level];
        // Mirrors the first-round start to 960 - 165 = 795. Later levels need no mirroring, since
        // they start from a line that is already on their side.
        if (number <= 16 && !left) line.start.x = STD_DESIGN_SIZE.width - kSlotX - kSlotHalf;
        const int z = -number;  // earlier lines above later ones, all under the slots and the trophy
        line.wLine = frame.add<QImage>(Resource::RES_GUILD_WAR_GRAY_LINE)
                         .z(z)
                         .at(line.start, left ? ANCHOR_LEFTCENTER : ANCHOR_RIGHTCENTER);
        // The picture is taken to be as long as it is thick, so the scale is the length over 6.
        // Half a thickness more carries the line over the turn to the outer edge of the upright
        // part: 43 / 6 for a width of 40.
        line.wLine->setScale((line.w + kLineThickness / 2) / kLineThickness, 1);
        const Point turn = line.start + Point{line.isLeft * line.w, 0};
        // The anchor makes the upright part grow from the turn in the line's own direction, so its
        // scale stays positive both ways.
        line.hLine = frame.add<QImage>(Resource::RES_GUILD_WAR_GRAY_LINE)
                         .z(z)
                         .at(turn, line.isUp ? ANCHOR_BOTTOMCENTER : ANCHOR_TOPCENTER);
        line.hLine->setScale(1, line.h / kLineThickness);
        line.corner = frame.add<QImage>(Resource::RES_GUILD_WAR_CORNER).z(z).at(turn);
        // The corner's visibility doubles as the line's lit state, which isLit reads.
        line.corner->setVisible(false);
    }
}

void GuildWar::buildSchedule() {
    auto& panel = frame_->add<QPanelText>(kSchedule.width, kSchedule.height)
                      .z(20)
                      .at(STD_DESIGN_SIZE.width / 2, 8, ANCHOR_BOTTOMCENTER);
    const ServerTimeOfDay now = estimatedNow();
    // Minutes since 18:00, capped at 21:00: 19:30 gives 90 and a bar filled by half. Before 18:00
    // the value is negative, which hides the fill and all the marks.
    const int minutes = std::min((now.hour - kFirstHour) * 60 + now.minute, kMinutesOfFinal);
    auto& bar = panel.add<QImage>(Resource::RES_GUILD_WAR_LOADING).at(panel.w() / 2, 52);
    const float step = kBarWidth / 3;
    const float x0 = bar.left() + (bar.w() - kBarWidth) / 2;
    auto& fill = panel.add<QImage>(Resource::RES_GUILD_WAR_LOADINGBUF).z(1).at(x0, bar.y(), ANCHOR_LEFTCENTER);
    fill.setScaleX(std::max(0, minutes) / float(kMinutesOfFinal));
    fill.setVisible(minutes > 0);
    for (int point = 0; point < 4; ++point) {
        const float x = x0 + step * point;
        auto& mark = panel.add<QImage>(Resource::RES_GUILD_WAR_LOADPOINT).z(2).at(x, bar.y());
        if (point == 3) mark.setScale(1.3f);
        // The marks are an hour apart, and each shows from its full hour on. At 18:00 sharp the
        // first one is there although the fill is still hidden.
        mark.setVisible(point * 60 <= minutes);
        panel.add<QLabel>(kTimes[point], plain(15, COLOR_WHITE)).at(x, bar.y() - 22);
        panel.add<QLabel>(kRounds[point], heading(20, COLOR_YELLOW).shadowed()).at(x, bar.y() + 24);
    }
    const int phase = guildWarData().timeInterval;
    // Tips are stored from index 0 for phase 1; phase 0 leaves the panel without one.
    if (phase >= 1 && phase <= 10) {
        static const std::array<const TableText*, 10> tips{
            &strings::guild_war_stateTips1, &strings::guild_war_stateTips2, &strings::guild_war_stateTips3,
            &strings::guild_war_stateTips4, &strings::guild_war_stateTips5, &strings::guild_war_stateTips6,
            &strings::guild_war_stateTips7, &strings::guild_war_stateTips8, &strings::guild_war_stateTips9,
            &strings::guild_war_stateTips10};
        panel.add<QLabel>(*tips[phase - 1], plain(16, COLOR_YELLOW)).at(panel.w() / 2, panel.h() - 16);
    }
}

// Only adds to what is shown: nothing here puts out a lit line or raises a fallen slot, which is
// enough because a new bracket comes with a new screen.
void GuildWar::refresh() {
    refreshFailGuild();
    refreshTimeState();
}

void GuildWar::refreshFailGuild() {
    // The namespace has to be named, because inside the class the plain name means this method and
    // not the bracket's function.
    const DecidedRounds decided = velmoran::refreshFailGuild(guildWarData());
    for (const int number : decided.defeated) {
        if (number < 1 || number > GuildWarData::kSlots) continue;
        Slot& slot = guildList_[number - 1];
        slot.isFail = true;
        slot.fail->setVisible(true);
        // The worth is looked up by tag and may come back null, so each label is tested before it
        // is coloured.
        for (QLabel* label : {slot.name.get(), dynamic_cast<QLabel*>(slot.button->childByTag(1))}) {
            if (label) label->setTextColor(kBlack);
        }
    }
    for (const int number : decided.lit) {
        if (number >= 1 && number <= 30) refreshLine(lineList_[number - 1]);
    }
}

void GuildWar::refreshLine(Line& line) {
    line.wLine->setPicture(Resource::RES_GUILD_WAR_LIGHT_LINE);
    line.hLine->setPicture(Resource::RES_GUILD_WAR_LIGHT_LINE);
    line.corner->setVisible(true);
}

void GuildWar::refreshTimeState() {
    if (fightTeamBtn.empty()) return;
    // Bound by reference, so the role lands in the stored match, where pressMatch and battleTeamOf
    // read it. A match without a role keeps its button hidden.
    for (auto& [match, button] : fightTeamBtn) {
        match.type = roleIn(match, guildWarData());
        if (match.type == MatchRole::Hidden) continue;
        button->setVisible(true);
        button->setPushUpImage(roleImage(match.type));
    }
    // The hour has to be past 21, so the champion appears at 22:00 at the earliest, even if phase
    // 10 is already set.
    if (guildWarData().timeInterval == 10 && estimatedNow().hour > kChampionHour) showChampion();
}

// Takes a line from 1 to 30 and does not check the range.
bool GuildWar::isLit(int line) const {
    return lineList_[line - 1].corner->isVisible();
}

void GuildWar::showChampion() {
    // No reply has told of a champion yet, so no one stands on the trophy.
    const auto& champion = guildWarData().champion;
    if (!champion) return;
    QImage& trophy = *champion_;
    auto& figure = frame_
                       ->add<QAnimation>(Figure(champion->currentGuildMasterJob, champion->currentGuildMasterSex),
                                         CtnAnimate::LEFT_WAIT)
                       .z(60)
                       .scale(0.8f)
                       .at(trophy.x(), trophy.y() - 20);
    championFigure = figure;
    frame_->add<QLabel>(champion->currentGuildName + "帮主", plain(18, COLOR_YELLOW).outlined())
        .z(61)
        .at(trophy.x(), trophy.top() + 18);
    frame_->add<QLabel>(champion->currentMasterName, heading(20).outlined()).z(61).at(trophy.x(), trophy.top() + 42);
}

void GuildWar::askDetail(int32_t guildId, int64_t worth) {
    // The request carries only the id, so the tapped guild's worth is kept here until the reply.
    selectGuildValue = worth;
    sendAndWait(guildBattle_GuildInfoRequest{guildId});
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
}

void GuildWar::pressMatch(const MatchButton& match) {
    const GuildWarData& war = guildWarData();
    if (match.type == MatchRole::Bet) {
        // getGuildData is given positions from 0, while getGuildId below is given the slots
        // themselves. The entries are copied, so the two sides of the bet stay as they were at the
        // tap even if the war data changes.
        const GuildWarEntry* left = war.getGuildData(match.before - 1);
        const GuildWarEntry* right = war.getGuildData(match.after - 1);
        leftGuildData_ = left ? std::optional(*left) : std::nullopt;
        rightGuildData_ = right ? std::optional(*right) : std::nullopt;
        sendAndWait(Guild_InfoRequest{war.getGuildId(match.before), war.getGuildId(match.after)});
        Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
        return;
    }
    const std::optional<int32_t> team = battleTeamOf(match, war);
    // Without a battle id nothing is sent and no waiting dialog opens. A hidden match would end
    // here too.
    if (!team) return;
    sendAndWait(guildBattle_BattleInfoListRequest{*team});
    Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
}

void GuildWar::showRules() {
    Dialog::openWitingForFunc(strings::sys_pleaseWaiting,
                              whileAlive([this] { add<NoticeUI>("帮战规则", kRules).z(100); }), *this);
}

}  // namespace velmoran
