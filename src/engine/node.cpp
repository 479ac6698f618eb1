/*
 * Keeps a tree in which each parent owns its children, and carries entering, leaving, cleanup and
 * drawing down through it. A node goes from off stage to entered, settled, leaving and off again,
 * and it still counts as on stage while leaving. Hooks may change the tree at any point, so
 * children are visited from a snapshot and the stage is tested again after hooks have run. A node
 * that is let go is retired first and destroyed later by the engine. Setters only mark the
 * transform as stale; it is computed when next asked for.
 */
#include "engine/node.h"

#include <algorithm>
#include <ranges>

#include "core/fault.h"
#include "engine/action_runner.h"
#include "engine/canvas.h"
#include "engine/engine.h"

namespace velmoran {

// Runs when an owner lets go of a node. The hooks run while the object is still whole, and its
// memory outlives callbacks that are still using it.
void RetireNode::operator()(Node* node) const {
    node->exitStage();
    node->cleanUp();
    engine().destroyLater(std::unique_ptr<Node>(node));
}

Node::Node() {
    ++engine().liveNodes_;
}

Node::~Node() {
    // No cleanup hooks from here: the derived part of the object is already gone.
    abandon();
    // The children are let go after this body, and their exit must not reach a parent that is half
    // destroyed.
    for (const Owned<Node>& child : children_) child->parent_ = nullptr;
    --engine().liveNodes_;
}

void Node::abandon() {
    // Comes before the test, so that actions started after the cleanup stop too.
    stopAllActions();
    if (std::exchange(cleanedUp_, true)) return;
    expire();
    for (const Owned<Node>& child : children_) child->abandon();
}

void Node::addChild(Owned<Node> child) {
    Node& added = *child;
    added.parent_ = this;
    insertChild(std::move(child));
    // A parent that is no longer alive still takes the child, but the child is cleaned up at once
    // and never enters.
    if (!isAlive()) return added.cleanUp();
    if (isOnStage()) added.enterStage();
    // If the parent has only entered, its own settle will reach the child later.
    if (stage_ == Stage::Settled) added.settle();
}

void Node::insertChild(Owned<Node> child) {
    // A child goes after siblings of equal z and so is drawn over them: 0 put into 0, 0, 5 lands
    // at index 2. The search and drawTree both need this order.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

// The child must be in the list, as the result of the search is not tested. Its parent_ is left
// alone, which lets setZ take it out and put it back without leaving the stage.
Owned<Node> Node::takeChild(Node& child) {
    // From the back, since the child is most often the one just added.
    const auto place = std::ranges::find(children_ | std::views::reverse, &child, &Owned<Node>::get);
    Owned<Node> taken = std::move(*place);
    children_.erase(std::prev(place.base()));
    return taken;
}

Owned<Node> Node::leaveParent() {
    // It exits while still attached, so that its hooks can reach the parent.
    if (parent_) exitStage();
    // The exit hooks may have removed it already.
    return parent_ ? std::exchange(parent_, nullptr)->takeChild(*this) : nullptr;
}

void Node::removeFromParent() {
    // Dropping the returned owner retires the node.
    leaveParent();
}

void Node::removeAllChildren() {
    forEachChild(&Node::exitStage);
    for (const Owned<Node>& child : children_) child->parent_ = nullptr;
    // The list is moved out first, so hooks that run while the children are retired see a node
    // without children.
    std::exchange(children_, {});
}

Node* Node::childByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_) parent_->insertChild(parent_->takeChild(*this));
}

void Node::forEachChild(void (Node::*visit)()) {
    // Hooks may add and remove children; removed ones stay in memory until the frame ends.
    std::vector<Node*> snapshot(children_.size());
    std::ranges::transform(children_, snapshot.begin(), &Owned<Node>::get);
    for (Node* child : snapshot) {
        // Skips a child that an earlier hook took away. One that was added meanwhile is not in the
        // snapshot; addChild brings it on stage itself.
        if (child->parent_ == this) (child->*visit)();
    }
}

void Node::notify(Event event) {
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow
    for (size_t index = 0, count = watchers_.size(); index < count; ++index) {
        if (watchers_[index].event == event) guarded(watchers_[index].call);
    }
}

void Node::enterStage() {
    if (isOnStage() || !isAlive() || (parent_ && !parent_->isOnStage())) return;
    stage_ = Stage::Entered;
    notify(Event::Arrive);
    // Children enter before onEnter runs, so a node finds its whole subtree on stage there.
    forEachChild(&Node::enterStage);
    if (isOnStage()) guarded([this] { onEnter(); });
    if (isOnStage()) notify(Event::Enter);
}

void Node::settle() {
    if (stage_ != Stage::Entered) return;
    stage_ = Stage::Settled;
    forEachChild(&Node::settle);
    if (isOnStage()) guarded([this] { onEnterTransitionFinish(); });
}

void Node::beginLeaving() {
    if (stage_ == Stage::Off || stage_ == Stage::Leaving) return;
    stage_ = Stage::Leaving;
    guarded([this] { onExitTransitionStart(); });
    forEachChild(&Node::beginLeaving);
}

void Node::exitStage() {
    // Makes the whole subtree hear that it is leaving before any onExit, even if no transition
    // announced it. After a transition it does nothing.
    beginLeaving();
    if (!isOnStage()) return;
    // Set before the hooks, so that an exit requested from within one returns at once.
    stage_ = Stage::Off;
    guarded([this] { onExit(); });
    notify(Event::Exit);
    withdraw();
    forEachChild(&Node::exitStage);
}

void Node::cleanUp() {
    // The flag goes up first, so that a hook which removes the node again does not start a second
    // cleanup.
    if (std::exchange(cleanedUp_, true)) return;
    exitStage();
    guarded([this] { onCleanup(); });
    notify(Event::Cleanup);
    stopAllActions();
    expire();
    forEachChild(&Node::cleanUp);
}

void Node::setPos(Point pos) {
    pos_ = pos;
    transformStale_ = true;
    onMoved();
}

void Node::setSize(Size size) {
    size_ = size;
    transformStale_ = true;
    onResized();
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setOriginInBounds(Point fraction) {
    originInBounds_ = fraction;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotation3D(Vec3 degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

const Transform& Node::localTransform() const {
    if (!std::exchange(transformStale_, false)) return transform_;
    transform_ = Transform::placement({}, rotation_.z, scale_);
    // Finds where the local origin lies relative to the anchor, while the transform has no offset
    // yet. For a size of 100 by 40, a centred anchor and the origin at the lower left corner, that
    // is (-50, -20) before rotation and scale.
    const Point shift = transform_ * size_.at(originInBounds_ - anchor_);
    transform_.x0 = shift.x;
    transform_.y0 = shift.y;
    if (rotation_.x == 0 && rotation_.y == 0) {
        transform_.x0 += pos_.x;
        transform_.y0 += pos_.y;
    } else {
        // The tilt goes between the shift and the position, so that the node turns about its
        // anchor.
        transform_ = Transform::translation(pos_) * Transform::perspective(rotation_.x, rotation_.y) * transform_;
    }
    return transform_;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

bool Node::isClippedAt(Point world) const {
    return parent_ &&
           ((parent_->clipsChildren() && !parent_->containsWorldPoint(world)) || parent_->isClippedAt(world));
}

bool Node::isShown() const {
    return visible_ && isOnStage() && (!parent_ || parent_->isShown());
}

ActionHandle Node::runAction(Action action, int tag) {
    // Finished runs are dropped here, which keeps the list from growing with each action.
    std::erase_if(actions_, [](const ActionHandle& run) { return !run.running(); });
    const auto run = std::make_shared<ActionRun>(ActionRun{*this, std::move(action), tag});
    engine().actions.add(run);
    return actions_.emplace_back(run);
}

void Node::stopActionsByTag(int tag) {
    for (ActionHandle& run : actions_) {
        if (run.hasTag(tag)) run.stop();
    }
}

void Node::stopAllActions() {
    for (ActionHandle& run : actions_) run.stop();
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, &ActionHandle::running);
}

Timer Node::scheduleUpdate(Callback<Seconds> update) {
    return scheduleFunc(
        [this, update = std::move(update)](Seconds elapsed) {
            // The timer goes on off stage, but the time that passes there is not handed over
            // later.
            if (isOnStage()) update(elapsed);
        },
        0);
}

void Node::setTouchListener(TouchListener listener) {
    // A new object replaces the old one, so whoever still shares the old listener can finish with
    // it.
    touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::setAllTouchesListener(AllTouchesListener listener) {
    allTouchesListener_ = std::make_shared<const AllTouchesListener>(std::move(listener));
}

void Node::render(Canvas& canvas, const Brush& parent) {
    if (visible_) guarded([&] { drawTree(canvas, {parent.transform * localTransform(), parent.color}); });
}

void Node::drawTree(Canvas& canvas, const Brush& brush) {
    const Brush own{brush.transform, brush.color == kWhite ? color_ : brush.color * color_};
    if (children_.empty()) return draw(canvas, own);

    // Tint and opacity pass down separately: a red node with alpha 128 that cascades only opacity
    // hands down white with alpha 128.
    const Color cascaded = (cascadesTint_ ? color_ : kWhite).withAlpha(cascadesOpacity_ ? color_.a : 255);
    const Brush handedDown{brush.transform, brush.color * cascaded};
    auto child = children_.begin();
    // Children with a negative z lie beneath the node's own picture; the order of the list puts
    // them first.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(canvas, handedDown);
    draw(canvas, own);
    for (; child != children_.end(); ++child) (*child)->render(canvas, handedDown);
}

}  // namespace velmoran
