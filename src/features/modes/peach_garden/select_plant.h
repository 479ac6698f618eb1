#pragma once

#include "ui/window.h"

namespace velmoran {

/// Which tree an empty field gets: a peach tree, whose harvest teaches a companion, or a money tree, whose harvest is
/// copper, with the day's free and paid plantings of it.
class PanTaoSelectPlant : public QDialog {
public:
    static inline Handle<PanTaoSelectPlant> inst;

    explicit PanTaoSelectPlant(int8_t fieldId);

    Handle<QButtonGreen> expTree;
    Handle<QButtonGreen> moneyTree;

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    QPanelT1& addChoice(float left, std::string_view picture, std::string_view caption, std::string_view name);
    void choosePeach();
    void chooseMoney();

    int8_t fieldId_;
};

}  // namespace velmoran
