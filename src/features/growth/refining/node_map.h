#pragma once

#include <array>

#include "model/abstract_unit.h"
#include "ui/armature.h"
#include "ui/image.h"

namespace velmoran {

/// A spirit node on the map: the orb of its stars, with a sign when the bag holds enough for the next one.
class YuanshenRecruit : public QArmature {
public:
    YuanshenRecruit(const RefiningData& node, int id);

    int id;  // its place, 1 to 5
};

/// The five nodes of a role over the night sky, joined by links that light up between nodes with stars.
class NodeMap : public QWidget {
public:
    NodeMap();

    /// The role's portrait and nodes; `selected` gets the turning glow.
    void show(const AbstractUnit& role, int selected);
    /// Moves the glow.
    void select(int node);

    /// A node was tapped.
    Callback<int> onSelected;

    std::array<Handle<YuanshenRecruit>, 5> recruits;

private:
    void drawLinks();

    Handle<QImage> portrait_;
    std::array<Handle<QImage>, 4> links_;
    Handle<QImage> glow_;
    const AbstractUnit* role_ = nullptr;
};

/// The node of a role at a place, from 1; null without refining data.
const RefiningData* nodeOf(const AbstractUnit& role, int node);

}  // namespace velmoran
