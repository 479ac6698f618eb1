#include <memory>

#include "engine/actions.h"
#include "features/hub/home_layer.h"
#include "features/hub/icon_lists.h"
#include "model/badges.h"
#include "model/game_function.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "shell/hub_functions.h"
#include "shell/tutorial/guide_manager.h"
#include "ui/armature.h"

namespace velmoran {
namespace {

constexpr float kGap = 10;
/// The right column stands this far in from the screen's edge, and this far above the bottom row's foot.
constexpr float kRightMargin = 22;
constexpr float kRightLift = 15;
/// The seven-day icon's lady stands this far below it, clear of the screen's top edge.
constexpr float kLadyDrop = 8;
/// Offline experience shows from this many minutes.
constexpr int kDragonBallMinutes = 5;
/// A gem of which the bag holds this many can be combined.
constexpr int kGemsToCombine = 5;

}  // namespace

bool anyEquipmentToImprove() {
    const Player& me = player();
    if (me.checkEquipmentUpdateState() || me.checkGemsUpdateStateInEquip(kPlayerRole) || badges().gemComposeState) {
        return true;
    }
    if (std::ranges::any_of(me.gemstoneBag, [](const ItemPtr& gem) { return gem->count >= kGemsToCombine; })) {
        return true;
    }
    return std::ranges::any_of(me.pets, [&](const Pet& pet) {
        return pet.checkEquipmentUpdateState() || me.checkGemsUpdateStateInEquip(pet.id);
    });
}

namespace {

/// Whether a top-row icon stands, and with which picture.
std::optional<std::string> topPicture(const HubIcon& entry) {
    const Badges& marks = badges();
    switch (entry.id) {
        case FUNCTION_ZAIXIANJIANGLI:
            // With no gift left to come, the icon goes, as the sync that says so wants; else a rebuild would bring it
            // back.
            if (!marks.onlineGiftDueMs || marks.onlineGiftPrizes <= 0) return std::nullopt;
            break;
        case FUNCTION_LONGZHU:
            if (player().offlineExpTime < kDragonBallMinutes) return std::nullopt;
            break;
        case FUNCTION_VIPGIFT: {
            const int state = marks.curVipGiftState.value_or(0);
            if (state < 2 || state > 12) return std::nullopt;
            return Resource::RES_HOME_VIP_GIFT(state);
        }
        case FUNCTION_FIRSTCHONGZHI:
            if (!marks.chargeStateForHome) return std::nullopt;
            break;
        case FUNCTION_LIANXUDENGLU:
            // Once no day is left to claim the seven-day screen takes its icon away, and no rebuild brings it back.
            return marks.sevenDayDue ? std::optional(std::string(*entry.picture)) : std::nullopt;
        case FUNCTION_JINGCAIHUODONG:
            if (marks.newcomerCampaign) return std::string(Resource::RES_HOME_XINFUHUODONG);
            break;
        default: break;
    }
    if (!isHomeFunctionOpened(entry.id)) return std::nullopt;
    return std::string(*entry.picture);
}

}  // namespace

void HomeLayer::placeRow(Owned<IconRow> row, Handle<IconRow>& field, int tag, Point at, Point anchor) {
    field = iconContainer->add(std::move(row)).z(100).tag(tag).at(at, anchor);
}

Owned<IconRow> HomeLayer::createLeftGridMenu() {
    auto column = make<IconRow>();
    float y = 0;
    for (const HubIcon& entry : kLeftIcons) {
        auto& icon = column
                         ->add<QHomeIcon>(*entry.picture, entry.id,
                                          [this](QHomeIcon& clicked) { functionClicked(clicked, clicked.funcId); })
                         .at(0, y, ANCHOR_BOTTOMLEFT);
        icon.settle();
        column->icons.push_back(icon);
        y += icon.h() + kGap;
        column->setSize(icon.w(), y);
    }
    return column;
}

Owned<IconRow> HomeLayer::createBottomGridMenu() {
    auto row = make<IconRow>();
    float x = 0;
    for (const HubIcon& entry : kBottomIcons) {
        if (!isHomeFunctionOpened(entry.id)) continue;
        auto& icon = row->add<QHomeIcon>(*entry.picture, entry.id,
                                         [this](QHomeIcon& clicked) { functionClicked(clicked, clicked.funcId); })
                         .at(x, 0, ANCHOR_BOTTOMLEFT);
        icon.settle();
        if (entry.id == FUNCTION_QIANGHUA && anyEquipmentToImprove()) {
            icon.redDot = icon.add<QImage>(Resource::RES_TIP_NUM_BG).z(21).at(icon.w(), icon.h(), ANCHOR_TOPRIGHT);
        }
        row->icons.push_back(icon);
        x += icon.w() + kGap;
        row->setSize(x, icon.h());
    }
    return row;
}

Owned<IconRow> HomeLayer::createTopGridMenu(float gap) {
    auto row = make<IconRow>();
    topIds_ = shownTopIds();
    topRowBuiltFor_ = badges().topRowAsked;
    float x = 0;
    for (const HubIcon& entry : kTopIcons) {
        const std::optional<std::string> picture = topPicture(entry);
        if (!picture) continue;
        if (entry.id == FUNCTION_LIANXUDENGLU) {
            addSevenDayIcon(*row, x);
            x += row->sevenDay->w() + gap;
            // The icons are drawn taller than a 70 px cell, which would push the row's top past the screen's edge.
            row->setSize(x, std::max(row->h(), row->sevenDay->h()));
            continue;
        }
        auto& icon = row->add<QHomeIcon>(*picture, entry.id,
                                         [this](QHomeIcon& clicked) { functionClicked(clicked, clicked.funcId); })
                         .at(x, 0, ANCHOR_BOTTOMLEFT);
        icon.settle();
        row->icons.push_back(icon);
        x += icon.w() + gap;
        row->setSize(x, std::max(row->h(), icon.h()));
    }
    return row;
}

void HomeLayer::addSevenDayIcon(IconRow& row, float x) {
    auto& button = row.add<QArmatureButton>(Resource::RES_SEVENDAY_ICON_ANIM, 1).get();
    button.setPos(x + button.w() / 2, button.h() / 2);
    button.onClicked = [this] { functionClicked(*ticons->sevenDay, FUNCTION_LIANXUDENGLU); };
    row.sevenDay = button;
    // Once a build, and not while a guide waits, the lady pops up beside the icon to beckon.
    // The icon stands at the screen's top right, so she comes out below it and beckons to the left.
    auto& lady = row.add<QArmature>(Resource::RES_SEVENDAY_DAQIAOANIM).z(100).opacity(0).scale(0).get();
    lady.setPos(button.left(), -lady.h() / 2 - kLadyDrop);
    lady.play(0);
    // While she shows, she opens the seven-day login as the icon does.
    lady.setEnableTouch(true, true);
    lady.onClicked = [this, &lady] { functionClicked(lady, FUNCTION_LIANXUDENGLU); };
    auto& tip = row.add<QImage>(Resource::RES_SEVENDAY_TIPTEXT).z(200).scale(0.8f).hidden().get();
    tip.setAnchor(ANCHOR_RIGHTCENTER);
    tip.setPos(lady.x() - lady.w() * 0.4f, lady.y());
    const Handle<QArmature> ladyHandle = lady;
    const Handle<QImage> tipHandle = tip;
    // The icon's first cycle ends with its first movement event other than a start; after it, she stays away.
    const auto firstCycle = std::make_shared<bool>(true);
    button.arm->onFrameEvent = [ladyHandle, tipHandle, firstCycle, shown = false](std::string_view name) mutable {
        if (!*firstCycle || shown || name.find("hit") == name.npos || !ladyHandle || guideManager().hasGuide()) return;
        shown = true;
        ladyHandle->runAction(
            act::sequence({act::spawn({act::scaleTo(0.2, 0.8f), act::fadeIn(0.2)}),
                           act::call([tipHandle] { tipHandle ? tipHandle->setVisible(true) : void(); })}));
    };
    button.arm->onMovementEvent = [ladyHandle, tipHandle, firstCycle](MovementEvent event) {
        if (!*firstCycle || event == MovementEvent::Start) return;
        *firstCycle = false;
        if (!ladyHandle || guideManager().hasGuide()) return;
        if (tipHandle) tipHandle->setVisible(false);
        ladyHandle->runAction(act::spawn({act::scaleTo(0.2, 0), act::fadeOut(0.2)}));
    };
}

Owned<IconRow> HomeLayer::createRightGridMenu(bool lying) {
    auto column = make<IconRow>();
    float along = 0;
    for (const HubIcon& entry : kRightIcons) {
        Owned<QHomeIcon>& kept = keptIcons_[entry.id];
        if (!kept) {
            kept = make<QHomeIcon>(*entry.picture, entry.id,
                                   [this](QHomeIcon& clicked) { functionClicked(clicked, clicked.funcId); });
        }
        if (!isHomeFunctionOpened(entry.id)) continue;
        QHomeIcon& icon = column->add(std::move(kept)).at(lying ? along : 0, lying ? 0 : along, ANCHOR_BOTTOMLEFT);
        icon.settle();
        column->icons.push_back(icon);
        along += (lying ? icon.w() : icon.h()) + kGap;
        column->setSize(lying ? Size{along, icon.h()} : Size{icon.w(), along});
    }
    return column;
}

bool HomeLayer::rightIconsLie() const {
    if (winSize() == STD_DESIGN_SIZE) return false;
    // Where the column clears the buildings' feet, it stands.
    if (rightColumnTop() <= buildingsBand(layer3->children().front()->y(), csize3.height).first) return false;
    float partyRight = 0;
    for (const Handle<Lotus>& platform : plats) partyRight = std::max(partyRight, platform->worldBounds().right());
    float rowWidth = 0;
    for (const HubIcon& entry : kRightIcons) rowWidth += pictureSize(*entry.picture).width + kGap;
    // Lying, it stands over the bottom row's last icons.
    return sw() - kGap - rowWidth > partyRight;
}

float HomeLayer::rightColumnTop() {
    float top = kRightLift;
    for (const HubIcon& entry : kBottomIcons) top = std::max(top, kRightLift + pictureSize(*entry.picture).height);
    for (const HubIcon& entry : kRightIcons) top += pictureSize(*entry.picture).height + kGap;
    return top;
}

float HomeLayer::topRowBottom() {
    float height = 0;
    for (const HubIcon& entry : kTopIcons) {
        if (entry.picture) height = std::max(height, pictureSize(*entry.picture).height);
    }
    return sh() - kGap - height;
}

Owned<IconRow> HomeLayer::createChatMenu() {
    auto column = make<IconRow>();
    auto& icon = column
                     ->add<QHomeIcon>(*kChatIcon.picture, kChatIcon.id,
                                      [this](QHomeIcon& clicked) { functionClicked(clicked, clicked.funcId); })
                     .at({}, ANCHOR_BOTTOMLEFT);
    icon.settle();
    column->setSize(icon.w(), icon.h() + kGap);
    chatIcon = icon;
    return column;
}

void HomeLayer::initGridMenu() {
    const float width = sw();
    placeRow(createBottomGridMenu(), bicons, TAG_GRID_BOTTOM, {});
    bicons->setPos(width - bicons->w() - kGap, kGap);
    liftPartyOverBottomRow();
    if (gameFunction().getBuildStateWithoutOpen(FUNCTION_MYSTERY_SHOP) == 1) {
        if (auto* shop = dynamic_cast<QHomeIcon*>(findWidget(FUNCTION_MYSTERY_SHOP))) shop->playEffect();
    }
    stopOnlineCountdown();
    placeTopRow();
    markTopRow();
    const bool lying = rightIconsLie();
    placeRow(createRightGridMenu(lying), ricons, TAG_GRID_RIGHT, {});
    ricons->setPos(width - ricons->w() - (lying ? kGap : kRightMargin), kRightLift + bicons->h());
    refreshFriendIconState();
}

std::vector<FunctionId> HomeLayer::shownTopIds() {
    std::vector<FunctionId> ids;
    for (const HubIcon& entry : kTopIcons) {
        if (topPicture(entry)) ids.push_back(entry.id);
    }
    return ids;
}

void HomeLayer::markTopRow() {
    markTopCounts();
    setPrizeOnlineIcon();
}

void HomeLayer::markTopCounts() {
    if (auto* campaigns = dynamic_cast<QHomeIcon*>(findWidget(FUNCTION_JINGCAIHUODONG))) {
        campaigns->num->setNumber(badges().campaignClaims);
    }
    if (auto* signIn = dynamic_cast<QHomeIcon*>(findWidget(FUNCTION_MEIRIQIANDAO))) {
        signIn->num->setNumber(badges().canDoingNum);
    }
    if (auto* tree = dynamic_cast<QHomeIcon*>(findWidget(FUNCTION_YAOQIANSHU))) {
        tree->num->setNumber(vipTables().countersOf(VIP_ID_MONEYTREE).payCount);
    }
}

void HomeLayer::refreshTopIcons() {
    stopOnlineCountdown();
    if (ticons) ticons->removeFromParent();
    placeTopRow();
    markTopRow();
}

void HomeLayer::placeTopRow() {
    const float room = sw() - kGap - (headframe ? headframe->right() + kGap : 0);
    placeRow(createTopGridMenu(kGap), ticons, TAG_GRID_TOP, {});
    // On a narrow screen the gaps close up, and what still does not fit shrinks.
    if (const size_t count = ticons->icons.size() + (ticons->sevenDay ? 1 : 0); ticons->w() > room && count > 0) {
        const float gap = std::max(kGap - (ticons->w() - room) / float(count), 0.0f);
        ticons->removeFromParent();
        placeRow(createTopGridMenu(gap), ticons, TAG_GRID_TOP, {});
        if (ticons->w() > room) ticons->setScale(room / ticons->w());
    }
    const float scale = ticons->scaleX();
    ticons->setPos(sw() - ticons->w() * scale - kGap, sh() - kGap - ticons->h() * scale);
}

void HomeLayer::syncGridMenu() {
    // Before the loading gate has built the rows, building them here would have the gate build a second set.
    if (!hadInitFunctions) return;
    // The right column's icons live on in `keptIcons_`.
    if (ricons) {
        for (const Handle<QHomeIcon>& icon : ricons->icons) {
            if (icon) keptIcons_[icon->funcId] = icon->detach<QHomeIcon>();
        }
    }
    for (Handle<IconRow>* row : {&bicons, &ticons, &ricons}) {
        if (*row) (*row)->removeFromParent();
        *row = nullptr;
    }
    initGridMenu();
}

QWidget* HomeLayer::findWidget(FunctionId id) const {
    for (const Handle<IconRow>& row : {bicons, ticons, ricons, licons}) {
        if (!row) continue;
        for (const Handle<QHomeIcon>& icon : row->icons) {
            if (icon && icon->funcId == id) return icon.get();
        }
        if (id == FUNCTION_LIANXUDENGLU && row->sevenDay) return row->sevenDay.get();
    }
    for (const Handle<QButton>& building : funcIcons) {
        if (building && building->tag() == TAG_FUNCTION + id) return building.get();
    }
    return nullptr;
}

std::string HomeLayer::getFuncIconResName(FunctionId id) {
    using List = std::span<const HubIcon>;
    // The chat's corner counts too, or the popup that opens it would show no picture.
    for (const List list :
         {List(kBuildings), List(kBottomIcons), List(kTopIcons), List(kRightIcons), List(&kChatIcon, 1)}) {
        const auto found = std::ranges::find(list, id, &HubIcon::id);
        if (found != list.end() && found->picture) return std::string(*found->picture);
    }
    return {};
}

}  // namespace velmoran
