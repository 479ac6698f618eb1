#pragma once

#include "content/strings.h"
#include "ui/dialog.h"

// What the game says when the player cannot pay.
namespace velmoran::Dialog {

/// Too little copper. Without `onOk`, its first button leads to the money tree.
Confirm& showTongbi(std::string_view text = strings::sys_notEnoughTongbi, Callback<> onOk = {},
                    Node& parent = findParent());

/// Too little premium currency.
void showTianbi(Node& parent = findGuideParent());

}  // namespace velmoran::Dialog
