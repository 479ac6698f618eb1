#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

/// The features that open one by one as the player advances.
enum FunctionId : int8_t {
    FUNCTION_XIAJIE = 0,            // stage map of the common stages
    FUNCTION_DOUSHENDIAN = 1,       // arena
    FUNCTION_TIANBANG = 2,          // ranking lists
    FUNCTION_ZHENXING = 3,          // formation
    FUNCTION_XIANQI = 4,            // fate bag
    FUNCTION_QIANGHUA = 5,          // equipment workshop, upgrade panel
    FUNCTION_RENWU = 6,             // character window
    FUNCTION_SHILIAN = 8,           // elite stages
    FUNCTION_YAOQIANSHU = 9,        // money tree
    FUNCTION_LONGZHU = 10,          // offline-experience dragon ball
    FUNCTION_FENGSHENDIAN = 11,     // companion recruitment hall
    FUNCTION_XUANXIUGONG = 12,      // fate draw
    FUNCTION_PANTAOYUAN = 13,       // peach garden
    FUNCTION_BANGHUI = 14,          // guild
    FUNCTION_HAOYOU = 15,           // friends
    FUNCTION_BAOSHIHECHENG = 19,    // gem synthesis
    FUNCTION_YUANSHENLIANHUA = 21,  // spirit refining
    FUNCTION_SHENSHOUJITAN = 22,    // divine-beast altar
    FUNCTION_BAOSHIXIANGQIAN = 23,  // equipment workshop, gem inlay panel
    FUNCTION_ZHUANGBEI = 33,        // equipment workshop, upgrade panel
    FUNCTION_XINFUHUODONG = 34,     // new-server event
    FUNCTION_JINGCAIHUODONG = 35,   // events window
    FUNCTION_TIANJIEHUODONG = 36,   // sky activities
    FUNCTION_LIANXUDENGLU = 37,     // seven-day login
    FUNCTION_MEIRIQIANDAO = 38,     // daily sign-in
    FUNCTION_ZAIXIANJIANGLI = 39,   // online-time reward
    FUNCTION_TASK = 40,             // quests
    FUNCTION_MESSAGE = 41,          // message box
    FUNCTION_CHAT = 42,             // chat
    FUNCTION_SKYXUNBAO = 43,        // sky-treasure escort
    FUNCTION_DAILYTASK = 44,        // daily to-do list
    FUNCTION_XUANSHANG = 45,        // bounty missions
    FUNCTION_FIRSTCHONGZHI = 46,    // first-recharge reward icon
    FUNCTION_MYSTERY_SHOP = 47,     // mystery shop
    FUNCTION_SEIZETREASURE = 48,    // seize treasure
    FUNCTION_VIPGIFT = 49,          // VIP privileges and gift packs
};

/// Describes a hub function. The client uses only `id`, `title` and `openMsg`.
struct GameFunctionItem {
    FunctionId id{};
    std::string title;
    std::string functionId;
    std::string frmName;
    std::string scriptName;
    std::string iconName;
    std::string iconPressedName;
    int32_t linkFunction = 0;
    int32_t openCondition = 0;
    int8_t functionPosition = 0;
    int8_t functionType = 0;
    std::string openMsg;  // tells the player how the function opens

    void fields(auto& io) {
        io(id, utf(title), utf(functionId), utf(frmName), utf(scriptName), utf(iconName), utf(iconPressedName),
           linkFunction, openCondition, functionPosition, functionType, utf(openMsg));
    }
};

/// Which functions have something to show; it replaces all earlier states.
struct USER_SyncStatusOfAll {
    struct Status {
        FunctionId function{};
        int8_t state = 0;

        void fields(auto& io) { io(function, state); }
    };

    static constexpr MessageId id = Protocol::USER_SyncStatusOfAll;
    std::vector<Status> states;

    void fields(auto& io) { io(blobs<int16_t>(states)); }
};

}  // namespace velmoran
