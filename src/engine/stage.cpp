/*
 * Keeps a tree of display objects under one root and walks it for two purposes. Drawing goes from
 * back to front and carries alpha, transform and mask down from parent to child. Hit testing goes
 * from front to back and carries the point down into each object's own coordinates. Pictures are
 * loaded once and kept by folder and path, and images made from a path point to those entries.
 */
#include "engine/stage.h"

#include "engine/textLayout.h"

#include <algorithm>
#include <span>

namespace pemberlin {
namespace {

using Kind = DisplayObject::Kind;

/// `item` describes the object's parent on the way in.
void collectDrawItems(const DisplayObject& object, DrawItem item, std::vector<DrawItem>& items) {
    // Leaves out the whole subtree. Put this way round, the test also catches an alpha that is not
    // a number.
    if (!(object.alpha > 0)) {
        return;
    }
    item.object = &object;
    item.alpha *= std::min(object.alpha, 1.0);
    item.toStage = item.toStage * object.toParent();
    // `item` is a copy for this subtree, so siblings keep the parent's mask. A mask found here
    // takes the place of an outer one.
    if (object.mask) {
        item.mask = &*object.mask;
        item.maskToStage = item.toStage * Transform::placing({object.maskX, object.maskY}, 0, 1, 1);
    }
    if (object.kind() != Kind::group) {
        items.push_back(item);
    }
    for (const Node& child : object.children()) {
        collectDrawItems(*child, item, items);
    }
}

/// A picture is touched where it shows, once it is drawn; what is hit only for being hit-testable, a
/// rectangle and a text are touched anywhere in their box.
bool isTouchedAt(const DisplayObject& object, Point local, bool isDrawn) {
    if (!object.localBounds().contains(local)) {
        return false;
    }
    const Picture* const picture = object.picture();
    // A zero size is sorted out here because the sizes divide below. With a width of 100, a local
    // x of 25 reads the mask at 0.75; with -100 it reads at 0.25.
    if (!isDrawn || picture == nullptr || !picture->hitMask || picture->hitMask->showsNowhere() ||
        object.width == 0 || object.height == 0) {
        return true;
    }
    // The picture fills its box from corner to corner, mirrored where the size is negative.
    return picture->hitMask->covers({local.x / object.width + 0.5, local.y / object.height + 0.5});
}

// `inParent` is in the coordinates of the node's parent. A mask cuts off the whole subtree, but
// alpha 0 does not, since a hit-testable object further down can still be hit. A hit-testable
// group counts as showing for its children, even at alpha 0.
void collectHits(const Node& node, Point inParent, bool parentShows, std::vector<Node>& hits) {
    const Point local = node->toParent().inverse().apply(inParent);
    const std::optional<Mask>& mask = node->mask;
    if (mask && !Box::around({node->maskX, node->maskY}, mask->size).contains(local)) {
        return;
    }
    const bool isDrawn = parentShows && node->alpha > 0;
    const bool shows = isDrawn || node->isHitTestable;
    if (node->kind() == Kind::group) {
        const auto& children = node->children();
        std::for_each(children.rbegin(), children.rend(),
                      [&](const Node& child) { collectHits(child, local, shows, hits); });
    } else if (shows && isTouchedAt(*node, local, isDrawn)) {
        // Adds the object and its groups up to the first one already listed, above which all are
        // listed too. If A and then B are hit in a group G on the root, the list reads A, G, root,
        // B.
        for (Node hit = node; hit && std::ranges::find(hits, hit) == hits.end(); hit = hit->parent()) {
            hits.push_back(hit);
        }
    }
}

/// Whether anything of the object can be seen: it and its groups are above alpha 0, and it is no picture
/// that shows nowhere.
bool isSeen(const Node& node) {
    for (Node within = node; within; within = within->parent()) {
        if (!(within->alpha > 0)) {
            return false;
        }
    }
    const Picture* const picture = node->picture();
    return picture == nullptr || !picture->hitMask || !picture->hitMask->showsNowhere();
}

bool isWithinAny(const Node& node, std::span<const Node> groups) {
    for (Node within = node; within; within = within->parent()) {
        if (std::ranges::find(groups, within) != groups.end()) {
            return true;
        }
    }
    return false;
}

int countWithin(const Node& group) {
    int count = 0;
    for (const Node& child : group->children()) {
        count += 1 + countWithin(child);
    }
    return count;
}

} // namespace

Stage::Stage(Graphics& graphics, const Viewport& viewport)
    : graphics(graphics), view(viewport), rootGroup(std::make_shared<DisplayObject>()) {
    rootGroup->alive = true;
}

Stage::~Stage() {
    rootGroup->destroy();
}

Node Stage::newGroup() {
    return newGroup(rootGroup);
}

Node Stage::newGroup(const Node& group) {
    return newObject(group, Kind::group, {}, {});
}

Node Stage::newImage(std::string_view path, Size size, Point at) {
    return newImage(rootGroup, path, size, at);
}

Node Stage::newImage(const Node& group, std::string_view path, Size size, Point at) {
    return newImage(group, picture(path), size, at);
}

Node Stage::newImage(const Node& group, const Picture& picture, Size size, Point at) {
    Node image = newObject(group, Kind::image, size, at);
    image->shownPicture = &picture;
    return image;
}

Node Stage::newRect(Size size, Point at) {
    return newRect(rootGroup, size, at);
}

Node Stage::newRect(const Node& group, Size size, Point at) {
    return newObject(group, Kind::rectangle, size, at);
}

Node Stage::newText(const Node& group, std::string_view text, TextStyle style, Point at) {
    Node node = newObject(group, Kind::text, {}, at);
    node->block = std::make_unique<TextBlock>();
    node->block->style = std::move(style);
    // The block must be there first, as `setText` does nothing without one. The layout then gives
    // the size that was left empty above.
    setText(node, text);
    return node;
}

void Stage::setText(const Node& node, std::string_view text) {
    if (node->block) {
        node->block->text = text;
        const Size size = layOut(*node->block, graphics);
        node->width = size.width;
        node->height = size.height;
    }
}

const Picture& Stage::picture(std::string_view path, Folder folder) {
    auto& pictures = picturesByFolder.at(static_cast<std::size_t>(folder));
    if (const auto known = pictures.find(path); known != pictures.end()) {
        return known->second;
    }
    Picture loaded{std::string(path), graphics.loadPicture(folder, path, view.imageSuffix())};
    if (loaded.id) {
        loaded.hitMask = graphics.hitMask(*loaded.id);
    }
    // A picture that failed to load is kept too, without an id, so it is not tried again. A map
    // never moves its entries, so references and the images' pointers to them last.
    return pictures.emplace(path, std::move(loaded)).first->second;
}

void Stage::reviewHitMasks() {
    for (auto& pictures : picturesByFolder) {
        for (auto& entry : pictures) {
            Picture& known = entry.second;
            if (known.id) {
                // Changed in place, so images that already point to the picture follow.
                known.hitMask = graphics.hitMask(*known.id);
            }
        }
    }
}

void Stage::drawList(std::vector<DrawItem>& items) const {
    items.clear();
    collectDrawItems(*rootGroup, {}, items);
}

std::vector<Node> Stage::objectsAt(Point point) const {
    std::vector<Node> hits;
    collectHits(rootGroup, point, true, hits);
    std::erase(hits, rootGroup);
    return hits;
}

// Goes from the front until it meets `node`. A group comes after its own frontmost hit child, so a
// child that is seen covers it unless `besides` holds the group. Where `node` is not hit at all,
// anything seen there and not left out counts as covering it.
bool Stage::isCoveredAt(const Node& node, Point point, std::span<const Node> besides) const {
    for (const Node& hit : objectsAt(point)) {
        if (hit == node) {
            return false;
        }
        if (hit->kind() != Kind::group && isSeen(hit) && !isWithinAny(hit, besides)) {
            return true;
        }
    }
    return false;
}

int Stage::objectCount() const {
    return countWithin(rootGroup);
}

Node Stage::newObject(const Node& group, Kind kind, Size size, Point at) {
    Node node(std::make_shared<DisplayObject>());
    node->alive = true;
    node->objectKind = kind;
    node->width = size.width;
    node->height = size.height;
    node->moveTo(at);
    group->insert(node);
    return node;
}

} // namespace pemberlin
