/*
 * Lays out the login reply, which fills the player's state in one pass. `fields` walks the message
 * in wire order and scatters the values over the unit, the stats and the lists beside them, so the
 * order of the members says nothing about the layout. Part way through, it hands a nested blob to
 * `playerFields`, which fills more of the same reply.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/deity_beast.h"
#include "protocol/fate.h"
#include "protocol/friends.h"
#include "protocol/game_function.h"
#include "protocol/gem.h"
#include "protocol/item.h"
#include "protocol/message.h"
#include "protocol/player_stats.h"
#include "protocol/progress_id.h"
#include "protocol/task.h"
#include "protocol/unit.h"
#include "protocol/vip.h"

namespace velmoran {

/// How far the player has come in one set of chapters.
struct StageState {
    PackedProgress progress = kNoProgress;  // the next fight
    // With the first and third stages of a chapter passed, its mask is binary 101, which is 5.
    std::vector<int16_t> passed;            // one mask a chapter: bit 0 is its first stage

    void fields(auto& io) { io(progress, passed); }
};

/// The whole state of the player and the tables that go with it; sent again after every renewed login.
struct USER_PlayerLoginResponse {
    static constexpr MessageId id = Protocol::USER_PlayerLoginResponse;
    UnitRecord unit;
    PlayerStats stats;
    int32_t formationLevel = 0;
    std::vector<PetRecord> pets;

    std::vector<ItemRecord> itemBag;
    std::vector<ItemRecord> bank;
    std::vector<ItemRecord> gemstoneBag;
    std::vector<Fate> fateInBag;
    std::vector<Fate> fateInPalace;
    std::vector<TaskRecord> tasks;
    FriendLists friendLists;

    StageState commonStages;
    StageState eliteStages;
    StageState activityStages;
    std::vector<GameFunctionItem> functions;
    std::vector<FunctionId> openFunctions;

    std::vector<VIPLevel> vipLevels;
    std::vector<VIPSettingRecord> vipSettings;
    std::vector<VIPInfo> vipInfos;
    VIPPrices vipPrices;
    DeityBeastData deityBeasts;
    GemStoneData gems;
    std::vector<int32_t> EQMAX;
    int32_t battleSpeedUpLevel = 0;
    int64_t serverTime = 0;  // milliseconds

    void fields(auto& io) {
        PlayerBlob player{*this};
        io(unit.profile.id, unit.profile.name, stats.mapId, stats.mirrorId, stats.pixelX, stats.pixelY);
        // The common stages are spelled out because `openProgress` travels between their two
        // fields; the elite and activity stages follow `StageState::fields` and go whole.
        io(commonStages.progress, stats.openProgress, commonStages.passed, stats.stageIntroId, eliteStages);
        // `openFunctions` has no count of its own and is read until the input ends, so its blob is
        // what keeps it from running on into the VIP tables.
        io(blob(blobs<int32_t>(functions)), blob(untilEnd(openFunctions)));
        io(blob(list<int8_t>(vipLevels)), blob(list<int32_t>(vipSettings)), blob(list<int32_t>(vipInfos)));
        io(blob(list<int32_t>(stats.fightPowerMap)), blob(player), activityStages, battleSpeedUpLevel);
        // The last list is read and dropped; without it, its bytes would be left over and `decode`
        // would log a fault.
        io(blob(vipPrices), stats.openFateSize, blob(list<int8_t>(stats.physicalUpperLimit)),
           unused<std::vector<int32_t>>());
    }

private:
    /// The part of the reply that travels in one nested blob.
    struct PlayerBlob {
        // A reference, so that reading the blob fills the reply itself. The wrapper must not
        // outlive the `fields` call that makes it.
        USER_PlayerLoginResponse& reply;

        void fields(auto& io) { reply.playerFields(io); }
    };

    void playerFields(auto& io) {
        auto& who = unit.profile;
        auto& s = stats;
        io(who.sex, s.money, s.centsFragment, s.offlineExpTime, s.offlineExp, s.bagSize, s.bagAllSize);
        io(s.arenaWin, s.arenaLose, s.straightWin, s.arenaRank, s.arenaWinRate, s.physicalPower);
        io(who.exp, who.levelUpExp, s.exp2, s.credit, s.creditLevel, s.currency, s.totalCharge, s.vipLevel);
        io(utf(who.skill), utf(who.skillDesc), who.jobId, utf(who.jobTitle), who.quality,
           list<int8_t>(unit.attributes));
        io(list<int8_t>(pets), formationLevel, s.formationSlots, s.formationSlotsOpenLevel);
        // The cell counts are 16 bits wide in memory but one signed byte on the wire: 127 fits,
        // while encoding 128 throws `WireError`. The bank's opened and total counts below are
        // narrowed in the same way.
        io(as<int8_t>(s.openedNum), as<int8_t>(s.allNum), list<int8_t>(itemBag), unit.equipment, blobs<int16_t>(tasks));
        io(list<int8_t>(unit.fates), list<int32_t>(fateInBag), list<int32_t>(fateInPalace));
        // The unused values still take up their place, so removing one would shift what follows it
        // in the blob.
        io(list<int8_t>(EQMAX), s.fatebagAllSize, serverTime, unused<int8_t>(), utf(unused<std::string>()),
           utf(s.systemMsg));
        io(who.guildId, utf(who.guild), utf(who.guildJob));
        io(s.bankCurrent, s.bankMax, as<int8_t>(s.bankOpenedNum), as<int8_t>(s.bankAllNum), list<int8_t>(bank));
        io(s.deityBeastResCount, list<int8_t>(who.deityBeastLevel), blob(deityBeasts), s.guildStrideWar);
        io(friendLists, s.playerBagState, s.specialCentsCount);
        io(gems, s.gemstoneBagAllSize, list<int8_t>(gemstoneBag), list<int16_t>(s.stonesync));
        io(list<int8_t>(s.refiningCost), s.refiningFreeCount, s.guildDonate);
        io(utf(unused<std::string>()), utf(unused<std::string>()));  // the last server and the name of this one
    }
};

}  // namespace velmoran
