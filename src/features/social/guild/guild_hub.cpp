/*
 * Lays the guild's buildings out as buttons over a scaled background picture and turns a press on
 * one into a request, a window or nothing. Construction does the layout once: build() scales the
 * picture, keeps it in map_ and walks the table of buildings, and addBuilding() places each by
 * that scale. The attention signs follow the guild state as it stands at that moment; afterwards
 * the two hide methods take them away. A press that needs the server sends its request and puts up
 * a waiting dialog instead of opening a window itself.
 */
#include "features/social/guild/guild_hub.h"

#include <algorithm>

#include "content/util.h"
#include "features/social/guild/guild_data.h"
#include "features/social/guild/guild_list.h"
#include "features/social/guild/qunying.h"
#include "features/social/guild/warehouse.h"
#include "model/common_data.h"
#include "model/player.h"
#include "shell/requests.h"
#include "ui/cloud.h"
#include "ui/frame_animate.h"
#include "ui/particle.h"
#include "ui/title_plate.h"
#include "ui/vertical_label.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// Picture and caption point at the text entries, so their values are read when the map is built,
// not when the table is. A null caption means no label.
struct BuildingRow {
    Guild::Building id;
    const TableText* picture;
    Point at;  // on the map picture, from its bottom left
    const TableText* caption;
};

const std::array<BuildingRow, 6>& buildings() {
    static const std::array<BuildingRow, 6> rows{{
        {Guild::QUN_YING, &Resource::RES_GUILD_QUNYINGDIAN, {330, 340}, &strings::guild_qunying_title},
        {Guild::SHEN_SHOU, &Resource::RES_GUILD_CHUANGONG, {470, 270}, nullptr},
        {Guild::YUAN_SHEN, &Resource::RES_GUILD_LIANHUA, {618, 247}, nullptr},
        {Guild::ZHANG_FANG, &Resource::RES_GUILD_BOOK, {200, 188}, &strings::guild_moneyHome_title},
        {Guild::BANG_ZHAN, &Resource::RES_GUILD_WAR, {463, 90}, &strings::guild_guildFight_title},
        {Guild::CANG_KU, &Resource::RES_GUILD_STORAGE, {730, 180}, &strings::guild_house_title},
    }};
    return rows;
}

constexpr Seconds kFightingLoop = 0.5;

}  // namespace

Guild::Guild(bool isComeFromBattle) {
    publishAs(inst);
    whenCleanedUp([] { gc(); });
    setSize(winSize());
    build(isComeFromBattle);
}

void Guild::onEnter() {
    QLayer::onEnter();
    gc();
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_GUILD);
}

void Guild::build(bool isComeFromBattle) {
    auto& map = add<QImage>(Resource::RES_GUILD_BG).at(sw() / 2, sh() / 2);
    // The map spans the screen's width; on a screen narrower than the design's shape it covers the height as well,
    // cut at its sides, and the buildings keep their places on it.
    map.setScale(QBackground::getBackgroundScale(map.size()));
    // addBuilding() reads the size and the scale through map_, so this comes after the scaling and
    // before the loop.
    map_ = map;
    add<QFunctionTitle>(strings::guild_title);
    add<QButtonBackToSky>().z(10);

    const GuildState& state = guildState();
    for (const BuildingRow& row : buildings()) {
        QButton& building = addBuilding(row.id, *row.picture, row.at, row.caption ? *row.caption : std::string_view{});
        const Point topRight{building.w() - 10, building.h() - 10};
        // Two marks share one sign, so hideQunyingSign() takes it away for both.
        if (row.id == QUN_YING && (state.marks.hall == 1 || state.marks.activity == 1)) {
            qunyingSign_ = building.add<QArmature>(Resource::RES_TANHAO).z(50).at(topRight);
            qunyingSign_->play();
        }
        if (row.id == ZHANG_FANG && state.marks.donate == 1) {
            // The hall's own roof ends short of its picture's corner.
            donateSign_ = building.add<QArmature>(Resource::RES_TANHAO).z(50).at(building.w() * 0.7f, building.h() - 6);
            donateSign_->play();
        }
        // Phases other than these two put nothing above the building, while the banners are added
        // in any phase.
        if (row.id == BANG_ZHAN) {
            const Point topCentre{building.w() / 2, building.h()};
            const GuildWarPhase phase = commonData().getNowGuildWarState();
            if (phase == GuildWarPhase::Preparing) {
                building.add<QArmature>(Resource::RES_TANHAO).z(50).at(topCentre).play();
            } else if (phase == GuildWarPhase::Fighting) {
                building.add<QFrameAnimate>(Resource::RES_FIGHTING_ANIM, kFightingLoop, 2).z(50).at(topCentre);
            }
            addChampionBanners(building);
        }
        // Both are built and placed like the rest but not shown; press() has no action for them
        // either.
        if (row.id == SHEN_SHOU || row.id == YUAN_SHEN) building.setVisible(false);
    }

    if (state.isShowGuildPrize == 1) {
        auto& prize = add<QButton>(Resource::RES_GUILD_GUILD_PRIZE).z(10).at(sw() - 16, 16, ANCHOR_BOTTOMRIGHT);
        prize.onClicked = [this] {
            sendAndWait(guildBattle_GuildWarPrizeRequest{});
            Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
        };
    }
    // Sends the same request as a press on BANG_ZHAN.
    if (isComeFromBattle) {
        sendAndWait(guildBattle_InterfaceRequest{});
        Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
    }
    add<Cloud>().at(0, 0);
}

// Converts a point on the unscaled picture to the screen by scaling its offset from the middle. On
// a 1000 by 600 picture at scale 1.2, centred on a 1200 by 720 screen, {730, 180} is {230, -120}
// from the middle, {276, -144} once scaled, and lands at {876, 216}.
QButton& Guild::addBuilding(Building id, std::string_view picture, Point at, std::string_view caption) {
    QWidget& map = *map_;
    const Point fromMiddle = at - Point{map.w() / 2, map.h() / 2};
    const Point onScreen = Point{sw() / 2, sh() / 2} + Point{fromMiddle.x * map.scaleX(), fromMiddle.y * map.scaleY()};
    auto& building = add<QButton>(picture).scale(map.scaleX()).at(onScreen);
    // A screen taller than the map's shape cuts the map at its sides, but no building: one that would reach past an
    // edge steps in.
    const Rect bounds = building.worldBounds();
    // At most one term is nonzero for a building narrower than the screen: a left edge at -12
    // gives +12, a right edge 30 past the screen gives -30, and one that fits moves by 0. The
    // bounds must be taken after scaling and placing.
    building.moveBy({std::max(-bounds.left(), 0.0f) + std::min(sw() - bounds.right(), 0.0f), 0});
    building.setClickedEffect(ClickEffect::None);
    building.onClicked = [this, id] { press(id); };
    if (!caption.empty()) {
        building.add<QLabel>(caption, heading(24, COLOR_TITLE).outlined().shadowed())
            .z(40)
            .at(building.w() / 2, 6, ANCHOR_BOTTOMCENTER);
    }
    return building;
}

void Guild::addChampionBanners(QButton& war) {
    auto& challengers = war.add<QImage>(Resource::RES_GUILD_WAR_GUANJUN2).at(-10, war.h() / 2, ANCHOR_RIGHTCENTER);
    challengers.add<QParticle>(Resource::RES_GUILD_CHAMPAIN_TEXIAO_KUAFU).at(challengers.w() / 2, challengers.h() / 2);
    auto& ours = war.add<QImage>(Resource::RES_GUILD_WAR_GUANJUN1).at(war.w() + 10, war.h() / 2, ANCHOR_LEFTCENTER);
    ours.add<QParticle>(Resource::RES_GUILD_CHAMPAIN_TEXIAO_BENFU).at(ours.w() / 2, ours.h() / 2);
    const std::string& name = guildState().championGuildName;
    // Without a champion both banners stay up, and only the name is left out.
    if (name.empty()) return;
    std::string column;
    // Stacks the name downwards, one character to a line: "AB" becomes "A\nB\n", and dropping the
    // last break leaves "A\nB". Splitting by UTF-8 character keeps multi-byte characters whole.
    for (const std::string& character : Util::getUtfChars(name)) column += character + "\n";
    column.pop_back();
    ours.add<QLabel>(column, heading(18, COLOR_YELLOW).outlined()).at(ours.w() / 2, ours.h() - 24, ANCHOR_TOPCENTER);
}

void Guild::press(Building id) {
    switch (id) {
        case QUN_YING:
            addWindow(make<Qunying>(), kHallZ);
            nowSelect = QUN_YING;
            return;
        case ZHANG_FANG:
            sendAndWait(Guild_DonateInterfaceRequest{player().guildId});
            Dialog::openWaiting(*this, strings::guild_in_moneyHome);
            return;
        case BANG_ZHAN:
            sendAndWait(guildBattle_InterfaceRequest{});
            Dialog::openWaiting(*this, strings::sys_pleaseWaiting);
            return;
        case CANG_KU:
            // The window is made inside the callback, behind the waiting dialog, and whileAlive
            // ties that callback to this map because it uses this.
            Dialog::openWitingForFunc(strings::sys_pleaseWaiting,
                                      whileAlive([this] { addWindow(make<WareHouse>(), kHallZ); }), *this);
            return;
        default: return;
    }
}

void Guild::addWindow(Owned<QWidget> window, int z) {
    // The reference is taken first because window is empty once it has been moved into addChild().
    QWidget& added = *window;
    addChild(std::move(window));
    added.setZ(z);
}

// The handle is empty when build() found no mark to show, hence the test before use.
void Guild::hideQunyingSign() {
    if (qunyingSign_) qunyingSign_->setVisible(false);
}

void Guild::hideDonateSign() {
    if (donateSign_) donateSign_->setVisible(false);
}

}  // namespace velmoran
