#pragma once

namespace velmoran {

class Anchors;

/// The buttons of a tip that guides point at.
void addTipAnchors(Anchors& anchors);

}  // namespace velmoran
