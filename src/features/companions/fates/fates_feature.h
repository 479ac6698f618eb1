#pragma once

namespace velmoran {

class Shell;

// The replies of each of the fate screens.
void addPalaceReplies(Shell& shell);
void addBagReplies(Shell& shell);
void addShopReplies(Shell& shell);

}  // namespace velmoran
