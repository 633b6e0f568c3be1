/*
 * Builds one container with its picture and items in a group of their own, and moves that group
 * step by step. The constructor puts it at its start; step() then glides `base` to the resting
 * place and adds the sway on top, so the sway does not build up in the flight. The skin and the
 * items bob inside the group.
 */
#include "minigames/bubblePop/container.h"

#include "minigames/bubblePop/layout.h"

namespace pemberlin::bubblePop {

Container::Container(Engine& engine, const Node& gameGroup, const BubbleOption& kind, ItemColours& colours,
                     int count, Berth berth)
    : group(engine.stage.newGroup(gameGroup)), initScale(berth.scale), kind(&kind), rest(berth.at),
      start(placeAtStart(engine.random)), base(start),
      duration(kind.flightFrames + berth.lateness * kind.flightSpread), frame(engine.random.between(1, 300)) {
    Random& random = engine.random;
    const std::string colour = kind.numColors > 1 ? std::to_string(random.between(1, kind.numColors)) : "";
    const std::string image = std::string(kind.image) + colour + ".png";
    skin = Floater(engine.stage.newImage(group, image, kind.size, kind.offset), random);

    for (const Slot& slot : contents.places[count]) {
        const Node item = colours.newItem(engine.stage, group);
        item->setScale(contents.scaleOf(count));
        item->moveTo(slot.at);
        item->rotation = slot.rotation;
        items.emplace_back(item, random);
    }

    group->anchorChildren = true;
    group->moveTo(start);
    group->setScale(initScale);
    if (kind.id == ContainerKind::bubble) { // no two soap bubbles are alike
        // The tiny addition guards a product that falls just short of a whole number: 0.57 * 100
        // comes out a hair under 57, and would be cut to 56.
        const auto hundredths = static_cast<int>(initScale * 100 + 1e-6);
        group->setScale(ScaleRange{hundredths - 5, hundredths}.draw(random));
        group->rotation = random.between(-10, 10) / 10.0;
    }
}

void Container::step() {
    if (++currentTime < duration) {
        // Quick at first, then slowing: at half the time, 1.001 * (1 - 1/32) is already 97% of the
        // way. The factor 1.001 makes up for the 1/1024 that the curve lacks at its end.
        const double way = 1.001 * (1 - std::exp2(-10 * currentTime / duration));
        base = {std::lerp(start.x, rest.x, way), std::lerp(start.y, rest.y, way)};
    }
    ++frame;
    group->moveTo(base +
                  Point{kind->sway.x * std::sin(frame / 120.0), kind->sway.y * std::sin(frame / 80.0)});

    skin.bob();
    if (kind->id == ContainerKind::bubble) {
        // The two sines differ in pace, so width and height change apart and the soap bubble
        // wobbles.
        skin->xScale += 0.0003 * std::sin(skin.frame / 25.0);
        skin->yScale += 0.0003 * std::sin(skin.frame / 20.0);
    }
    for (Floater& item : items) {
        item.bob();
    }
}

Point Container::placeAtStart(Random& random) const {
    switch (kind->id) {
    case ContainerKind::bubble: return rest + Point{800, static_cast<double>(random.between(700, 800))};
    case ContainerKind::balloon: return rest + Point{0, 400};
    case ContainerKind::cloud: break;
    }
    return rest + Point{800, 0};
}

} // namespace pemberlin::bubblePop
