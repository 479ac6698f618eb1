#pragma once

#include <array>

#include "model/abstract_unit.h"
#include "ui/armature.h"
#include "ui/buttons.h"
#include "ui/label.h"
#include "ui/stars.h"

// The right-hand views of a character window that only show a role: its attributes, spirit nodes and worn fates.
// The player's window and another player's share them.
namespace velmoran {

constexpr Size kDetailViewSize{400, 470};

/// Fourteen fight attributes in two columns.
class AttributeView : public QWidget {
public:
    AttributeView();
    void show(const AbstractUnit& role);

    /// "属性说明", which the player's own window alone shows.
    Handle<QButton> explain;

private:
    std::array<Handle<QLabel>, 14> values_;
};

/// The five spirit nodes with their stars and lines.
class RefiningView : public QWidget {
public:
    RefiningView();
    /// A role without refining data shows five empty nodes.
    void show(const AbstractUnit& role);

private:
    struct Row {
        Handle<QArmature> node;
        Handle<QStars> stars;
        std::array<Handle<QLabel>, 4> names;
        std::array<Handle<QLabel>, 4> values;
    };

    void showNode(Row& row, const RefiningData* node);

    std::array<Row, 5> rows_;
};

/// The fates that a role wears, slot by slot.
class FateView : public QWidget {
public:
    FateView();
    void show(const AbstractUnit& role);

private:
    struct Line {
        Handle<QWidget> box;
        Handle<QLabel> name;
        Handle<QLabel> level;
        Handle<QLabel> attribute;
        Handle<QLabel> value;
    };

    Handle<QLabel> title_;
    std::array<Line, kFateSlots> lines_;
};

/// An attribute's value as the windows show it: ids above 10 are per cent.
std::string attributeText(AttrId id, int64_t value);

}  // namespace velmoran
