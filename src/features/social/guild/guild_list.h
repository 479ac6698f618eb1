#pragma once

#include <map>
#include <vector>

#include "ui/window.h"

namespace velmoran {

class QButton;
class QEditBox;
class QList;
class QListItem;

/// The guilds of the server, in the server's order: searched by name, applied to (five at a time at most), viewed,
/// and, for a player without a guild, the way to found one. It asks for the list as it opens; ten rows come at once
/// and the rest a moment later, behind the waiting dialog.
class GuildList : public QWindow {
public:
    static inline Handle<GuildList> inst;
    static constexpr int kMaxApplications = 5;
    static constexpr int kFirstRows = 10;

    GuildList();

    void request();
    /// Builds the rows from the list in the state. Called when the list arrives.
    void init();
    /// Marks the row of the application that the server accepted.
    void refreshAddState();

    /// The rows placed so far.
    int rowCount() const { return placed_; }

private:
    /// The rows shown: every guild, or the matches of the search; as places in the list, from 0.
    std::vector<int> shownRows() const;
    /// Places the first rows of what is shown, and the rest a moment later.
    void showGuildList();
    void showGuildList1();
    /// Ten ticks, then the spinner, then the rest of what is then shown.
    void scheduleRest();
    /// Places the rows of what is shown up to a count, to be made as they come into view.
    void placeRows(const std::vector<int>& rows, int upTo);
    Owned<Node> createItem(int dataIndex, int displayIndex);
    void search();
    void onApplyClicked(int dataIndex, int displayIndex);
    void onLookClicked(int dataIndex);
    /// The title and the icon of an application made; `grey` for one made while the row is shown.
    void showApplied(QButton& button, bool grey);
    void openCreation();

    Handle<QList> list_;
    Handle<QEditBox> searchBox_;
    Handle<QButton> searchBtn_;
    Handle<QButton> createBtn_;
    /// Whether the rows shown are the search's matches.
    bool searching_ = false;
    std::vector<int> searchGuildList_;
    /// By the place of its row, from 1, while the row is made.
    std::map<int, Handle<QButton>> applyButton_;
    int placed_ = 0;
    /// Counted from 1, as the data and the rows; 0 for none.
    int applyId_ = 0;
    int applyIndex_ = 0;
    /// Which showing the pending second pass belongs to.
    int showing_ = 0;
};

/// The founding of a guild: a name, the level and the copper.
class GuildApply : public QWindow {
public:
    static inline Handle<GuildApply> inst;
    static constexpr int kNeedLevel = 30;
    static constexpr int64_t kNeedCopper = 1'000'000;

    GuildApply();

    std::string getGuildName() const;

private:
    void confirm();

    Handle<QEditBox> edit_;
};

}  // namespace velmoran
