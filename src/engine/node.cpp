/*
 * Keeps the tree of display objects and works out where they lie. A parent lists its children and
 * a child points back through `parentObject`; `insert` and `leaveParent` change both sides
 * together. `destroy` empties an object, takes it out of its parent and marks it dead last, which
 * turns its handles false. Positions are worked out on request: `toParent` places an object by its
 * anchor, and `toStage` multiplies these up to the root.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>

namespace pemberlin {

// The blank object is not alive, so the handle stays false. It is kept in the handle, so later
// writes through it land on the same one.
DisplayObject* Node::standIn() const {
    object = std::make_shared<DisplayObject>();
    return object.get();
}

OwnedNode& OwnedNode::operator=(OwnedNode&& other) noexcept {
    // Moving out empties `other`, whose destructor then has nothing to destroy.
    return *this = Node(std::move(other));
}

OwnedNode& OwnedNode::operator=(Node node) {
    if (node != *this) {
        reset();
    }
    Node::operator=(std::move(node));
    return *this;
}

void OwnedNode::reset() {
    if (*this) {
        (*this)->destroy();
    }
}

void DisplayObject::moveTo(Point place) {
    x = place.x;
    y = place.y;
}

void DisplayObject::setAnchor(double acrossBox, double downBox) {
    anchorX = acrossBox;
    anchorY = downBox;
}

void DisplayObject::tintAll(Colour colour) {
    tint = colour;
    for (const Node& child : childNodes) {
        child->tintAll(colour);
    }
}

Node DisplayObject::parent() const {
    return parentObject != nullptr ? Node(parentObject->shared_from_this()) : Node();
}

void DisplayObject::insert(const Node& child) {
    // `isWithin` turns down a group put into itself or into something inside it, which would make
    // walks up the tree endless.
    if (!child || objectKind != Kind::group || isWithin(*child)) {
        return;
    }
    Node kept = child; // `child` may be the very element that leaves its parent's list
    if (!alive) {
        kept->destroy();
        return;
    }
    kept->leaveParent();
    kept->parentObject = this;
    childNodes.push_back(std::move(kept));
}

void DisplayObject::toFront() {
    if (parentObject != nullptr) {
        // The others keep their order: moving B in A B C D gives A C D B.
        const auto place = placeInParent();
        std::rotate(place, place + 1, parentObject->childNodes.end());
    }
}

void DisplayObject::toBack() {
    if (parentObject != nullptr) {
        const auto place = placeInParent();
        std::rotate(parentObject->childNodes.begin(), place, place + 1);
    }
}

void DisplayObject::destroy() {
    if (!alive) {
        return;
    }
    // Leaving the parent may drop the last handle; a weak one cannot throw where a destructor calls this.
    const auto keptUntilDone = weak_from_this().lock();
    destroyChildren();
    leaveParent();
    alive = false;
}

void DisplayObject::destroyChildren() {
    // Each `destroy` takes the child out of this list, which is what ends the loop.
    while (!childNodes.empty()) {
        childNodes.back()->destroy();
    }
}

Box DisplayObject::localBounds() const {
    return occupiedBox().value_or(Box{});
}

Box DisplayObject::contentBounds() const {
    if (objectKind != Kind::group) {
        return toStage().apply(localBounds());
    }
    // Joining the children's boxes on the stage fits a turned group more closely than turning the
    // box round them all.
    std::optional<Box> bounds;
    for (const Node& child : childNodes) {
        if (child->occupiedBox()) {
            const Box box = child->contentBounds();
            bounds = bounds ? bounds->joined(box) : box;
        }
    }
    return bounds ? *bounds : Box::around(contentPosition(), {});
}

Point DisplayObject::contentPosition() const {
    return parentObject != nullptr ? parentObject->localToContent(position()) : position();
}

Transform DisplayObject::toParent() const {
    Point anchor;
    if (objectKind != Kind::group) {
        anchor = {(anchorX - 0.5) * width, (anchorY - 0.5) * height};
    } else if (anchorChildren) {
        const Box box = localBounds();
        anchor = {box.left + anchorX * box.width(), box.top + anchorY * box.height()};
    }
    Transform transform = Transform::placing(position(), rotation, xScale, yScale);
    // The move is chosen so that the anchor lands on (x, y). For an unscaled, unturned picture 100
    // wide with `anchorX` 0 at x 20, the anchor is -50, so the centre stands at 70.
    const Point origin = transform.apply(Point{} - anchor);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform DisplayObject::toStage() const {
    return parentObject != nullptr ? parentObject->toStage() * toParent() : toParent();
}

std::optional<Box> DisplayObject::occupiedBox() const {
    if (objectKind != Kind::group) {
        return Box::around({}, {std::abs(width), std::abs(height)});
    }
    std::optional<Box> bounds;
    for (const Node& child : childNodes) {
        if (const auto own = child->occupiedBox()) {
            const Box box = child->toParent().apply(*own);
            bounds = bounds ? bounds->joined(box) : box;
        }
    }
    return bounds;
}

bool DisplayObject::isWithin(const DisplayObject& group) const {
    return this == &group || (parentObject != nullptr && parentObject->isWithin(group));
}

std::vector<Node>::iterator DisplayObject::placeInParent() {
    // From the front: what is moved or destroyed is mostly what was added last.
    auto& siblings = parentObject->childNodes;
    // The parent must list this object. `found.base()` is one past the match, hence the step back.
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const Node& node) { return &*node == this; });
    return std::prev(found.base());
}

void DisplayObject::leaveParent() {
    if (parentObject != nullptr) {
        // This may drop the last handle, so callers hold one of their own until `parentObject` is
        // cleared.
        parentObject->childNodes.erase(placeInParent());
        parentObject = nullptr;
    }
}

} // namespace pemberlin
