#pragma once

#include <vector>

#include "ui/window.h"

namespace velmoran {

class QButtonGreen;
class QIconLabel;
class QLabel;

/// The donation hall's window: once a day a member gives at one of the tiers that the server offers, the first in
/// copper and the others in premium currency, for guild contribution and guild experience.
class GuildDonate : public QWindow {
public:
    static inline Handle<GuildDonate> inst;

    GuildDonate();

    void refreshResource();
    void cannotDonateAgain();
    bool buttonsEnabled() const;

private:
    void addCard(int tier, float x, float width);
    void donate(int tier);

    std::vector<Handle<QButtonGreen>> donateBtnTab_;
    Handle<QIconLabel> setTianbi_;
    Handle<QIconLabel> setTongbi_;
    Handle<QLabel> restGong_;
};

}  // namespace velmoran
