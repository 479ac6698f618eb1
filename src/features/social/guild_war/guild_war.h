#pragma once

#include <array>
#include <vector>

#include "features/social/guild_war/bracket.h"
#include "ui/layer.h"
#include "ui/panel.h"

namespace velmoran {

class QButton;
class QCheckBox;
class QDialog;
class QImage;
class QLabel;

/// The week's guild war over the guild map: sixteen slots joined pairwise towards the trophy, a button at each meeting
/// point to bet on, watch or look back at its match, the fallen marked and the winners' paths lit, the evening's
/// schedule, and after the final the champion's master on the trophy. It is built whole from each bracket reply.
class GuildWar : public QLayer {
public:
    static inline Handle<GuildWar> inst;

    GuildWar();

    // The dialogs that the replies open over the screen.
    void createGuildList(const guildBattle_GuildInfoResponse& guild);
    void createGamble(const Guild_InfoResponse& bet);
    void createFightFlmList();
    void createGambleList(const std::vector<GuildWarBetRecord>& records);

    /// One bet a screen.
    bool isOverGamble = false;
    int64_t selectGuildValue = 0;

    /// What the player sees of the bracket, for tests.
    struct Slot {
        Handle<QButton> button;
        Handle<QLabel> name;
        Handle<QImage> fail;
        int32_t id = -1;
        int64_t shenjia = 0;
        bool isFail = false;
    };
    const Slot& slot(int number) const { return guildList_[number - 1]; }
    bool isLit(int line) const;
    /// The buttons at the meeting points, with the line each stands on.
    std::vector<std::pair<MatchButton, Handle<QButton>>> fightTeamBtn;
    Handle<QWidget> championFigure;

private:
    struct Line {
        Point start;
        float w = 0;
        float h = 0;
        int isLeft = 1;
        bool isUp = false;
        Handle<QImage> wLine;
        Handle<QImage> hLine;
        Handle<QImage> corner;
        Point end() const { return start + Point{isLeft * w, isUp ? h : -h}; }
    };

    void buildBackArrow();
    void buildRecordsAndRules();
    void buildSchedule();
    void buildSlots();
    void fillSlots(const GuildWarData& war);
    void buildLines();
    void buildMatchButtons(const GuildWarData& war);
    /// The decided rounds, then the phase.
    void refresh();
    void refreshFailGuild();
    void refreshLine(Line& line);
    void refreshTimeState();
    void pressMatch(const MatchButton& button);
    void askDetail(int32_t guildId, int64_t worth);
    /// The left (0) or the right half of the bet dialog: the guild's name, its worth and the way to its details.
    QPanelT1& addBetSide(QDialog& dialog, QPanelT1& panel, float width, int index, const GuildWarEntry& guild);
    void showRules();
    void showChampion();

    Handle<QWidget> frame_;
    std::array<Slot, GuildWarData::kSlots> guildList_;
    std::array<Line, 30> lineList_;
    Handle<QImage> champion_;
    std::optional<GuildWarEntry> leftGuildData_;
    std::optional<GuildWarEntry> rightGuildData_;
};

}  // namespace velmoran
