#pragma once

#include "engine/ctn_node.h"
#include "ui/animation.h"
#include "ui/label.h"

namespace velmoran {

/// Someone of the party, standing on a platform of the hub. A tap opens their panel.
class LotusRole : public QAnimation {
public:
    struct Poses {
        CtnAnimate rest = CtnAnimate::RIGHT_WAIT;
        CtnAnimate pressed = CtnAnimate::RIGHT_ATTACKED;
    };

    /// `petId` is `Figure::kPlayer` for the player.
    LotusRole(int32_t petId, const Poses& poses);

    /// Renews the name and level from the model.
    void refreshTitle();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    const int32_t petId;

private:
    Poses poses_;
    Handle<QLabel> title_;
};

/// A platform of the hub: a shadow, hidden until someone first stands on it.
class Lotus : public QWidget {
public:
    Lotus();

    void setAni(int32_t petId, const LotusRole::Poses& poses);
    /// Takes the role away; the shadow stays.
    void removeAni();
    void refreshLevel();

    /// Who stands there, if anyone.
    std::optional<int32_t> id;

private:
    Handle<LotusRole> role_;
};

}  // namespace velmoran
