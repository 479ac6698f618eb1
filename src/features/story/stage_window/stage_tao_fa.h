#pragma once

#include <optional>

#include "core/subscription.h"
#include "protocol/stage.h"
#include "ui/list_item.h"
#include "ui/window.h"

namespace velmoran {

class QActivityMark;
class QImage;
class QList;

/// A dropped item in the sweep's list: the bag's empty cell with the item on it, framed in gold while chosen.
class SweepDrop : public QListItem {
public:
    explicit SweepDrop(const ItemRecord& dropped);

    /// For its tip.
    ItemRecord item;
};

/// A sweep under way: the fights counted one by one, their experience and copper summed and their drops listed, with a
/// button that stops it early and then leads back.
class StageTaoFa : public QWindow {
public:
    static inline Handle<StageTaoFa> inst;
    /// The window was closed by its close button: the next stop answer, whichever sweep it ends, shows nothing.
    static inline bool isOut = false;
    /// From a sweep's request until its first result, which ends the wait that the request began, or until that wait
    /// times out.
    static inline bool awaitsFirstResult = false;
    /// Opens the wait for a sweep's first result.
    static void awaitFirstResult();

    explicit StageTaoFa(int fights);

    /// One fight's result; without one, the finish.
    void listOver(const std::optional<BATTLE_AutoBattleResponse>& result, bool finished);

private:
    void showMarks();
    void addDrop(const ItemRecord& item);
    void finish();
    void pressStop();

    /// The tutorial and its popups wait while the sweep runs.
    Subscription holdTutorial_;
    int fightsShown_ = 0;
    int64_t expV_ = 0;
    int64_t value_ = 0;
    bool stopping_ = false;
    Handle<QWidget> diban_;
    Handle<QLabel> battleNum_;
    Handle<QLabel> expValue_;
    Handle<QLabel> moneyValue_;
    Handle<QImage> copper_;
    Handle<QActivityMark> actMarkExp_;
    Handle<QActivityMark> actMarkExp1_;
    /// The drops' cells, in the order they dropped; the same item twice has two.
    Handle<QList> list_;
    Handle<QButtonGreen> stopBtn_;
};

}  // namespace velmoran
