#pragma once

#include <string>

#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {

/// A companion of the recruitment hall on its page: portrait, name and stars, and the turning lights of the one that
/// is selected. A tap selects it; a swipe across it turns the page instead.
class CompanionCard : public QWidget {
public:
    static constexpr Size kSize{112, 150};

    struct Face {
        std::string name;
        int32_t portraitId = 0;
        int starCount = 0;
        int quality = 0;
        int32_t companionId = 0;
    };

    /// `row` counts from 1 along the hall's list.
    CompanionCard(int row, const Face& face);

    bool getState() const { return state_; }
    void setState(bool selected);
    void setName(std::string_view text) { name_->setString(text); }
    /// Lays the selection lights on `under`, beneath the cards of the page, since they reach past the card's edge.
    void roleBg(Node& under);

    const int id;
    const int32_t companionId;
    const int32_t iconId;
    int page = 1;

private:
    void roleBgType(bool visible);

    const int starCount_;
    bool state_ = false;
    Handle<QImage> bg_;
    Handle<QLabel> name_;
    Handle<QImage> panel_bg;
    Handle<QImage> panel;
    Handle<QImage> panel2;
};

}  // namespace velmoran
