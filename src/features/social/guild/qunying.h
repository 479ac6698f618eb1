#pragma once

#include <string>

#include "ui/window.h"

namespace velmoran {

class GuildMemberTable;
class QHomeIconNum;
class QLabel;
class QList;
class QText;
struct GuildApplicantsData;
struct GuildPlayersData;

/// The hall of the player's own guild: its facts, its bulletin, which the leader writes, its members, and for the
/// leader those who ask to join. It asks for its guild as it opens, and is built when the guild and the summary
/// after it have come.
class Qunying : public QWindow {
public:
    static inline Handle<Qunying> inst;

    Qunying();

    void request();
    void init();
    void refreshMemberList();
    void refreshRequestList();
    void exitGuild();

private:
    void createMember();
    void createRequestList();
    void buildRight();
    void showNotice(const std::string& text);
    void showInputNotice();
    void touchMember(const GuildPlayersData& member);
    void touchApplicant(const GuildApplicantsData& applicant);
    void impeach();
    void goDonate();
    void goOtherGuilds();

    Handle<QWidget> content_;
    Handle<QList> tabs_;
    Handle<QHomeIconNum> appSign_;
    Handle<GuildMemberTable> panelMiddle_;
    Handle<QLabel> memberCountLabel_;
    Handle<QText> noticeContent_;
    Handle<QLabel> noticePrompt_;
    Handle<QWidget> noticePanel_;
};

/// The hall's way out of a guild, which another guild's view offers on the player's own row too.
void askToLeaveGuild();

}  // namespace velmoran
