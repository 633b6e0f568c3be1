// The underwater scene in which the numbers hide: scenery, a column of bubbles and four fish. It lives as
// long as the lesson, so the fish swim on while the turns come and go.
#pragma once

#include "minigames/peekABoo/layout.h"

namespace pemberlin::peekABoo {

class Aquarium {
public:
    explicit Aquarium(const LessonServices& services);

    /// A turn's numbers go in here too, so that they can lie between the pieces of scenery.
    const Node& group() const { return tank; }

    /// Moves a number to its depth in the scene. `index` is its place among the numbers of its turn.
    void layerNumber(const Node& number, int layer, std::size_t index);

    void rustle(Scenery row);

    // The last fish and the last bubble give rides. Without a rider the fish waits off the right edge, and
    // the bubble behind the mountain.

    bool isFishWaiting() const;

    /// Sends the fish across the screen, with or without a rider.
    void startFish();

    /// The fish sets off from just out of sight, so that the number soon comes into view. `arrived` is called
    /// once the number has passed out of sight on the left; the fish swims on by itself.
    void boardFish(const Node& number, Point offset, Callback arrived);

    /// Whether the number rides the fish.
    bool carries(const Node& number) const { return onFish.number == number; }

    /// Whether the screen shows the whole of the object.
    bool showsWhole(const Node& object) const;

    /// The number rises with the bubble, but does not sway with it. `arrived` is called when the bubble pops.
    void boardBubble(const Node& number, Callback arrived);

    /// Pops the bubble before its time. It takes its rider on upwards, and never arrives.
    void popRideBubble() { pop(bubbles.back()); }

    /// Leaves the number where it is, if it was riding.
    void alight(const Node& number);

    /// The lesson is over: all stands still, and fades out.
    void fadeOut();

private:
    struct Mover {
        Node image;
        Point home;
        double initScale = 1;
        int frame = 0;
        double speed = 0;
    };

    struct Bubble : Mover {
        double alphaAmount = 1;
        bool popAnim = false;
        Tween fade{};
    };

    struct Rider {
        Node number;
        Point offset{};
        Callback arrived{};
    };

    /// Back to front. Within a layer the lists are dealt out side by side, entry by entry.
    struct Depth {
        enum class Kind { bubble, scenery, number, fish };

        int layer;
        std::size_t index;
        Kind kind;

        auto operator<=>(const Depth&) const = default;
    };

    struct Layered {
        Node object;
        Depth depth;
    };

    void buildBubbles();
    void buildFish();
    void buildScenery();
    void restack();

    void step();
    void rise(Bubble& bubble);
    void pop(Bubble& bubble);
    double freeBubbleStart(const Bubble& bubble) const;
    static void renew(Bubble& bubble, double y);
    void parkRideBubble();
    void swim(Mover& swimmer);
    void restart(Mover& swimmer);

    /// Whether the object has gone out of sight on the left.
    bool hasPassed(const Node& object) const { return object->contentBounds().right < metrics.screenOriginX; }

    Stage& stage;
    Random& random;
    ActorAnimator& animator;
    const ScreenMetrics& metrics;

    const OwnedNode tank;
    std::array<AnimatedActor, sceneryRows.size()> gameImages;
    std::array<Bubble, 15> bubbles;
    std::array<Mover, 4> fish;
    std::vector<Layered> layers;
    Rider onFish;
    Rider onBubble;

    Listener motion;
    Scope scope;
};

} // namespace pemberlin::peekABoo
