#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

/// One place of a board.
struct MyReadData {
    int32_t playerID = 0;  // asked for to look at the player
    int8_t ranking = 0;
    int32_t viplevel = 0;
    std::string playername;
    int16_t playerlevel = 0;
    int32_t value = 0;  // what the board ranks by: power, streak, win rate, an amount spent...
    int32_t updown = 0;
    int8_t fuhao = 0;
    bool bolLanZuan = false;
    int8_t LanZuanLv = 0;
    std::string awardDes;  // the reward of the place; empty for none

    void fields(auto& io) {
        io(playerID, ranking, viplevel, utf(playername), playerlevel, value, updown, fuhao, bolLanZuan, LanZuanLv,
           utf(awardDes));
    }
};

/// Asks for the tab list with the first board (`kTabList`), or for one board by its id.
struct RANKLIST_RanklistRequest {
    static constexpr MessageId id = Protocol::RANKLIST_RanklistRequest;
    static constexpr int32_t kTabList = -1;
    int32_t boardId = kTabList;

    void fields(auto& io) { io(boardId); }
};

/// The rows of a board. The answer to the tab list also names the tabs; that of one board leaves them empty.
struct RANKLIST_RanklistResponse {
    static constexpr MessageId id = Protocol::RANKLIST_RanklistResponse;
    int32_t type = 0;
    std::vector<std::string> ranknames;
    std::vector<int32_t> rankids;  // the board of each tab
    Bytes dranktitle;
    Bytes cranktitle;
    std::vector<std::string> contentnames;
    Bytes contentnorms;
    std::vector<MyReadData> rows;

    void fields(auto& io) {
        io(type, ranknames, rankids, dranktitle, cranktitle, contentnames, contentnorms, blobs<int16_t>(rows));
    }
};

}  // namespace velmoran
