#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "protocol/gem.h"
#include "ui/window.h"

namespace velmoran {

class QActivityCell;
class QList;
class QListItem;
class QIconLabel;

/// Makes gems of the next level from five of one kind and level, in batches for copper, or all that the bag allows
/// at once; pages that are locked are unlocked for premium currency. The server offers the rows.
class QMVGemSynthesize : public QWindow {
public:
    static inline Handle<QMVGemSynthesize> inst;
    static constexpr int kMaterials = 5;
    /// Rows that stand in the list, as placeholders, before the server's arrive.
    static constexpr int kRows = 30;
    /// Every kind of gem at every level that can be made: a server's list is kept to as many rows.
    static constexpr int kMostRows = 6 * 9;

    /// Opened on the row that makes the next level of that gem, or on the first row.
    explicit QMVGemSynthesize(std::optional<GemKind> kind = {}, std::optional<int> level = {});

    /// The server's rows, in its order.
    void gemItemRefresh(const std::vector<GemstoneSyntheticData>& rows);
    /// Shows a row on the right, from 1.
    void gemComposeRefresh(int index);
    void GemComposeRequest3(GEM_UnlockNewRequest::Step step);

    int listIndex() const { return listIndex_; }
    int gemComposeCount() const { return gemComposeCount_; }

    Handle<QList> gemList;
    Handle<QButton> gemComposeBtn;
    Handle<QButton> gemComposeBtnAll;
    Handle<QButton> subBtn;
    Handle<QButton> addBtn;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Slot {
        Handle<QActivityCell> cell;
        Handle<Node> light;
    };

    void gemItems();
    void buildRight();
    void buildChooser(float y);
    /// Shows a row on the right without asking for anything.
    void showRow(int index);
    void step(int by);
    void showCount();
    void showArrows();
    void clickMark(int slot);
    void press();
    void gemComposeAni();
    void showGem(GemKind kind, int level, int32_t iconId);
    const GemstoneSyntheticData* row() const;
    int most() const;

    std::vector<GemstoneSyntheticData> gemItemData_;
    std::optional<std::pair<GemKind, int>> focusIndex_;
    bool focusFound_ = false;
    int listIndex_ = 1;
    int gemComposeCount_ = 0;

    Handle<QWidget> right_;
    std::array<Slot, kMaterials> materials_;
    Handle<QActivityCell> resultIcon_;
    Handle<QIconLabel> tongbi_;
    Handle<QLabel> rockTime_;
    Handle<Node> shield_;
};

}  // namespace velmoran
