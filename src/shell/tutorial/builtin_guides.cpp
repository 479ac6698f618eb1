/*
 * Builds the client's own guides as lists of steps and hands some of them to the guide manager.
 * says() and playerSays() make spoken steps, press() makes a step that points at a control, and
 * guideOf() joins them with the trigger and progress id. Each create() returns a fresh Guide that
 * owns its texts, so the caller may move it away.
 */
#include "shell/tutorial/builtin_guides.h"

#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/widget_ids.h"

namespace velmoran {
namespace {

using enum GuideContent::ArrowDir;

constexpr int kFairy = 35;
// The same id as the fairy's, so the name given to says() is what tells the two speakers apart.
constexpr int kElder = 35;
constexpr int kDiaoChan = 1;
constexpr int kTeller = 137;
constexpr std::string_view kFairyName = "引路仙子";

/// A line of the fairy's, of someone else's, or the player's.
GuideContent says(std::string_view words, int speaker = kFairy, std::string_view name = kFairyName) {
    return {.photoId = speaker, .photoName = std::string(name), .guideContent = std::string(words)};
}

GuideContent playerSays(std::string_view words) {
    return {.photoId = GuideContent::kPlayerSpeaks, .guideContent = std::string(words)};
}

GuideContent press(WidgetId id, GuideContent::ArrowDir arrow, std::string_view tip, int position = 0) {
    // An id "a|b" gives container "a" and widget "b". Without a bar, find() returns npos, and npos
    // + 1 wraps to 0, so both fields get the whole id.
    const size_t bar = id.find('|');
    return {.photoId = GuideContent::kOperation,
            .photoPosition = position,
            .linkContainer = std::string(id.substr(0, bar)),
            .linkWidget = std::string(id.substr(bar + 1)),
            .arrowDir = arrow,
            .guideTip = std::string(tip)};
}

Guide guideOf(Guide::FireType fireType, int32_t progressId, std::initializer_list<GuideContent> steps) {
    Guide guide;
    guide.fireType = fireType;
    guide.progressId = progressId;
    guide.guideContents.assign(steps);
    return guide;
}

}  // namespace

// WIDGET_ID_5 is bound to the PutOn button of the item tip, so the step that picks the equipment
// has to come before it.
Guide Guide1::create() {
    return guideOf(Guide::FIRE_TYPE_NONE, 131329,
                   {says("少侠且慢！你身上还空着呢，这样去强化可不行。"), playerSays("咦，我的装备呢？"),
                    says("打怪得来的装备都放在<cffd24a>背包</c>里，穿上才有用哦。"),
                    says("点一下<cffd24a>人物</c>，就能看到你的背包。"), press(WIDGET_ID_0, ARROW_DIR_DOWN, "点击人物"),
                    press(WIDGET_ID_1, ARROW_DIR_RIGHT, "选择装备"), press(WIDGET_ID_5, ARROW_DIR_RIGHT, "点击装备"),
                    says("精神多了！穿好了就回去接着做任务吧。"), press(WIDGET_ID_50, ARROW_DIR_RIGHT, "关闭")});
}

// The presses follow the player's way through the hall: enter, choose, recruit, confirm, return.
// The companion speaks only after that.
Guide Guide2::create() {
    return guideOf(
        Guide::FIRE_TYPE_TASK, 9,
        {playerSays("一个人闯荡太孤单了，上哪儿去找个帮手呢？"),
         says("<cffd24a>封神殿</c>里有不少英雄在等明主，去看看吧。", kElder, "长老"),
         press(WIDGET_ID_6, ARROW_DIR_UP, "点击封神殿"), press(WIDGET_ID_9, ARROW_DIR_UP, "选择貂蝉"),
         says("这位是貂蝉，舞姿倾城，<cffd24a>闭月</c>能让敌人乱了阵脚。", kElder, "长老"),
         press(WIDGET_ID_10, ARROW_DIR_RIGHT, "点击招募"), press(WIDGET_ID_10_1, ARROW_DIR_DOWN, "点击确定", -1),
         press(WIDGET_ID_44, ARROW_DIR_RIGHT, "点击返回"), says("多谢少侠收留，貂蝉愿随你左右。", kDiaoChan, "貂蝉"),
         says("我虽是女子，上阵杀敌却不输旁人。", kDiaoChan, "貂蝉"),
         says("记得把我排进阵形，我才能与你并肩作战。", kDiaoChan, "貂蝉"), playerSays("有你相助，何愁妖魔不除！")});
}

// Unlike Guide2, this one stops pointing once the hall is pressed; the recruiting itself is left
// to the player.
Guide Guide6::create() {
    return guideOf(
        Guide::FIRE_TYPE_NONE, 196867,
        {says("新的英雄来到了封神殿，快去瞧瞧吧。"), press(WIDGET_ID_6, ARROW_DIR_UP, "点击封神殿"),
         says("多一位伙伴，就多一分胜算。"), playerSays("我这就去！"), says("招募之后别忘了把伙伴排进阵形。")});
}

Guide Guide67::create() {
    // Binds speaker and name together, since says() would otherwise fall back to the fairy.
    const auto teller = [](std::string_view words) { return says(words, kTeller, "算命先生"); };
    return guideOf(Guide::FIRE_TYPE_NONE, 328707,
                   {playerSays("这位先生，看你眉头紧锁，可是有什么心事？"),
                    teller("天界近日不太平，正需要少侠这样的人。"), playerSays("先生请讲。"),
                    teller("天界每天都有<cffd24a>活动</c>，奖励丰厚。"), teller("错过了可就要等到明天了。"),
                    playerSays("在哪里参加？"), teller("跟我来。"), press(WIDGET_ID_62, ARROW_DIR_UP, "点击活动"),
                    press(WIDGET_ID_63, ARROW_DIR_UP, "点击活动"), press(WIDGET_ID_65, ARROW_DIR_RIGHT, "参加活动"),
                    teller("好，剩下的就看少侠的本事了。"), teller("祝少侠马到成功！")});
}

// Speech only: no step here depends on finding a control.
Guide Guide8::create() {
    return guideOf(
        Guide::FIRE_TYPE_TASK, 4,
        {playerSays("这一仗打得真痛快！"), says("少侠好身手！不过妖魔还多着呢。"), playerSays("来多少我收拾多少。"),
         says("好志气！跟着任务走，一步一步变强吧。"), playerSays("明白！")});
}

void GuideLauncher::launch(int id) {
    std::optional<Guide> guide;
    if (id == 8) guide = Guide8::create();
    if (id == 6) guide = Guide6::create();
    if (id == 67) guide = Guide67::create();
    // An unknown id ends here, before the manager is touched; 1 and 2 are among those.
    if (!guide) return;
    // Queued before the state changes, so that the manager already holds the guide when it is told
    // to show one.
    guideManager().addGuide(std::move(*guide));
    guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
}

}  // namespace velmoran
