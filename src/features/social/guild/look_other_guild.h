#pragma once

#include "ui/window.h"

namespace velmoran {

class GuildMemberTable;
struct GuildPlayersData;

/// Another guild, read only: its facts, its bulletin and its members, each of whom can be viewed or whispered to.
/// It shows the loaded guild as it was when the view was built.
class LookOrtherGuild : public QWindow {
public:
    static inline Handle<LookOrtherGuild> inst;

    LookOrtherGuild();

private:
    void touchMember(const GuildPlayersData& member);

    Handle<GuildMemberTable> middleList_;
};

}  // namespace velmoran
