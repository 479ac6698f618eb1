#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/geometry.h"
#include "engine/action.h"
#include "engine/object.h"
#include "engine/touch.h"
#include "engine/transform.h"

namespace velmoran {

class Canvas;
class Node;
struct Brush;
template <class T>
class Placing;

/// Ends a node and all below it at once, but destroys it only at the end of the frame, so it may be running a callback.
struct RetireNode {
    void operator()(Node* node) const;
};

/// A node without a parent: one that is new, or kept off stage to come back.
template <class T>
using Owned = std::unique_ptr<T, RetireNode>;

template <class T, class... Args>
Owned<T> make(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// A thing in the scene graph. Kinds of node inherit it virtually, so that the toolkit can make a widget of any of
/// them.
class Node : public QObject {
public:
    Node();
    ~Node() override;

    // The tree. Children draw by z and then by arrival; those with a negative z lie behind their parent.

    /// Makes a child and hands it over for placing: `auto& icon = add<Sprite>(file).z(2).at(40, 20);`
    template <std::derived_from<Node> T, class... Args>
    Placing<T> add(Args&&... args) {
        return add(make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    Placing<T> add(Owned<T> child) {
        T& added = *child;
        addChild(std::move(child));
        return Placing<T>(added);
    }
    void addChild(Owned<Node> child);

    /// Removes this node for good. Safe from any of its own callbacks.
    void removeFromParent();
    void removeAllChildren();
    /// Takes this node off its parent alive, with its listeners and its waiting actions. Empty if it has no parent.
    template <class T = Node>
    [[nodiscard]] Owned<T> detach() {
        if constexpr (!std::same_as<T, Node>) {
            if (!dynamic_cast<T*>(this)) return nullptr;
        }
        return Owned<T>(dynamic_cast<T*>(leaveParent().release()));
    }

    Node* parent() const { return parent_; }
    /// In drawing order. Do not add or remove while looping over them.
    const std::vector<Owned<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    bool isDescendantOf(const Node& ancestor) const;
    /// Whether it is part of the running scene.
    bool isOnStage() const { return stage_ != Stage::Off; }

    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Geometry. The position is that of the anchor, in the parent's space; scale and rotation turn about it too.

    Point pos() const { return pos_; }
    float x() const { return pos_.x; }
    float y() const { return pos_.y; }
    void setPos(Point pos);
    void setPos(float x, float y) { setPos({x, y}); }
    void setX(float x) { setPos(x, pos_.y); }
    void setY(float y) { setPos(pos_.x, y); }
    void moveBy(Point offset) { setPos(pos_ + offset); }

    Size size() const { return size_; }
    float w() const { return size_.width; }
    float h() const { return size_.height; }
    void setSize(Size size);
    void setSize(float w, float h) { setSize({w, h}); }

    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }

    /// Degrees, clockwise.
    float rotation() const { return rotation_.z; }
    void setRotation(float degrees) { setRotation3D({rotation_.x, rotation_.y, degrees}); }
    /// Turns about x and y show in perspective.
    void setRotation3D(Vec3 degrees);

    /// The content box in the parent's space, without scale or rotation; the edges and corners below are its.
    Rect frame() const { return {pos_ - size_.at(anchor_), size_}; }
    float left() const { return frame().left(); }
    float right() const { return frame().right(); }
    float top() const { return frame().top(); }
    float bottom() const { return frame().bottom(); }
    float centerX() const { return center().x; }
    float centerY() const { return center().y; }
    Point center() const { return frame().center(); }
    Point topLeft() const { return frame().at(ANCHOR_TOPLEFT); }
    Point topRight() const { return frame().at(ANCHOR_TOPRIGHT); }
    Point bottomLeft() const { return frame().at(ANCHOR_BOTTOMLEFT); }
    Point bottomRight() const { return frame().at(ANCHOR_BOTTOMRIGHT); }

    /// The content box in the node's own space, where its children are placed.
    Rect bounds() const { return {-size_.at(originInBounds_), size_}; }
    /// The middle of `bounds`: the place for a centred child.
    Point middle() const { return bounds().center(); }
    /// Where children are laid out: `bounds`, less the margins that some kinds of node keep.
    virtual Rect contentBox() const { return bounds(); }
    /// The upright rectangle that the content box covers on screen.
    Rect worldBounds() const { return worldTransform().boundsOf(bounds()); }

    Point toWorld(Point local) const { return worldTransform() * local; }
    Point toLocal(Point world) const { return worldTransform().inverse() * world; }
    bool containsWorldPoint(Point world) const { return bounds().contains(toLocal(world)); }
    /// Whether a clipping ancestor, such as a list, hides that point of the screen.
    bool isClippedAt(Point world) const;

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// On stage and visible, as are all its ancestors.
    bool isShown() const;

    /// 0 to 255.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }
    Color tint() const { return color_.withAlpha(255); }
    void setTint(Color tint) { color_ = tint.withAlpha(color_.a); }
    /// Lets this node's opacity, or its tint, reach everything below it.
    void setCascadeOpacity(bool on) { cascadesOpacity_ = on; }
    void setCascadeTint(bool on) { cascadesTint_ = on; }
    bool cascadesOpacity() const { return cascadesOpacity_; }

    /// The words that this node shows and the file that it shows, if any: what someone would know it by.
    virtual std::string_view caption() const { return {}; }
    virtual std::string_view picture() const { return {}; }

    // Time. Actions and updates begin with the next step, and wait while the node is off stage.

    ActionHandle runAction(Action action, int tag = 0);
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool hasActions() const;
    Timer scheduleUpdate(Callback<Seconds> update);

    // Touch. A node has one listener of each kind at most, heard only while it is on stage.

    void setTouchListener(TouchListener listener);
    void removeTouchListener() { touchListener_.reset(); }
    bool hasTouchListener() const { return touchListener_ != nullptr; }
    void setAllTouchesListener(AllTouchesListener listener);

    // Life on stage, for those who do not derive: each is called after the hook of the same event below.

    void whenEntering(Callback<> call) { watchers_.push_back({Event::Enter, std::move(call)}); }
    void whenExiting(Callback<> call) { watchers_.push_back({Event::Exit, std::move(call)}); }
    void whenCleanedUp(Callback<> call) { watchers_.push_back({Event::Cleanup, std::move(call)}); }

    /// Clears the `inst` that names this screen, until it next enters: for one that is built early or about to leave.
    void withdraw() { notify(Event::Depart); }

    /// Draws this node and all below it.
    void render(Canvas& canvas, const Brush& parent);

protected:
    /// Part of the running scene now; its children have entered already.
    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    /// Leaving the running scene, perhaps to return; its children leave next.
    virtual void onExit() {}
    /// Removed for good. Handles to it and its children hold until this returns.
    virtual void onCleanup() {}

    virtual void onMoved() {}
    virtual void onResized() {}

    /// Draws the node's own content, in its own space.
    virtual void draw(Canvas& /*canvas*/, const Brush& /*brush*/) {}
    /// Draws the content and the children; a node that clips or bends them wraps this.
    virtual void drawTree(Canvas& canvas, const Brush& brush);
    virtual bool clipsChildren() const { return false; }

    /// Where in the content box the node's own (0, 0) lies, as a fraction; at first the bottom left.
    void setOriginInBounds(Point fraction);

    /// Makes `inst` name this screen whenever it is on stage, and from now until it first leaves.
    template <class Self>
    void publishAs(Handle<Self>& inst) {
        const Handle<Self> self = dynamic_cast<Self*>(this);
        inst = self;
        watchers_.push_back({Event::Arrive, [&inst, self] { inst = self; }});
        watchers_.push_back({Event::Depart, [&inst, self] { inst = inst == self ? nullptr : inst; }});
    }

private:
    friend class Director;
    friend class TouchDispatcher;
    friend struct RetireNode;

    enum class Stage : uint8_t { Off, Entered, Settled, Leaving };
    enum class Event : uint8_t { Arrive, Enter, Exit, Depart, Cleanup };
    struct Watcher {
        Event event;
        Callback<> call;
    };

    void insertChild(Owned<Node> child);
    Owned<Node> takeChild(Node& child);
    Owned<Node> leaveParent();
    void forEachChild(void (Node::*visit)());
    void notify(Event event);
    void enterStage();
    void settle();
    void beginLeaving();
    void exitStage();
    void cleanUp();
    /// Ends a tree without a hook, as is right when its root's constructor threw: hooks may refer to that root.
    void abandon();

    const Transform& localTransform() const;
    Transform worldTransform() const;

    mutable Transform transform_;
    mutable bool transformStale_ = false;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesTint_ = false;
    bool cleanedUp_ = false;
    Stage stage_ = Stage::Off;
    Color color_ = kWhite;
    int z_ = 0;
    int tag_ = -1;
    Point pos_;
    Size size_;
    Point anchor_;
    Point originInBounds_;
    Point scale_{1, 1};
    Vec3 rotation_;

    Node* parent_ = nullptr;
    std::vector<Owned<Node>> children_;
    std::vector<ActionHandle> actions_;
    std::vector<Watcher> watchers_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::shared_ptr<const AllTouchesListener> allTouchesListener_;
};

/// A child that was just added. Each call sets one thing; `at` ends the line and gives the child itself.
template <class T>
class Placing {
public:
    explicit Placing(T& node) : node_(node) {}

    Placing z(int z) { return base().setZ(z), *this; }
    Placing tag(int tag) { return base().setTag(tag), *this; }
    Placing scale(float scale) { return base().setScale(scale), *this; }
    Placing scale(float x, float y) { return base().setScale(x, y), *this; }
    Placing rotation(float degrees) { return base().setRotation(degrees), *this; }
    Placing opacity(int opacity) { return base().setOpacity(opacity), *this; }
    Placing visible(bool visible) { return base().setVisible(visible), *this; }
    Placing hidden() { return visible(false); }

    T& at(Point pos) { return base().setPos(pos), node_; }
    T& at(float x, float y) { return at({x, y}); }
    T& at(Point pos, Point anchor) { return base().setAnchor(anchor), at(pos); }
    T& at(float x, float y, Point anchor) { return at({x, y}, anchor); }
    /// In the middle of the parent.
    T& centered() { return at(base().parent() ? base().parent()->middle() : Point{}, ANCHOR_CENTER); }
    /// At a corner, the middle of a side or the centre of the parent's content box, by the same point of the child,
    /// and `margin` in from the edges that it touches: `inside(ANCHOR_TOPRIGHT, 10)`.
    T& inside(Point anchor, Point margin) {
        const Rect box = base().parent() ? base().parent()->contentBox() : Rect{};
        const Point inwards = Point{1, 1} - anchor * 2;
        return at(box.at(anchor) + Point{inwards.x * margin.x, inwards.y * margin.y}, anchor);
    }
    T& inside(Point anchor, float margin = 0) { return inside(anchor, {margin, margin}); }

    /// The child, where it is.
    T& get() { return node_; }
    T* operator->() { return &node_; }
    template <class Base>
        requires std::derived_from<T, Base>
    operator Handle<Base>() {
        return Handle<Base>(node_);
    }

private:
    Node& base() { return node_; }

    T& node_;
};

}  // namespace velmoran
