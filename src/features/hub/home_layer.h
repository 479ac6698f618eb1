#pragma once

#include <map>
#include <vector>

#include "engine/parallax_node.h"
#include "features/hub/head_frame.h"
#include "features/hub/lotus.h"
#include "shell/scene_manager.h"
#include "shell/widgets/home_icon.h"
#include "ui/layer.h"
#include "ui/progress_bar.h"

namespace velmoran {

class QButton;

/// Whether the player or a companion could improve a piece of equipment or a gem.
bool anyEquipmentToImprove();

/// A row or a column of hub icons, in the order in which they stand.
class IconRow : public QWidget {
public:
    std::vector<Handle<QHomeIcon>> icons;
    /// The seven-day login, which is no `QHomeIcon`.
    Handle<QWidget> sevenDay;
};

/// The island that the player drags, with its depths.
class Parallax : public QWidget, public ParallaxNode {};

/// The hub: a sky in layers, an island of seven buildings, the party on its platforms, the head frame, the rows of
/// icons and the chat strip. It is built anew at every visit, from the model, and follows the model's signals.
class HomeLayer : public QLayer, public Preparing {
public:
    static inline Handle<HomeLayer> inst;

    static constexpr int ZORDER_LAYER_PARALLAX = 20;
    static constexpr int TAG_PARALLAX = 100;
    static constexpr int TAG_FUNCTION = 200;
    static constexpr int TAG_GRID_TOP = 300;
    static constexpr int TAG_GRID_LEFT = 400;
    static constexpr int TAG_GRID_RIGHT = 500;
    static constexpr int TAG_GRID_BOTTOM = 600;
    static constexpr int TAG_CHAT = 700;

    explicit HomeLayer(bool showSeize = false);

    /// The loading gate: builds what the model allows, and says whether the hub can be shown.
    bool isPrepared() override;

    /// Puts the formation's companions on their platforms again.
    void loadAnimation();
    /// Builds the bottom row, the top row and the right column again.
    void syncGridMenu();
    void refreshTopIcons();
    /// The icon or the building of a function, if it stands.
    QWidget* findWidget(FunctionId id) const;
    /// What a building, or an icon of the bottom, top or right rows shows; empty for none.
    static std::string getFuncIconResName(FunctionId id);

    // Refreshers, for the model's signals.
    void refreshResource() { headframe->refreshResource(); }
    /// The amounts alone, while the money tree that holds them back is up.
    void moneyTreeRefresh() { headframe->refreshAmounts(); }
    void refreshExp();
    void refreshRoleLevel();
    void refreshFriendIconState();
    void refreshBountyIconState();
    /// The chat strip, built afresh once a frame at most, however many lines come within one.
    void refreshChatInfo();
    /// The badges that plain state of other features gives.
    void refreshBadges();
    void refreshAll();

    /// The island, for the tutorial's scrolling.
    Handle<Parallax> voidNode;
    Handle<QWidget> layer3;
    Size csize3;
    float scale3 = 1;
    /// Holds the icons and every screen opened over the hub.
    Handle<QWidget> layer1;
    Handle<HomeHeadFrame> headframe;
    Handle<QProgressBar> exp;
    std::vector<Handle<Lotus>> plats;
    std::vector<Handle<QButton>> funcIcons;
    Handle<IconRow> licons, bicons, ticons, ricons;
    Handle<QHomeIcon> chatIcon;

private:
    void init();
    void initAnimations();
    void initBuildings();
    void initGridMenu();
    /// Where the platform `index` stands before any lift over the bottom row, below the island as in the design.
    Point platformPlace(size_t index) const;
    void placePlatforms(Node& clouds);
    /// Away from the design's shape, the platforms over the bottom row stand clear of its icons.
    void liftPartyOverBottomRow();
    /// How far the island rises above its place in the design, on a screen with height to spare.
    static float islandLift(float islandHeight);
    /// The lowest and the highest edge of the buildings' pictures, with the island's picture centred at `islandY`.
    static std::pair<float, float> buildingsBand(float islandY, float islandHeight);
    void placeGuildSign(QButton& guild);
    void onEnter() override;
    void onExit() override;
    void drag(float dx);

    // Rows.
    Owned<IconRow> createLeftGridMenu();
    Owned<IconRow> createBottomGridMenu();
    /// `gap` follows every icon.
    Owned<IconRow> createTopGridMenu(float gap);
    /// Builds the top row and places it at the screen's top right, clear of the head frame.
    void placeTopRow();
    /// A column, or a row where the screen is wide enough to hold it beside the party and too low for a column.
    Owned<IconRow> createRightGridMenu(bool lying);
    bool rightIconsLie() const;
    /// Where the full right column would reach, and how high the top row stands, from their pictures.
    static float rightColumnTop();
    static float topRowBottom();
    Owned<IconRow> createChatMenu();
    void addSevenDayIcon(IconRow& row, float x);
    void placeRow(Owned<IconRow> row, Handle<IconRow>& field, int tag, Point at, Point anchor = ANCHOR_BOTTOMLEFT);
    void markTopRow();
    void markTopCounts();
    static std::vector<FunctionId> shownTopIds();

    // Clicks.
    void functionClicked(QWidget& clicked, FunctionId id);
    void openFunction(FunctionId id);
    void openChat();

    // Live panels.
    void setPrizeOnlineIcon();
    void showPrizeOnlineTime();
    void showGetOnlineSigh();
    void stopOnlineCountdown();
    /// Builds and opens the login notice, once it can be read; says whether it did.
    bool showNotice();
    void openOnEntry();
    void buildChatInfo();

    Handle<QWidget> functionContainer;
    Handle<QWidget> iconContainer;
    Handle<QWidget> chatBg;
    Handle<QWidget> touchLayer;
    Timer chatInfoDue_;
    Handle<QLabel> onlineTime;
    Timer entry;
    /// The gift's due time that `onlineTime` counts down to; a sync that moves it restarts the label.
    std::optional<int64_t> onlineDueShown_;
    Handle<IconRow> chatColumn_;
    std::vector<FunctionId> topIds_;
    /// The `topRowAsked` of badges that the top row was last built for.
    int topRowBuiltFor_ = 0;
    std::optional<int64_t> dragger_;
    /// The right column's icons are made once and moved to each new column.
    std::map<FunctionId, Owned<QHomeIcon>> keptIcons_;
    /// Functions whose closed text shows now; each waits 1.5 s before it may show again.
    std::map<FunctionId, Timer> closedTexts_;
    bool hadInitAnimation = false;
    bool hadInitFunctions = false;
    /// Opens the seize-treasure window on entry, unless a guide or a notice comes first.
    bool showSeize_ = false;
};

}  // namespace velmoran
