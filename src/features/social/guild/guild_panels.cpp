/*
 * Builds the pieces that the guild screens share: a table of members or applicants, the block of
 * facts about the loaded guild, and the panel that fills a dialog. The table keeps one list and
 * swaps its headings and rows whenever it is shown something else. Its rows are made from a copy
 * of the data handed in, and a tap marks the row before it calls back to the owner. The facts and
 * the member count read the loaded guild directly, so it must be there before they are asked for.
 */
#include "features/social/guild/guild_panels.h"

#include <fmt/format.h>

#include "model/player.h"
#include "protocol/player_sync.h"
#include "ui/list_item.h"
#include "ui/vip_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kHeadingHeight = 40;
constexpr int kRowsInView = 6;
constexpr float kTextSize = 18;
constexpr Color kOffline{75, 75, 75};
/// The centres of the columns, as fractions of the table's width.
constexpr std::array<float, 5> kColumns{0.11f, 0.31f, 0.52f, 0.70f, 0.88f};

}  // namespace

GuildMemberTable::GuildMemberTable(float width, float height) : QPanelT1(width, height) {
    list_ = add<QList>(contentWidth(), contentHeight() - kHeadingHeight).inside(ANCHOR_BOTTOMCENTER);
    list_->setMargin(2);
}

void GuildMemberTable::setHeadings(std::initializer_list<std::string_view> headings) {
    // The old headings are children of the table, not of the list, so clearing the list would
    // leave them standing under the new ones. A handle whose label is already gone is skipped.
    for (const Handle<QLabel>& old : headings_) {
        if (old) old->removeFromParent();
    }
    headings_.clear();
    int column = 0;
    for (const std::string_view heading : headings) {
        // Each heading takes the next column, so at most five can be given. In a table 500 wide
        // the first three stand at 55, 155 and 260.
        headings_.push_back(add<QLabel>(heading, plain(kTextSize, COLOR_YELLOW))
                                .at(w() * kColumns[column++], h() - 15 - kHeadingHeight / 2));
    }
}

void GuildMemberTable::showMembers(const std::vector<GuildPlayersData>& members, bool tinted,
                                   const std::function<void(const GuildPlayersData&)>& tapped) {
    setHeadings({strings::guild_qunying_level, strings::guild_qunying_name, strings::guild_qunying_allContribution,
                 strings::guild_qunying_todayContribution, strings::guild_qunying_lastLogin});
    list_->clear();
    // The 2 is the list's margin, so that six rows fill the height: 312 / 6 - 2 gives rows of 50,
    // and 6 * (50 + 2) is 312 again.
    const float rowHeight = list_->h() / kRowsInView - 2;
    // Columns are measured from the table's left edge but cells from the row's, so the list's
    // offset is taken off. With a width of 500 and a list that begins at 10, the name stands at
    // 155 - 10 = 145 in its row.
    const float x0 = list_->left();
    // The rows are made as they come into view.
    auto shown = std::make_shared<const std::vector<GuildPlayersData>>(members);
    // The builder holds the shared copy, so a row made later, while scrolling, does not depend on
    // the caller's vector. Positions count from 1, hence the - 1 below.
    list_->addLazy(int(shown->size()), {list_->w(), rowHeight}, [=, this](int position) {
        const GuildPlayersData& member = (*shown)[size_t(position - 1)];
        auto made = make<QListItemYellow>(list_->w(), rowHeight);
        QListItemYellow& row = *made;
        Color colour = COLOR_YELLOW;
        // The player's own row is found by name and keeps the yellow.
        if (tinted && member.name != player().name) colour = member.online() ? COLOR_WHITE : kOffline;
        const float y = row.h() / 2;
        // This holds references to locals of the builder, so it must not be kept in a handler that
        // runs later. A positive dy moves the text up, which puts the level above the job in the
        // first column.
        const auto cell = [&](const std::string& text, int column, float dy = 0) -> QLabel& {
            return row.add<QLabel>(text, plain(kTextSize, colour)).at(w() * kColumns[column] - x0, y + dy);
        };
        cell(std::to_string(member.level), 0, 11);
        cell(member.guildJob, 0, -11);
        QLabel& name = cell(member.name, 1);
        if (member.nameCol == nameBlinkState) name.setGlint(member.name);
        cell(std::to_string(member.guildPlayersDonateAll), 2);
        cell(std::to_string(member.guildPlayersDonateToday), 3);
        cell(member.guildPlayersLastLogin, 4);
        // The member is copied because the tap comes long after the row was built. The row is held
        // by reference, since the handler belongs to it, and its position is looked up only at the
        // tap.
        row.onClicked = [this, &row, member, tapped] {
            list_->setFocusIndex(list_->positionOf(row));
            tapped(member);
        };
        return made;
    });
}

void GuildMemberTable::showApplicants(const std::vector<GuildApplicantsData>& applicants,
                                      const std::function<void(const GuildApplicantsData&)>& tapped) {
    // Four headings, so the fifth column stays empty.
    setHeadings({strings::guild_qunying_level, strings::guild_qunying_name, strings::guild_qunying_VIPLevel,
                 strings::guild_qunying_requestDay});
    list_->clear();
    const float rowHeight = list_->h() / kRowsInView - 2;
    const float x0 = list_->left();
    auto shown = std::make_shared<const std::vector<GuildApplicantsData>>(applicants);
    list_->addLazy(int(shown->size()), {list_->w(), rowHeight}, [=, this](int position) {
        const GuildApplicantsData& applicant = (*shown)[size_t(position - 1)];
        auto made = make<QListItemYellow>(list_->w(), rowHeight);
        QListItemYellow& row = *made;
        const float y = row.h() / 2;
        row.add<QLabel>(std::to_string(applicant.level), plain(kTextSize, COLOR_WHITE)).at(w() * kColumns[0] - x0, y);
        row.add<QLabel>(applicant.name, plain(kTextSize, COLOR_YELLOW)).at(w() * kColumns[1] - x0, y);
        row.add<QVipLabel>(applicant.vipLevel).at(w() * kColumns[2] - x0, y);
        row.add<QLabel>(applicant.guildApplicantsDate, plain(kTextSize, COLOR_WHITE)).at(w() * kColumns[3] - x0, y);
        // As with the members, the row is marked first and the owner is called after, so that the
        // owner can still clear the mark.
        row.onClicked = [this, &row, applicant, tapped] {
            list_->setFocusIndex(list_->positionOf(row));
            tapped(applicant);
        };
        return made;
    });
}

void GuildMemberTable::clearFocus() {
    // Rows count from 1, so 0 means that no row has the focus.
    list_->setFocusIndex(0);
}

QPanelT1& fillDialog(QDialog& dialog) {
    dialog.panel = dialog.add<QPanelT1>(dialog.contentWidth(), dialog.contentHeight()).inside(ANCHOR_TOPLEFT);
    return *dialog.panel;
}

std::string memberCountText() {
    const GuildQunyingData& guild = guildQunyingData();
    return fmt::format("{}/{}", guild.guildSize, guild.guildSizeMax);
}

GuildFacts addGuildFacts(QWidget& panel, GuildFacts::Order order) {
    const GuildQunyingData& guild = guildQunyingData();
    GuildFacts facts;
    // The lines go down from here in steps of 34. In a panel 200 high the five of them stand at
    // 172, 138, 104, 70 and 36, so a sixth would need a taller panel.
    float y = panel.h() - 28;
    const float left = 16;
    // Each call moves y on, so the order of the calls is the order on the screen.
    const auto line = [&](std::string_view key) -> QLabel& {
        QLabel& label = panel.add<QLabel>(key, plain(kTextSize, COLOR_WHITE)).at(left, y, ANCHOR_LEFTCENTER);
        y -= 34;
        return label;
    };
    // The value is placed from the key's right edge, so a key of another length needs no new
    // coordinates.
    const auto valueAfter = [&](QLabel& key, const std::string& text, Color colour = COLOR_WHITE) -> QLabel& {
        return panel.add<QLabel>(text, plain(kTextSize, colour)).at(key.right() + 6, key.y(), ANCHOR_LEFTCENTER);
    };
    const auto levelLine = [&] {
        QLabel& key = line(strings::guild_qunying_guildLevel);
        panel.add<QImageNumber>(Resource::RES_NUMBER, std::to_string(guild.guildLevel))
            .at(key.right() + 6, key.y(), ANCHOR_LEFTCENTER);
    };
    const auto nameLine = [&] { valueAfter(line(strings::guild_qunying_guildNmae), guild.guildName, COLOR_YELLOW); };
    if (order == GuildFacts::Order::NameFirst) {
        nameLine();
        levelLine();
    } else {
        levelLine();
        nameLine();
    }
    valueAfter(line(strings::guild_qunying_leader), guild.guildHost);
    valueAfter(line(strings::guild_qunying_guildExp),
               fmt::format("{}/{}", guild.guildExp, guild.guildNextLevelNeedExp));
    // Only this value is handed back, because the hall renews it in place when its members change.
    facts.memberCount = valueAfter(line(strings::guild_qunying_guild_memberNum), memberCountText());
    return facts;
}

}  // namespace velmoran
