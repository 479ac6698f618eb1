/*
 * Builds each dialog of the war screen from a reply or from the lists the reply handlers stored
 * just before. The dialogs share one pattern: open a `QDialog`, fill it with a panel, and hand a
 * list a function that makes its rows on demand. Since those functions run after the builder has
 * returned, they hold shared copies of the data and not references to the reply. The bet dialog
 * also reads the two guilds remembered by the screen, and sets `isOverGamble` when a bet goes out.
 */
#include <fmt/format.h>

#include "content/amount.h"
#include "core/runtime.h"
#include "features/social/guild/guild_panels.h"
#include "features/social/guild_war/guild_war.h"
#include "model/battle_context.h"
#include "shell/fights.h"
#include "shell/requests.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

// The dialogs of the war screen: a guild's fighters, the bet on a match, a match's battles and the player's bets.

namespace velmoran {
namespace {

constexpr Size kDetailSize{600, 520};
constexpr Size kBetSize{765, 539};
constexpr Size kBattlesSize{650, 500};
constexpr Size kRecordsSize{750, 550};
constexpr float kRowHeight = 44;
constexpr float kTextSize = 18;

/// Headings across the panel at `top`, and the list under them.
QList& addTable(QPanelT1& panel, std::initializer_list<std::string_view> headings, std::span<const float> columns,
                float top) {
    // Steps through `columns` along with the headings, so `columns` needs at least as many entries
    // as there are headings.
    int column = 0;
    for (const std::string_view heading : headings) {
        panel.add<QLabel>(heading, plain(kTextSize, COLOR_YELLOW)).at(panel.w() * columns[column++], top);
    }
    // The list stands 15 above the panel's bottom and is `top - 34` high, so its upper edge comes
    // to `top - 19`, just under the middle of the headings.
    return panel.add<QList>(panel.w() - 30, top - 34).at(panel.w() / 2, 15, ANCHOR_BOTTOMCENTER);
}

/// A side's members under their bet, the strongest first.
void addBetMembers(QList& list, const std::vector<GuildWarSideMember>& members) {
    // The rows are made as they come into view.
    auto shown = std::make_shared<const std::vector<GuildWarSideMember>>(members);
    // `place` counts from 1, hence the -1 on the index. It is also the rank shown, so the order of
    // `members` is the ranking; nothing here sorts it.
    list.addLazy(int(shown->size()), {list.w(), 52}, [shown, width = list.w()](int place) {
        const GuildWarSideMember& member = (*shown)[size_t(place - 1)];
        auto made = make<QListItemLine>(width, 52);
        QListItemLine& row = *made;
        if (place == 1) {
            row.add<QImage>(Resource::RES_GUILD_WAR_FIRST_NUM).at(18, row.h() / 2);
        } else {
            row.add<QLabel>(std::to_string(place), heading(20).outlined()).at(18, row.h() / 2);
        }
        row.add<QLabel>(member.name, plain(17, COLOR_WHITE)).at(40, row.h() - 16, ANCHOR_LEFTCENTER);
        row.add<QLabel>(fmt::format("vip{}", member.vipLevel), plain(15, COLOR_YELLOW))
            .at(row.w() - 8, row.h() - 16, ANCHOR_RIGHTCENTER);
        row.add<QLabel>(fmt::format("战力: {}", member.power), plain(15, COLOR_GRAY)).at(40, 14, ANCHOR_LEFTCENTER);
        return made;
    });
}

// Turns a stamp in milliseconds into an hour and minute on the device's local clock, by shifting
// the present local time by the gap between stamp and now. A stamp 90 minutes old, read at 10:15,
// has its gap wrapped to 22 hours 30 minutes and comes out as 8:45. The day is lost on the way, so
// stamps a whole day apart read the same.
std::string timeOfDay(int64_t stampMs) {
    const int64_t deviceMs = runtime().clock.nowMs();
    const std::tm local = localTime(deviceMs / 1000);
    const ServerTimeOfDay time = estimateServerTime(stampMs, deviceMs, local.tm_hour, local.tm_min);
    return fmt::format("{}:{}", time.hour, time.minute);
}

}  // namespace

// The heading comes from the reply, but the fighters come from `frmGuildWarsInfoData()`, which
// must be filled before this call, and the price from the screen's own `selectGuildValue`.
void GuildWar::createGuildList(const guildBattle_GuildInfoResponse& guild) {
    auto& dialog = add<QDialog>("帮派", kDetailSize).z(100).get();
    QPanelT1& panel = fillDialog(dialog);
    const float top = panel.h() - 30;
    panel.add<QLabel>(guild.name, heading(28, COLOR_TITLE).outlined()).at(30, top, ANCHOR_LEFTCENTER);
    panel.add<QLabel>(fmt::format("{}级帮派", guild.level), plain(kTextSize, COLOR_WHITE))
        .at(30, top - 36, ANCHOR_LEFTCENTER);
    panel.add<QLabel>(guild.masterName, plain(kTextSize, COLOR_WHITE)).at(30, top - 62, ANCHOR_LEFTCENTER);
    panel.add<QLabel>("身价: " + returnResNum(selectGuildValue), plain(20, COLOR_YELLOW))
        .at(panel.w() - 30, top - 36, ANCHOR_RIGHTCENTER);
    // Shares of the panel's width at which the headings and cells are centred. Being static, the
    // array can be used by the row maker without a capture, long after this function has ended.
    static constexpr std::array<float, 5> kColumns{0.16f, 0.36f, 0.52f, 0.7f, 0.88f};
    QList& list = addTable(panel, {"出战角色", "VIP等级", "等级", "个人战斗力", "职位"}, kColumns, top - 100);
    // A copy, because the next guild asked for replaces `dataList` while rows of this dialog may
    // still be made.
    auto fighters = std::make_shared<const std::vector<GuildWarFighter>>(frmGuildWarsInfoData().dataList);
    list.addLazy(int(fighters->size()), {list.w(), kRowHeight},
                 [fighters, width = list.w(), panelWidth = panel.w()](int position) {
                     const GuildWarFighter& fighter = (*fighters)[size_t(position - 1)];
                     auto row = make<QListItemLine>(width, kRowHeight);
                     // The list begins 15 in from the panel's left edge, so 15 is taken off to put
                     // a cell under its heading. In a panel 600 wide the first heading is at 96
                     // and its cell at 81 within the row, which is 96 again.
                     const auto cell = [&](const std::string& text, int column) {
                         row->add<QLabel>(text, plain(kTextSize, COLOR_WHITE))
                             .at(panelWidth * kColumns[column] - 15, row->h() / 2);
                     };
                     cell(fighter.name, 0);
                     cell(fmt::format("vip{}", fighter.vipLevel), 1);
                     cell(std::to_string(fighter.level), 2);
                     cell(std::to_string(fighter.totalPower), 3);
                     // Duty 0 is the guild's leader; every other value is shown as an ordinary
                     // member.
                     cell(fighter.duties == 0 ? "帮主" : "帮众", 4);
                     return row;
                 });
}

void GuildWar::createGamble(const Guild_InfoResponse& bet) {
    // A bet reply that no bet button of this screen asked for has no sides to draw.
    if (!leftGuildData_ || !rightGuildData_) return;
    auto& dialog = add<QDialog>("下注竞猜", kBetSize).z(100).get();
    QPanelT1& panel = fillDialog(dialog);
    panel.add<QImage>(Resource::RES_GUILD_WAR_GAMBLE_BG)
        .z(-1)
        .centered()
        .setScale(panel.w() / kBetSize.width, panel.h() / kBetSize.height);
    // `guild` is a copy and may be used by the click handlers later. `members` points into the
    // reply, which is only borrowed for this call, so it may be followed while the dialog is being
    // built but not from a handler.
    struct Side {
        GuildWarEntry guild;
        const std::vector<GuildWarSideMember>* members;
        Handle<QImage> tick;
    };
    // Left is 0 and right is 1, the same numbering that `addBetSide` uses to place the halves.
    auto sides = std::make_shared<std::array<Side, 2>>(
        std::array<Side, 2>{Side{*leftGuildData_, &bet.left, {}}, Side{*rightGuildData_, &bet.right, {}}});
    // Index of the side the bet goes to. It starts on the left, in step with the tick and the
    // support line set up below.
    auto chosen = std::make_shared<int>(0);
    const float sideWidth = 250;
    // Leaves room for the two halves, their margins of 15 and a gap of 5 beside each. In a panel
    // 740 wide the middle is 200: the left half ends at 265 and the middle begins at 270.
    auto& middle = panel.add<QWidget>(Size{panel.w() - 2 * sideWidth - 40, panel.h() - 40}).centered();
    middle.add<QLabel>("下注金额:", plain(20, COLOR_YELLOW)).at(middle.w() / 2, middle.h() - 40);
    middle.add<QLabel>(fmt::format("{}万", bet.stake), heading(26, COLOR_TITLE).outlined())
        .at(middle.w() / 2, middle.h() - 76);
    middle.add<QLabel>("赔率: 1:2", plain(20, COLOR_WHITE)).at(middle.w() / 2, middle.h() - 130);
    auto& support = middle.add<QLabel>("支持:" + leftGuildData_->guildName, plain(20, COLOR_GREEN))
                        .at(middle.w() / 2, middle.h() - 170);
    for (int index = 0; index < 2; ++index) {
        Side& side = (*sides)[index];
        QPanelT1& half = addBetSide(dialog, panel, sideWidth, index, side.guild);
        addBetMembers(half.add<QList>(half.w() - 20, half.h() - 150).at(half.w() / 2, 74, ANCHOR_BOTTOMCENTER),
                      *side.members);
        half.add<QImage>(Resource::RES_GUILD_WAR_HOLDON).at(half.w() / 2 - 26, 40);
        auto& box = half.add<QButton>(Resource::RES_CHECKBOX_BG).at(half.w() / 2 + 50, 40);
        box.setClickedEffect(ClickEffect::None);
        side.tick = box.add<QImage>(Resource::RES_GUILD_WAR_FINGER).z(30).at(box.w() / 2, box.h() / 2);
        side.tick->setVisible(index == 0);
        box.onClicked = [sides, chosen, index, support = Handle<QLabel>(support)] {
            Side& mine = (*sides)[index];
            if (mine.tick->isVisible()) return mine.tick->setVisible(false);
            // Ticking a side clears the other one's tick, then moves `chosen` and the support line
            // over to it, so the three change together.
            mine.tick->setVisible(true);
            (*sides)[1 - index].tick->setVisible(false);
            *chosen = index;
            if (support) support->setString("支持:" + mine.guild.guildName);
        };
    }
    auto& place = middle.add<QButtonGreen>("下注").at(middle.w() / 2, 40);
    place.add<QImage>(Resource::RES_GUILD_WAR_GAMBLE_DOWN).z(30).at(-2, place.h() / 2, ANCHOR_RIGHTCENTER);
    // Closed either by the state the server sent or by a bet already sent from this screen, which
    // the reply at hand may not know of yet.
    const bool closed = bet.betState != 0 || isOverGamble;
    const auto grey = [](QButton& button) {
        button.setImageButtonGray();
        button.setClickEnabled(false);
    };
    // A closed bet still shows both sides and their members; just the button is grey, and it gets
    // no handler.
    if (closed) return grey(place);
    // Holding `place` by reference works because the handler belongs to that very button. `chosen`
    // is read at the click, so the bet follows the last side ticked.
    place.onClicked = [this, sides, chosen, &place, grey] {
        sendRequest(guildBattle_GuildWarGambleResquest{(*sides)[*chosen].guild.guildId});
        // Set as the request leaves, without waiting for an answer, so a bet dialog opened again
        // meanwhile comes up closed.
        isOverGamble = true;
        grey(place);
    };
}

// Makes one half of the bet dialog, hung on the left edge for index 0 and on the right for index
// 1. It fills in the head and the details button, and returns the half so that `createGamble` can
// add the member list and the tick box.
QPanelT1& GuildWar::addBetSide(QDialog& dialog, QPanelT1& panel, float width, int index, const GuildWarEntry& guild) {
    auto& half =
        panel.add<QPanelT1>(width, panel.h() - 30)
            .at(index == 0 ? 15 : panel.w() - 15, panel.h() / 2, index == 0 ? ANCHOR_LEFTCENTER : ANCHOR_RIGHTCENTER);
    half.add<QLabel>(guild.guildName, heading(22, COLOR_TITLE).outlined()).at(half.w() / 2, half.h() - 30);
    half.add<QLabel>(fmt::format("身价:{}", guild.guildValue), plain(16, COLOR_YELLOW)).at(half.w() / 2, half.h() - 58);
    auto& detail =
        half.add<QButton>(Resource::RES_GUILD_WAR_LOOKUP, "详情").scale(0.7f).at(half.w() - 30, half.h() - 30);
    detail.setPushDownImage(Resource::RES_GUILD_WAR_LOOKDOWN);
    detail.putTitleOnRim();
    // Takes its own copy of the guild, as the parameter is a reference. The bet dialog is closed
    // before the details are asked for, since they come in a dialog of their own.
    detail.onClicked = [this, &dialog, guild] {
        dialog.popClose();
        askDetail(guild.guildId, guild.guildValue);
    };
    return half;
}

// Shows the battles last stored in `frmGuildWarsCheckData()`, so the reply must be stored before
// this is called. Rows are numbered by their place in that list; the battle id is used just for
// the replay request.
void GuildWar::createFightFlmList() {
    auto& dialog = add<QDialog>("查看战斗", kBattlesSize).z(100).get();
    QPanelT1& panel = fillDialog(dialog);
    auto& list = panel.add<QList>(panel.w() - 30, panel.h() - 30).centered();
    auto battles = std::make_shared<const std::vector<GuildWarBattleRow>>(frmGuildWarsCheckData().frmCheckDataList);
    list.addLazy(int(battles->size()), {list.w(), 64}, [battles, width = list.w()](int place) {
        const GuildWarBattleRow& battle = (*battles)[size_t(place - 1)];
        auto made = make<QListItemLine>(width, 64);
        QListItemLine& row = *made;
        row.add<QLabel>(fmt::format("第{}场", place), plain(20, COLOR_YELLOW)).at(60, row.h() / 2);
        row.add<QLabel>(battle.name, plain(20, COLOR_WHITE)).at(row.w() / 2, row.h() / 2);
        auto& look = row.add<QButton>(Resource::RES_GUILD_WAR_LOOKUP).scale(0.8f).at(row.w() - 50, row.h() / 2);
        look.setPushDownImage(Resource::RES_GUILD_WAR_LOOKDOWN);
        look.setClickedEffect(ClickEffect::ChangeImage);
        // Captures a copy of this one row, so the button does not depend on the list's data.
        look.onClicked = [battle] {
            // Whether the replay plays or is refused, the guild map opens on the war again afterwards.
            startFight({.requestBattleType = BattleRequestType::TYPE_AREA,
                        .battleResultType = BattleResultType::GuildWarReplay,
                        .guildWarLoserName = battle.loseName},
                       guildBattle_BattleInfoRequest{battle.battleid}, route::Guild{.isComeFromBattle = true});
        };
        return made;
    });
}

// Each record brings its text ready made; only the time is worked out here. With no records the
// dialog opens with an empty list.
void GuildWar::createGambleList(const std::vector<GuildWarBetRecord>& records) {
    auto& dialog = add<QDialog>("帮派", kRecordsSize).z(100).get();
    QPanelT1& panel = fillDialog(dialog);
    auto& list = panel.add<QList>(panel.w() - 30, panel.h() - 30).centered();
    auto shown = std::make_shared<const std::vector<GuildWarBetRecord>>(records);
    list.addLazy(int(shown->size()), {list.w(), 52}, [shown, width = list.w()](int position) {
        const GuildWarBetRecord& record = (*shown)[size_t(position - 1)];
        auto row = make<QListItemLine>(width, 52);
        // Wrapping 120 short of the row's width keeps a long text clear of the time at the right
        // edge.
        row->add<QLabel>(record.betRecordMsg, plain(kTextSize, COLOR_WHITE).wrapped(row->w() - 120))
            .at(16, row->h() / 2, ANCHOR_LEFTCENTER);
        row->add<QLabel>(timeOfDay(record.betRecordTime), plain(kTextSize, COLOR_YELLOW))
            .at(row->w() - 16, row->h() / 2, ANCHOR_RIGHTCENTER);
        return row;
    });
}

}  // namespace velmoran
