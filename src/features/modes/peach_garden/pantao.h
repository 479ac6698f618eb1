#pragma once

#include <array>
#include <optional>

#include "features/modes/peach_garden/pantao_block.h"
#include "ui/button.h"
#include "ui/layer.h"

namespace velmoran {

class QArmature;
class QBackground;
class QIconLabel;
class QLabel;

/// The peach garden: nine fields in a diamond on a terrace of heaven. Each field offers what fits it: buying it,
/// planting a peach tree for a companion or a money tree, speeding a tree up, or reaping it. The server's answer to
/// every action redraws the fields.
class Pantao : public QLayer {
public:
    static inline Handle<Pantao> inst;

    Pantao();

    /// Asks for the fields, without a waiting dialog.
    void request();
    /// The fields of a garden reply, and whether money trees may be planted.
    void takeFields(const FINCA_InitResponse& reply);
    /// Builds the screen from the fields; the first reply's work.
    void init();
    /// Brings every block to its field and moves the plant hint.
    void reinit();
    /// The currency labels and the next-VIP hint.
    void refreshResource();
    /// The record of a field, or null for an id that names none.
    Field* field(int fieldId);

    /// Remembers every companion's level, to tell what the harvest brought, and asks for it.
    static void reapRequest(int8_t fieldId);

    bool hadInited() const { return initialised_; }
    /// 1 lets an empty field choose between the two trees.
    std::optional<int8_t> canGrowMoneyTree() const { return canGrowMoneyTree_; }
    /// By position, 1 to 9 from index 0.
    std::array<Handle<Block>, kFarmFields> Blocks;
    Handle<QWidget> tipPlant;
    /// The way back to the hub, in the top-right corner; the garden's dialogs keep clear of it.
    Handle<QButton> backToSky;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    static Point placeOf(int position);
    void blockClicked(Block& block);
    void buy(const Block& block);
    void plant(int8_t fieldId);
    void speedUp(const Block& block);
    void showLocked(const Block& block);
    void placeHint();
    void playPlantEffect(const Block& block);
    void stopTimers();
    std::optional<std::string> getNextVipMsg() const;

    bool initialised_ = false;
    FarmFields fields_;
    std::optional<int8_t> canGrowMoneyTree_;
    Handle<QBackground> bg_;
    Handle<QIconLabel> tianbi_;
    Handle<QIconLabel> tongbi_;
    Handle<QLabel> vipMsg_;
    Handle<QArmature> effect_;
};

}  // namespace velmoran
