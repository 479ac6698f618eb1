#pragma once

#include <vector>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/list_item.h"
#include "ui/window.h"

namespace velmoran {

class QButton;
class QList;

/// A day's tile in the strip: its picture, the frame of the selected day and the seal of a claimed one.
class OneDayItem : public QListItem {
public:
    explicit OneDayItem(int place);

    void setClaimed(bool claimed);
    void setFocus(bool focused) override;

private:
    Handle<QImage> press_;
    Handle<QImage> claimed_;
};

/// The seven-day login gift: a strip of the days, the selected day's prizes, and the claim of a day that can be
/// claimed. The server decides which day that is; the window only marks the day when the server confirms it.
class SevenLogin : public QWindow {
public:
    static inline Handle<SevenLogin> inst;

    SevenLogin();

    /// The place of the selected day, from 1.
    int selectDay = 1;

    void selectOne(int place);
    void refreshItemPrize();
    void setFocusIndex(int place);
    void refreshGetPrizeBtn();
    /// The selected day is claimed: it is sealed, and the next day to claim or to come is selected.
    void setGetSuccessed();
    QButton& getPrizeButton() const { return *getPrizeBtn; }

private:
    void buildHeader();
    void claim();

    Handle<QWidget> panelUp;
    Handle<QWidget> pageview;
    Handle<QButton> getPrizeBtn;
    Handle<QList> list;
    std::vector<Handle<OneDayItem>> sevenDay;
};

}  // namespace velmoran
