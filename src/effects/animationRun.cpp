/*
 * Moves one display object through one animation. `launch` gives it its first speeds, `move`
 * applies them for the time elapsed, and `steer` changes them frame by frame with springs, gravity
 * or sine waves. Animations that cross the screen are first broken down into gait, direction and
 * looping, so that one set of rules serves them all. `finish` marks the run as ended and puts the
 * object on its rest pose.
 */
#include "effects/animationRun.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pemberlin {
namespace {

enum class Gait { walk, waddle, dart, fly, flyUpright };

struct Crossing {
    Gait gait;
    double direction; ///< -1: left, or up
    bool loops;
};

/// A crossing goes from one of these edges to the other in its duration, in the parent's coordinates.
constexpr double edge = 700;

std::optional<Crossing> crossingOf(Animation id) {
    using enum Animation;
    struct Family {
        Gait gait;
        std::array<Animation, 4> ids; ///< backwards, forwards, and the same as loops
    };
    // The column carries meaning: an even place goes left or up, and places 2 and 3 loop.
    // `flyrightloop` is at place 3, so it has direction 1 and loops. A new family must keep this
    // order.
    static constexpr auto families = std::to_array<Family>({
        {Gait::walk, {walkleft, walkright, walkleftloop, walkrightloop}},
        {Gait::waddle, {waddleleft, waddleright, waddleleftloop, waddlerightloop}},
        {Gait::dart, {dartleft, dartright, dartleftloop, dartrightloop}},
        {Gait::fly, {flyleft, flyright, flyleftloop, flyrightloop}},
        {Gait::flyUpright, {flyup, flydown, flyuploop, flydownloop}},
    });
    for (const auto& [gait, ids] : families) {
        if (const auto place = std::ranges::find(ids, id) - ids.begin(); place < std::ssize(ids)) {
            return Crossing{gait, place % 2 == 0 ? -1.0 : 1.0, place >= 2};
        }
    }
    return {};
}

constexpr double hopSpeed = -0.3;

void launchCrossing(AnimationRun& run, const Crossing& crossing) {
    // The way from -700 to 700 is 1400 units, so 1200 ms gives about 1.17 units per millisecond.
    // The lower limit of 1 keeps a zero duration from dividing by zero.
    const double speed = crossing.direction * 2 * edge / std::max(1.0, run.info.duration.count());
    (crossing.gait == Gait::flyUpright ? run.yv : run.xv) = speed;
    if (crossing.gait == Gait::walk) {
        run.yv = hopSpeed;
    } else if (crossing.gait == Gait::waddle) {
        run.rv = -0.4;
    }
}

void steerHop(AnimationRun& run) {
    // The y axis points down, so a negative speed rises and this constant pull brings the object
    // back.
    run.yv += 0.02;
    if (run.node->y > run.target.y) {
        // An overshoot is mirrored above the floor: with the floor at 100, a y of 103 becomes 97.
        // The bounce then keeps 70% of the speed, turned round.
        run.node->y = 2 * run.target.y - run.node->y;
        run.yv *= -0.7;
    }
}

void steerCrossing(AnimationRun& run, const Crossing& crossing) {
    DisplayObject& object = *run.node;
    double& along = crossing.gait == Gait::flyUpright ? object.y : object.x;
    // Multiplying by the direction lets one test serve both ways: going left, an x of -705 gives
    // 705 and is past the edge.
    if (along * crossing.direction > edge) {
        if (crossing.loops) {
            along = -crossing.direction * edge;
        } else {
            object.alpha = 0;
            object.setScale(0.01);
        }
    }

    if (crossing.gait == Gait::walk) {
        steerHop(run);
    } else if (crossing.gait == Gait::waddle) {
        run.rv = 0;
        object.rotation -= crossing.direction * 5 * std::sin(run.frame / 3.5);
    } else if (crossing.gait == Gait::fly) {
        // The height is set outright from the target, so the wave cannot drift away from it over a
        // long flight.
        object.y = run.target.y + 30 * std::sin(run.frame / 20.0);
    }
}

} // namespace

// The targets are fixed here for the whole run, while `rest` keeps pointing at the actor, so
// `finish` sees changes made to the rest pose in the meantime.
AnimationRun::AnimationRun(const AnimatedActor& actor, const AnimationInfo& info)
    : node(actor.node), info(info), rest(&actor), target(actor.initPosition()),
      targetRotation(actor->rotation), targetScale(actor.initScale) {}

void AnimationRun::launch(Random& random) {
    switch (info.id) {
    case Animation::hop: yv = hopSpeed; break;
    case Animation::giftBounce: yv = -0.65; break;
    case Animation::balloon:
    // A spring at its rest scale with no speed would never start, so it gets a small push.
    case Animation::springy: sv = 0.01; break;
    case Animation::toybox:
        sv = -0.01;
        trackScale = 0.5;
        break;
    case Animation::shake: rv = -0.4; break;
    case Animation::basketShake: rv = -0.2; break;
    case Animation::rustle:
        xv = random.real();
        yv = random.real();
        rv = 0.4 * (random.real() - 0.5);
        break;
    default:
        if (const auto crossing = crossingOf(info.id)) {
            launchCrossing(*this, *crossing);
        }
    }
}

void AnimationRun::move(double elapsed) {
    node->x += xv * elapsed;
    node->y += giftBouncePause ? 0 : yv * elapsed;
    node->rotation += (info.id == Animation::waddleright ? -rv : rv) * elapsed;
    // Without a scale speed the object's scale is left alone, and a crossing's shrinking to 0.01
    // is not overwritten.
    if (sv != 0) {
        // The floor of 0.1 keeps a hard swing from shrinking the object to nothing or turning it
        // inside out.
        trackScale = std::max(0.1, trackScale + sv * elapsed);
        node->setScale(trackScale * targetScale);
    }
}

void AnimationRun::steer(double elapsed) {
    // `elapsed` must be above zero, as it divides here. For `balloon` at 30 ms, a speed of 0.01
    // and a `trackScale` of 1.3 give 0.4 * 0.01 - 0.005 * 0.3 = 0.0025.
    const auto spring = [tRatio = 30 / elapsed](double& speed, double kept, double stiffness,
                                                double stretch) {
        speed = kept * tRatio * speed - stiffness * stretch;
    };
    // This counts calls, not time, so the sine waves below run by the frame.
    ++frame;
    switch (info.id) {
    case Animation::hop: steerHop(*this); break;
    case Animation::giftBounce: yv += 0.03; break;
    case Animation::balloon: spring(sv, 0.4, 0.005, trackScale - 1); break;
    case Animation::springy: spring(sv, 0.4, 0.01, trackScale - 1); break;
    case Animation::toybox: spring(sv, 0.3, 0.01, trackScale - 1); break;
    case Animation::floating: node->y = target.y + 10 * std::sin(frame / 30.0); break;
    case Animation::shake:
    case Animation::basketShake: spring(rv, 0.5, 0.005, node->rotation - targetRotation); break;
    case Animation::rustle:
        spring(xv, 0.4, 0.004, node->x - target.x);
        spring(yv, 0.4, 0.004, node->y - target.y);
        spring(rv, 0.4, 0.004, node->rotation - targetRotation);
        break;
    default:
        if (const auto crossing = crossingOf(info.id)) {
            steerCrossing(*this, *crossing);
        }
    }
}

void AnimationRun::finish() {
    ended = true;
    putOnRestPose(*node, *rest);
}

// The alpha is not restored, so an actor that ended invisible stays so, though at its full rest
// scale.
void putOnRestPose(DisplayObject& object, const RestPose& rest) {
    const Point anchor = rest.initAnchor.value_or(Point{0.5, 0.5});
    object.setAnchor(anchor.x, anchor.y);
    object.moveTo(rest.initPosition());
    object.rotation = rest.initR;
    object.setScale(rest.initScale);
}

} // namespace pemberlin
