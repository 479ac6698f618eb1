#pragma once

#include <functional>
#include <vector>

#include "features/social/guild/guild_data.h"
#include "ui/panel.h"

namespace velmoran {

class QDialog;
class QLabel;
class QList;

/// The middle of the hall and of another guild's view: the members, or the applicants, six rows to its height.
class GuildMemberTable : public QPanelT1 {
public:
    GuildMemberTable(float width, float height);

    /// `tinted`: the player's own row is yellow, the others white online and dark grey offline; else all yellow.
    void showMembers(const std::vector<GuildPlayersData>& members, bool tinted,
                     const std::function<void(const GuildPlayersData&)>& tapped);
    void showApplicants(const std::vector<GuildApplicantsData>& applicants,
                        const std::function<void(const GuildApplicantsData&)>& tapped);
    /// The highlight goes when the tip closes without a choice.
    void clearFocus();

private:
    void setHeadings(std::initializer_list<std::string_view> headings);

    std::vector<Handle<QLabel>> headings_;
    Handle<QList> list_;
};

/// The facts of the loaded guild, one line each; the hall names the guild first, the view its level.
struct GuildFacts {
    enum class Order { NameFirst, LevelFirst };
    Handle<QLabel> memberCount;
};
GuildFacts addGuildFacts(QWidget& panel, GuildFacts::Order order);

/// Fills a dialog without buttons with its panel, and gives the panel.
QPanelT1& fillDialog(QDialog& dialog);

/// "members/limit" of the loaded guild.
std::string memberCountText();

}  // namespace velmoran
