#pragma once

#include "engine/clip_node.h"

namespace velmoran {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// A window on larger content, which follows the finger, glides on, and springs back from beyond its ends.
class ScrollView : public ClipNode {
public:
    explicit ScrollView(Size size, ScrollDirection direction = ScrollDirection::Vertical);

    /// Put what scrolls into this node.
    Node& content() { return *content_; }
    const Node& content() const { return *content_; }
    /// Never smaller than the view. What is shown stays as far from the content's top left as it was.
    void setContentSize(Size size);

    /// How far the view is from the content's top left, rightwards and downwards.
    Point offset() const { return offset_; }
    /// The largest offset.
    Point range() const;
    /// Goes there at once, as far as the range allows.
    void jumpTo(Point offset);

    /// Whether a finger moves it; if so it swallows the touches that reach it.
    void setDraggable(bool draggable);
    ScrollDirection direction() const { return direction_; }

protected:
    void onResized() override;
    /// The finger let go, at that speed of the offset in units a second.
    virtual void onReleased(Point velocity) { velocity_ = velocity; }
    /// The mouse wheel turned over it, in notches; up and right are positive.
    virtual void onWheeled(Point notches);
    virtual void update(Seconds elapsed);
    /// The offset or the content's size has changed.
    virtual void onScrolled() {}

    void setOffset(Point offset);
    Point clamped(Point offset) const;
    bool isHeld() const { return held_; }

private:
    bool grab(const Touch& touch);
    bool wheel(Point at, Point notches);
    void drag(Point by);
    void release();

    Handle<Node> content_;
    ScrollDirection direction_;
    Size wantedContentSize_;
    Point offset_;
    Point offsetLastStep_;
    Point velocity_;
    bool held_ = false;
};

}  // namespace velmoran
