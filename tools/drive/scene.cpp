/*
 * Turns the stage's draw list into plain descriptions in the same order, passing over objects with
 * neither picture nor text. Each keeps its node, so that a caller can look for the same object
 * among the hits of a touch.
 */
#include "drive/scene.h"

namespace pemberlin {
namespace {

/// A mirrored parent turns its children the other way.
double rotationOnStage(const Node& node) {
    double degrees = node->rotation;
    for (Node group = node->parent(); group; group = group->parent()) {
        // Works outwards from the node. A child at 10 degrees in a parent at 30 with an xScale of
        // -1 gives 30 - 10 = 20; with both scales negative the product is positive, and it gives
        // 40.
        degrees = group->rotation + (group->xScale * group->yScale < 0 ? -degrees : degrees);
    }
    return degrees;
}

} // namespace

std::vector<Shown> sceneOf(const Stage& stage) {
    std::vector<DrawItem> items;
    stage.drawList(items);

    std::vector<Shown> scene;
    for (const DrawItem& item : items) {
        const Picture* const picture = item.object->picture();
        const TextBlock* const block = item.object->textBlock();
        if (picture == nullptr && block == nullptr) {
            continue;
        }
        const Node node(std::const_pointer_cast<DisplayObject>(item.object->shared_from_this()));
        scene.push_back({.image = picture != nullptr ? picture->path : "",
                         .text = block != nullptr ? block->text : "",
                         .bounds = item.toStage.apply(node->localBounds()),
                         .rotation = rotationOnStage(node),
                         .alpha = item.alpha,
                         .tint = node->tint,
                         .node = node});
    }
    return scene;
}

} // namespace pemberlin
