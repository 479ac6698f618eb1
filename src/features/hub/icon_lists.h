#pragma once

#include "content/resource.h"
#include "core/geometry.h"
#include "protocol/game_function.h"

namespace velmoran {

/// A building or an icon of the hub.
struct HubIcon {
    FunctionId id;
    const TableText* picture;
    /// A building's place on the island.
    Point place;
};

// In the order in which they stand: rows from the left, columns from the bottom.

inline constexpr HubIcon kBuildings[] = {
    {FUNCTION_FENGSHENDIAN, &Resource::RES_HOME_FENGSHEN_PALACE, {280, 585}},
    {FUNCTION_XUANXIUGONG, &Resource::RES_HOME_SELECT_ELITE_PALACE, {545, 580}},
    {FUNCTION_DOUSHENDIAN, &Resource::RES_HOME_DOUSHEN_PALACE, {807, 600}},
    {FUNCTION_BANGHUI, &Resource::RES_HOME_GUILD_PALACE, {1144, 520}},
    {FUNCTION_PANTAOYUAN, &Resource::RES_HOME_PANTAO_GARGON, {1400, 592}},
    {FUNCTION_YUANSHENLIANHUA, &Resource::RES_HOME_YUANSHEN_REFINE, {1630, 530}},
    {FUNCTION_BAOSHIXIANGQIAN, &Resource::RES_HOME_JEWEL_EMBED, {1855, 525}},
};

inline constexpr HubIcon kBottomIcons[] = {
    {FUNCTION_RENWU, &Resource::RES_HOME_RENWU},
    {FUNCTION_QIANGHUA, &Resource::RES_HOME_ZHUANGBEI},
    {FUNCTION_XIANQI, &Resource::RES_HOME_XIANQI},
    {FUNCTION_ZHENXING, &Resource::RES_HOME_ZHENXING},
    {FUNCTION_MYSTERY_SHOP, &Resource::RES_HOME_MYSTERYSHOP},
    {FUNCTION_TIANBANG, &Resource::RES_HOME_TIANBANG},
    {FUNCTION_XIAJIE, &Resource::RES_HOME_XIAJIE},
};

inline constexpr HubIcon kTopIcons[] = {
    {FUNCTION_VIPGIFT, nullptr},  // its picture carries the VIP level
    {FUNCTION_FIRSTCHONGZHI, &Resource::RES_HOME_FIRSTCHONGZHI},
    {FUNCTION_JINGCAIHUODONG, &Resource::RES_HOME_JINGCAIHUODONG},
    {FUNCTION_TIANJIEHUODONG, &Resource::RES_HOME_TIANJIEHUODONG},
    {FUNCTION_MEIRIQIANDAO, &Resource::RES_HOME_MEIRIQIANDAO},
    {FUNCTION_ZAIXIANJIANGLI, &Resource::RES_HOME_ZAIXIANJIANGLI},
    {FUNCTION_LONGZHU, &Resource::RES_HOME_LONGZHU},
    {FUNCTION_YAOQIANSHU, &Resource::RES_HOME_YAOQIANSHU},
    {FUNCTION_LIANXUDENGLU, &Resource::RES_HOME_LIANXUDENGLU},
};

inline constexpr HubIcon kLeftIcons[] = {
    {FUNCTION_XUANSHANG, &Resource::RES_HOME_BOUNTYMISSON},
    {FUNCTION_DAILYTASK, &Resource::RES_HOME_DAILYTASK},
    {FUNCTION_TASK, &Resource::RES_HOME_TASK},
    {FUNCTION_MESSAGE, &Resource::RES_HOME_MESSAGE},
};

inline constexpr HubIcon kRightIcons[] = {
    {FUNCTION_HAOYOU, &Resource::RES_HOME_HAOYOU},
    {FUNCTION_SHILIAN, &Resource::RES_HOME_SHILIAN},
};

/// The chat's icon, alone in the bottom left corner.
inline constexpr HubIcon kChatIcon{FUNCTION_CHAT, &Resource::RES_HOME_CHAT};

}  // namespace velmoran
