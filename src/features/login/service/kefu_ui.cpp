/*
 * Builds the customer service dialog, whose text is put together at construction from the phone
 * number and player group set by the build. The constructor lays a paper panel over the dialog's
 * content and writes the heading and text on it; closing takes the dialog out of its parent.
 */
#include "features/login/service/kefu_ui.h"

#include <fmt/format.h>

#include "shell/sdk_bridge.h"
#include "ui/line.h"
#include "ui/text.h"

namespace velmoran {
namespace {

constexpr Color kBackdrop{0, 0, 0, 150};
constexpr float kPaperOverhang = 16;
constexpr std::string_view kIndent = "    ";
// Both are settings of the build.
constexpr std::string_view kPhone = VELMORAN_SERVICE_PHONE;
constexpr std::string_view kGroup = VELMORAN_PLAYER_GROUP;

std::string serviceText() {
    std::string text =
        fmt::format("{0}特别提示：游戏客服人员不会以任何理由索要\n{0}账号密码，请谨防上当受骗！\n", kIndent);
    // With this SDK the text ends at the phone number and the group line is left out.
    if (SDKBridge::hasSDK() && SDKBridge::isUC()) {
        return text + fmt::format("{}官方唯一客服电话：{}", kIndent, kPhone);
    }
    return text + fmt::format("{0}官方唯一客服电话：{1} \n{0}官网QQ群：{2}", kIndent, kPhone, kGroup);
}

}  // namespace

KeFuUI::KeFuUI() : QDialog("客服信息", STD_SIZE, kBackdrop) {
    setPos(screenCenter());
    panel = add<QPanelT1>(contentBox().size).at(inner(ANCHOR_CENTER));
    // Centred, the paper stands out 8 beyond the content on each side, half of the 16 added.
    auto& paper =
        panel->add<QPanelText>(panel->contentWidth() + kPaperOverhang, panel->contentHeight() + kPaperOverhang)
            .centered();
    auto& heading = paper.add<QLineTitle>("Velmoran", paper.w() - 20).at(paper.w() / 2, paper.h() - 30);
    heading.titlelabel->setTextColor(COLOR_YELLOW);
    heading.titlelabel->setBlackShadow();
    paper.add<QLabel>(serviceText(), plain(18).wrapped(paper.w() - 30)).at(15, paper.h() - 60, ANCHOR_TOPLEFT);
    onClosed = [this] { removeFromParent(); };
}

}  // namespace velmoran
