#pragma once

#include <string>
#include <vector>

#include "ui/widget.h"

namespace velmoran {

class QButton;
class VipIntro;

/// One VIP level's page: its privileges on the left, and on the right its gift pack with its prices and the buy button.
class VipLevelPage : public QWidget {
public:
    VipLevelPage(int level, VipIntro& layer);

    /// The privilege lines of a level's text: at most 20, split at "|"; "<c>" marks a line out.
    struct Line {
        std::string text;
        bool marked = false;
    };
    static std::vector<Line> subString(std::string_view text);

    Handle<QButton> button;

private:
    void buildTitle();
    void buildPrivileges();
    void buildPack();
    void pressBuy();

    const int level_;
    VipIntro& layer_;
};

}  // namespace velmoran
