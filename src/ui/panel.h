#pragma once

#include "engine/nine_slice.h"
#include "ui/widget.h"

namespace velmoran {

/// A picture that takes any size and keeps its corners. Without a size it has the picture's own.
class QPanel : public QWidget, public NineSlice {
public:
    using NineSlice::NineSlice;
    QPanel(std::string_view picture, float width, float height) : NineSlice(picture, {width, height}) {}
};

/// A panel with a set skin and margins: `add<QPanelT1>(300, 200)`.
template <const TableText& Skin, Borders Margins>
class SkinnedPanel : public QPanel {
public:
    explicit SkinnedPanel(Size size = pictureSize(Skin)) : QPanel(Skin, size) { setBorder(Margins); }
    SkinnedPanel(float width, float height) : SkinnedPanel(Size{width, height}) {}
};

/// The same, but with a size it is only a box to lay things out in, and draws nothing.
template <const TableText& Skin, Borders Margins>
class LayoutPanel : public QPanel {
public:
    LayoutPanel() : QPanel(Skin) { setBorder(Margins); }
    explicit LayoutPanel(Size size) : QPanel({}, size) { setBorder(Margins); }
    LayoutPanel(float width, float height) : LayoutPanel(Size{width, height}) {}
};

using QPanelS = LayoutPanel<Resource::RES_S_BACK, Borders::all(1)>;
using QPanelT2 = LayoutPanel<Resource::RES_T2_BACK, Borders::all(4)>;
/// The standard inner content panel.
using QPanelT1 = SkinnedPanel<Resource::RES_S_BACK, Borders::all(15)>;
using QPanelDialog = SkinnedPanel<Resource::RES_WIN_BG, Borders::all(8)>;
using QPanelWindow = SkinnedPanel<Resource::RES_WIN_BG, Borders::all(20)>;
using QPanelPopDown = SkinnedPanel<Resource::RES_POP_DOWN_BG, Borders::all(8)>;
using QPanelPopUp = SkinnedPanel<Resource::RES_POP_UP_BG, Borders::all(8)>;
using QPanelInput = SkinnedPanel<Resource::RES_INPUT_FRAME, Borders::all(4)>;
using QPanelText = SkinnedPanel<Resource::RES_TEXT_BG, Borders::all(8)>;
using QPanelBlueMask = SkinnedPanel<Resource::RES_SELECTED, Borders::all(20)>;
using QPanelGoldMask = SkinnedPanel<Resource::RES_SELECTED_GOLD, Borders::all(20)>;
using QPanelTabItemOnFocus = SkinnedPanel<Resource::RES_TAB_UP, Borders{8, 8, 8, 2}>;
using QPanelTabItemUnFocus = SkinnedPanel<Resource::RES_TAB_DOWN, Borders{8, 8, 8, 2}>;
using QPanelListItemOnFocus = SkinnedPanel<Resource::RES_BUZHEN, Borders::all(12)>;
using QPanelListItemUnFocus = SkinnedPanel<Resource::RES_BUZHEN_DOWN, Borders::all(12)>;

/// The band behind a heading.
class QPanelSeparateLine : public QPanel {
public:
    explicit QPanelSeparateLine(float width, float height = 35)
        : QPanel(Resource::RES_SEPERATOR_TITLE, width, height) {}
};

}  // namespace velmoran
