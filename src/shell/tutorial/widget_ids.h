#pragma once

#include <string_view>

#include "protocol/game_function.h"

// The names by which guides point at controls. The server sends these very texts.
namespace velmoran {

/// "container|widget".
using WidgetId = std::string_view;

/// One of several ids that differ only in a value.
template <class T>
struct WidgetIdWith {
    WidgetId id;
    T value;
};

// The hub.
inline constexpr WidgetId WIDGET_ID_0 = "gridMenuUI|角色";
inline constexpr WidgetId WIDGET_ID_2 = "gridMenuUI|button_mtask";
inline constexpr WidgetId WIDGET_ID_6 = "HomeFunction|HomeFunction_1";
inline constexpr WidgetId WIDGET_ID_7 = "HomeFunction|HomeFunction_2";
inline constexpr WidgetId WIDGET_ID_8 = "HomeFunction|HomeFunction_5";
inline constexpr WidgetId WIDGET_ID_17 = "HomeFunction|HomeFunction_3";
inline constexpr WidgetId WIDGET_ID_30 = "gridMenuUI|topmenu_elitestage";
inline constexpr WidgetId WIDGET_ID_31 = "gridMenuUI|topmenu_moneytree";
inline constexpr WidgetId WIDGET_ID_32 = "gridMenuUI|topmenu_dragonball";
inline constexpr WidgetId WIDGET_ID_35 = "gridMenuUI|强化";
inline constexpr WidgetId WIDGET_ID_62 = "gridMenuUI|activityMenuItem";
inline constexpr WidgetId WIDGET_ID_75 = "HomeFunction|HomeFunction_4";

inline constexpr WidgetIdWith<FunctionId> kHubFunctionIds[] = {
    {WIDGET_ID_0, FUNCTION_RENWU},           {WIDGET_ID_2, FUNCTION_TASK},
    {WIDGET_ID_6, FUNCTION_FENGSHENDIAN},    {WIDGET_ID_7, FUNCTION_XUANXIUGONG},
    {WIDGET_ID_8, FUNCTION_PANTAOYUAN},      {WIDGET_ID_17, FUNCTION_DOUSHENDIAN},
    {WIDGET_ID_30, FUNCTION_SHILIAN},        {WIDGET_ID_31, FUNCTION_YAOQIANSHU},
    {WIDGET_ID_32, FUNCTION_LONGZHU},        {WIDGET_ID_35, FUNCTION_QIANGHUA},
    {WIDGET_ID_62, FUNCTION_TIANJIEHUODONG}, {WIDGET_ID_75, FUNCTION_BANGHUI},
};

// The quest window: the go or claim button.
inline constexpr WidgetId WIDGET_ID_4 = "frmTaskUI|task_con_goto_0";

// The character window.
inline constexpr WidgetId WIDGET_ID_1 = "frmPlayerDetailUI|griditem0";  // the bag's first cell
inline constexpr WidgetId WIDGET_ID_42 = "frmPlayerDetailUI|yeqian";    // the second role tab
inline constexpr WidgetId WIDGET_ID_74 = "frmPlayerDetailUI|btnShop";
inline constexpr WidgetId WIDGET_ID_50 = "frmPlayerDetailUI|btn1";  // close; another player's window goes first

// The buttons of a tip.
inline constexpr WidgetId WIDGET_ID_5 = "dialog_gridShowItem|装备";
inline constexpr WidgetId WIDGET_ID_16 = "dialog_show|装备";
inline constexpr WidgetId WIDGET_ID_13 = "dialog_showFate|收取";
inline constexpr WidgetId WIDGET_ID_39 = "dialog_gridShowItem|购买";

// The item shop and the workshop.
inline constexpr WidgetId WIDGET_ID_38 = "frmShop|griditem1";  // the second goods cell
inline constexpr WidgetId WIDGET_ID_41 = "frmShop|btnExit";
inline constexpr WidgetId WIDGET_ID_40 = "frmUpgradeEquip|btnUpgrade";
inline constexpr WidgetId WIDGET_ID_59 = "frmUpgradeEquip|btn1";  // close

// The recruit hall and its treasure pavilion.
inline constexpr WidgetId WIDGET_ID_9 = "recruit|compCompanion_0";
inline constexpr WidgetId WIDGET_ID_45 = "recruit|compCompanion_2";
inline constexpr WidgetId WIDGET_ID_46 = "recruit|compCompanion_3";
inline constexpr WidgetId WIDGET_ID_52 = "recruit|compCompanion_4";
inline constexpr WidgetId WIDGET_ID_53 = "recruit|compCompanion_5";
inline constexpr WidgetId WIDGET_ID_54 = "recruit|compCompanion_6";
inline constexpr WidgetId WIDGET_ID_55 = "recruit|compCompanion_7";
inline constexpr WidgetId WIDGET_ID_56 = "recruit|compCompanion_8";
inline constexpr WidgetId WIDGET_ID_57 = "recruit|compCompanion_9";
inline constexpr WidgetId WIDGET_ID_58 = "recruit|compCompanion_10";
inline constexpr WidgetId WIDGET_ID_10 = "recruit|btnZhaomu";
inline constexpr WidgetId WIDGET_ID_10_1 = "recruit|btnZhaomu2";  // confirms the reveal
inline constexpr WidgetId WIDGET_ID_44 = "recruit|exit";
inline constexpr WidgetId WIDGET_ID_44_1 = "recruit|jianbao";                     // opens the pavilion
inline constexpr WidgetId WIDGET_ID_44_2 = "TreasureCabinetFunction|treasure_0";  // the first tier
inline constexpr WidgetId WIDGET_ID_44_3 = "TreasureCabinetFunction|plate_3";

/// The companions' cards, each by its place in the hall counted from 0.
inline constexpr WidgetIdWith<int32_t> kRecruitCardIds[] = {
    {WIDGET_ID_9, 0},  {WIDGET_ID_45, 2}, {WIDGET_ID_46, 3}, {WIDGET_ID_52, 4}, {WIDGET_ID_53, 5},
    {WIDGET_ID_54, 6}, {WIDGET_ID_55, 7}, {WIDGET_ID_56, 8}, {WIDGET_ID_57, 9}, {WIDGET_ID_58, 10},
};

// The fate palace and the fate bag.
inline constexpr WidgetId WIDGET_ID_11 = "huntFunction|btnBelle";   // draws
inline constexpr WidgetId WIDGET_ID_12 = "huntFunction|btnDialog";  // the result's bubble
inline constexpr WidgetId WIDGET_ID_47 = "huntFunction|griditem0";
inline constexpr WidgetId WIDGET_ID_14 = "huntFunction|btnBag";
inline constexpr WidgetId WIDGET_ID_15 = "frmFateBag|griditem0";

// The arena.
inline constexpr WidgetId WIDGET_ID_48 = "frmPKUI|touxiang1";        // the first opponent's portrait
inline constexpr WidgetId WIDGET_ID_18 = "frmPKUI|btnTiaozhanBig1";  // challenges that opponent
inline constexpr WidgetId WIDGET_ID_49 = "frmPKUI|doushenbang";      // opens the top list
inline constexpr WidgetId WIDGET_ID_51 = "frmPKRankList|idlist";     // its first row

// The peach garden.
inline constexpr WidgetId WIDGET_ID_19 = "FarmFunction|FarmFunction_1";  // the first field
inline constexpr WidgetId WIDGET_ID_21 = "planttype|plantExp";           // the peach tree
inline constexpr WidgetId WIDGET_ID_23 = "frmPetList|idlist";            // the first companion
inline constexpr WidgetId WIDGET_ID_26 = "frmSeedUI|btnZhongzhi";        // plants

// The sky activities and the escort.
inline constexpr WidgetId WIDGET_ID_63 = "frmEverydayActivity|yeqian";       // the row of activity 1
inline constexpr WidgetId WIDGET_ID_65 = "frmEverydayActivity|btnActivity";  // joins
inline constexpr WidgetId WIDGET_ID_66 = WIDGET_ID_65;
inline constexpr WidgetId WIDGET_ID_67 = "everydayActivityFindGold|xuanbaoid";  // opens the quality dialog
inline constexpr WidgetId WIDGET_ID_69 = "frmEverydayGiveTreasure|btnSongbao";  // sets out

}  // namespace velmoran
