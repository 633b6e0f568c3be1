/*
 * Turns an actor's trail into particle bursts, one step at a time. Trails::emit makes a
 * short-lived Recipes from the actor's place, scale and speed; follow picks the recipe, which
 * hands its Bursts to Particles, or none. The recipes draw from one Random, so adding, dropping or
 * reordering a draw shifts the draws after it. The only state carried from step to step here is
 * lickPoint, which Trails owns and resetLickPoint sets.
 */
#include "effects/trails.h"

#include "core/screenMetrics.h"

#include <cmath>

namespace pemberlin {
namespace {

namespace image {
constexpr std::string_view balloonPart = "Images/Particles/balloonPart.png";
constexpr std::string_view banana = "Images/Particles/banana.png";
constexpr std::string_view bird = "Images/Particles/elephantBirdRight.png";
constexpr std::string_view cloud = "Images/Particles/bgCloud.png";
constexpr std::string_view confetti = "Images/Particles/confettiParticle.png";
constexpr std::string_view drop = "Images/Particles/bubble.png";
constexpr std::string_view egg = "Images/Particles/egg.png";
constexpr std::string_view food = "Images/Particles/foodMorsel.png";
constexpr std::string_view haze = "Images/Particles/whiteTransparentParticle.png";
constexpr std::string_view heart = "Images/Particles/heart.png";
constexpr std::string_view leaf = "Images/Particles/leaf.png";
constexpr std::string_view monkey = "Images/Particles/elephantMonkeyMid.png";
constexpr std::string_view note = "Images/Particles/note.png";
constexpr std::string_view popBubble = "Images/Particles/popBubble.png";
constexpr std::string_view puff = "Images/Particles/puff.png";
constexpr std::string_view sand = "Images/Particles/sandMorsel.png";
constexpr std::string_view snowflake = "Images/Particles/snowParticle.png";
constexpr std::string_view star = "Images/Particles/star.png";
constexpr std::string_view white = "Images/Particles/whiteParticle.png";
} // namespace image

using Kind = ParticleKind;

constexpr SpeedRange calm{-1, 1};

// Moves both ends outward: {-6, -3} widened by 5 becomes {-11, 2}, so some particles may then
// drift the actor's way.
constexpr SpeedRange widened(SpeedRange range, double by) {
    return {range.least - by, range.greatest + by};
}

// Only the sign of the speed counts: 2 and 20 both give -6 to -3. A still actor has no side to
// trail to, so it gets the calm range around zero.
constexpr SpeedRange driftBehind(double xSpeed) {
    if (xSpeed == 0) {
        return calm;
    }
    return xSpeed > 0 ? SpeedRange{-6, -3} : SpeedRange{3, 6};
}

/// The recipes of all trails, for one actor in one step. A burst reads: kind, picture, size, count, place, x
/// speeds, y speeds. Draws stand inside braces, which fixes their order on every compiler.
class Recipes {
public:
    Recipes(Particles& particles, Random& random, const Trails::Source& source, Point& lickPoint)
        : particles(particles), random(random), lickPoint(lickPoint), at(source.at), s(source.scale),
          behind(driftBehind(source.xSpeed)) {}

    void follow(Trail trail);

private:
    void shed(const Burst& burst) { particles.newEmitter(burst); }

    // The caller builds the burst before the chance is drawn, so the burst's own draws are used up
    // even in a step that sheds nothing. A chance of 0.1 sheds in about one step in ten.
    void sometimes(double chance, const Burst& burst) {
        if (random.real() < chance) {
            shed(burst);
        }
    }

    double rnd(int least, int greatest) { return random.between(least, greatest); }
    Size scaled(double width, double height) const { return {width * s, height * s}; }
    Size square(double side) const { return scaled(side, side); }
    Size uneven(int least, int greatest) { return {rnd(least, greatest) * s, rnd(least, greatest) * s}; }
    Size droplet(double width) const { return scaled(width, width + 4); }
    // These offsets ignore the actor's scale, unlike those of underneath: at scale 2, near(20, 10)
    // still reaches 20 across, but underneath(20) reaches 40.
    Point near(int across, int down) { return {at.x + rnd(-across, across), at.y + rnd(-down, down)}; }
    Point underneath(int across) { return {at.x + rnd(-across, across) * s, at.y}; }

    void stream(Kind kind, std::string_view picture, Size size) {
        shed({kind, picture, size, 1, at, behind, calm});
    }

    void splash(std::string_view picture, Size size, int count = 1, SpeedRange xSpeed = {-7, 7}) {
        shed({Kind::splash, picture, size, count, near(30, 0), xSpeed, {-10, -1}});
    }

    void rocketSmoke();
    void fireSmoke();
    void horseDust();
    void helicopterDust();
    void largeGiftDust();
    void bigSplash();
    void teethBrush();
    void lick();
    void sandSplash();
    void balloonPop();
    void kiteClouds();
    void snow();
    void eggs();

    Particles& particles;
    Random& random;
    Point& lickPoint;
    Point at;
    double s;
    SpeedRange behind;
};

// clang-format off
void Recipes::follow(Trail trail) {
    using namespace image;
    // There is no default: a Trail without a case sheds nothing, and compilers can warn about it.
    switch (trail) {
    case Trail::none: return;
    case Trail::smoke: return stream(Kind::fade, puff, square(50));
    case Trail::pepperSmoke: return shed({Kind::pepperSmoke, puff, square(80), 1, at, {-3, 3}, {-3, 3}});
    case Trail::rocketSmoke: return rocketSmoke();
    case Trail::fireSmoke: return fireSmoke();

    case Trail::dust: return stream(Kind::dust, haze, uneven(18, 28));
    case Trail::dropDust:
        return shed({Kind::starMagic, haze, {rnd(18, 28) * s, rnd(18, 28)}, 1, near(55, 55), behind, calm});
    case Trail::horseDust: return horseDust();
    case Trail::helicopterdust: return helicopterDust();
    case Trail::smallGiftDust: return shed({Kind::dust, haze, uneven(8, 10), 1, underneath(20), behind, calm});
    case Trail::largeGiftDust: return largeGiftDust();
    case Trail::gallopDust: return shed({Kind::dust, haze, uneven(18, 28), 1, underneath(75), behind, calm});

    case Trail::bubbles: return stream(Kind::bubbles, popBubble, square(50));
    case Trail::bubbler: return shed({Kind::bubbles, drop, square(rnd(15, 40)), 1, at, behind, {-3, 3}});
    case Trail::splash: return splash(drop, scaled(9, 16));
    case Trail::rightsplash: return splash(drop, scaled(9, 16), 1, {2, 7});
    case Trail::bigSplash: return bigSplash();
    // Both drops share one size and one starting point, as a Burst holds one of each; their speeds
    // are drawn apart.
    case Trail::juice:
        return shed({Kind::splash, drop, droplet(rnd(6, 20)), 2, near(80, 40), {-9, 9}, {-15, -1}});
    case Trail::teethBrush: return teethBrush();
    // Both trails use one recipe and differ in the start point that resetLickPoint gives them.
    case Trail::lick:
    case Trail::lickgame: return lick();
    case Trail::foodSplash: return splash(food, scaled(9, 16));
    case Trail::sandSplash: return sandSplash();
    case Trail::balloonPop: return balloonPop();

    case Trail::stars: return stream(Kind::fade, star, square(33));
    case Trail::starMagic: return shed({Kind::starMagic, star, uneven(18, 28), 1, near(55, 55), behind, calm});
    case Trail::hearts: return stream(Kind::fade, heart, square(25));
    case Trail::heartsFloat:
        return shed({Kind::flutter, heart, square(rnd(5, 35)), 1, at + Point{4, -30}, {-2, 4}, {-6, 0}});
    case Trail::notes:
        return sometimes(0.1, {Kind::notes, note, square(35), 1, at, {-3, 3}, {-3, 3}, Colour::from255(30, 30, 30)});

    case Trail::kiteClouds: return kiteClouds();
    case Trail::snow: return snow();
    case Trail::leaves: return sometimes(0.1, {Kind::flutter, leaf, scaled(25, 13), 1, at, {-4, 4}, {-3, 1}});
    case Trail::eggs: return eggs();
    case Trail::bananaTrail: return stream(Kind::fade, banana, square(20));
    case Trail::birds: return sometimes(0.1, {Kind::spray, bird, scaled(101, 62), 1, at, {-16, 16}, {-4, 4}});
    case Trail::monkeys: return sometimes(0.05, {Kind::bounce, monkey, scaled(89, 71), 1, at, {-8, 8}, {-2, 6}});
    }
}
// clang-format on

void Recipes::rocketSmoke() {
    shed({Kind::rocketSmoke, image::puff, square(50), 2, at, behind, calm});
    shed({Kind::fireworks, image::star, square(16), 1, at, widened(behind, 0.59), calm});
}

void Recipes::fireSmoke() {
    const Point from = at + Point{rnd(-20, 20), rnd(-20, 0)};
    shed({Kind::trainSmoke, image::haze, uneven(20, 40), 6, from, behind, calm,
          Colour::from255(233, 233, 233)});
}

void Recipes::horseDust() {
    const double side = rnd(10, 35);
    shed({Kind::dust, image::haze, {side, side}, 3, near(60, 4), behind, calm});
}

void Recipes::helicopterDust() {
    const Point from{std::round(at.x) + rnd(-70, 70), at.y};
    // Widening by 5 gives a still actor -6 to 6, and one that moves right -11 to 2.
    shed({Kind::helicopterdust, image::haze, uneven(18, 32), 2, from, widened(behind, 5), calm});
}

void Recipes::largeGiftDust() {
    struct Cloud {
        double side;
        double spread;
        double rise;
    };
    // This height is fixed on the stage, so the dust starts on one line wherever the actor is;
    // only x follows the actor.
    constexpr double floor = halfH + 120;
    // From first to last the clouds get smaller, spread wider and may rise faster. For a still
    // actor the first has x speeds of -7 to 7, the last -15 to 15. Each draws its own x.
    for (const auto [side, spread, rise] : {Cloud{50, 6, 1}, {45, 8, 2}, {40, 12, 3}, {35, 14, 4}}) {
        const Point from{underneath(100).x, floor};
        shed({Kind::giftDust, image::haze, {side, side}, 1, from, widened(behind, spread), {-rise, 0.25}});
    }
}

void Recipes::bigSplash() {
    const Point from = at + Point{rnd(-65, 60), rnd(-50, 50)};
    shed({Kind::splash, image::drop, scaled(18, 32), 1, from, {-10, 10}, {-16, -1}});
}

void Recipes::teethBrush() {
    splash(image::drop, scaled(9, 16));
    shed({Kind::teethBrush, image::drop, square(rnd(15, 40)), 1, near(20, 10), {-0.5, 0.5}, {-0.5, 0.5}});
}

void Recipes::lick() {
    constexpr Colour pink = Colour::from255(255, 224, 225);
    // lickPoint refers to the member of Trails, so the climb outlasts this Recipes. It moves
    // before the drop is shed: after a reset to halfH - 20 the first drop starts at halfH - 23,
    // the tenth at halfH - 50.
    lickPoint = lickPoint + Point{1.25, -3};
    // The sideways scatter goes into a separate point, so it does not build up in lickPoint.
    const Point from{lickPoint.x + rnd(-10, 10), lickPoint.y};
    shed({Kind::lick, image::white, droplet(rnd(4, 12)), 1, from, {-5, 5}, {-11, -1}, pink});
}

void Recipes::sandSplash() {
    // Both bursts use this one side, but each call of splash draws its own place.
    const double side = rnd(4, 22);
    splash(image::confetti, square(side), 2);
    splash(image::sand, {side * s, side + 3 * s});
}

void Recipes::balloonPop() {
    const double side = rnd(10, 50);
    const auto shred = [this](Kind kind, std::string_view picture, Size size, int count) {
        shed({kind, picture, size, count, {at.x + rnd(-30, 30), at.y - 10}, {-9, 9}, {-15, -1}});
    };
    shred(Kind::fireworks, image::confetti, square(side), 2);
    shred(Kind::giftBits, image::balloonPart, scaled(1.25 * side, 1.16 * side), 1);
}

void Recipes::kiteClouds() {
    // Gives about 0.46 to 0.92, so a cloud is some 83 to 165 wide, with width and height always in
    // proportion.
    const double scale = rnd(1, 2) / 2.18;
    // Starts left of x = 0 whatever the actor's place; the positive x speeds point to the right.
    const Point from{rnd(-200, -90), rnd(-210, 400)};
    sometimes(0.14, {Kind::kiteClouds, image::cloud, {180 * scale, 108 * scale}, 1, from, {1, 4}, {1, 5}});
}

void Recipes::snow() {
    // The actor's place plays no part: flakes start above y = 0, up to 384 to either side of the
    // middle, with downward speeds.
    const Point from{halfW + rnd(-384, 384), rnd(-20, -4)};
    shed({Kind::snow, image::snowflake, square(rnd(4, 17)), 1, from, {-2, 0}, {1, 6}});
}

void Recipes::eggs() {
    // roll lies between -1 and 1, and moving it one further from zero keeps the second speed at
    // least 1 in size: 0.4 gives 1.4, and -0.4 gives -1.4.
    const double roll = 2 * random.real() - 1;
    const SpeedRange xSpeed{behind.least, roll < 0 ? roll - 1 : roll + 1};
    // The empty Colour only fills its place, so that the last value reaches distanceToGround: a
    // floor 10 units below the actor at scale 1.
    sometimes(0.09, {Kind::objectBounce, image::egg, scaled(22, 30), 1, at, xSpeed, calm, Colour{}, 10 * s});
}

} // namespace

// Needed before a lick trail begins; otherwise its drops go on climbing from where the last ones
// ended.
void Trails::resetLickPoint(Trail trail) {
    lickPoint = {trail == Trail::lickgame ? halfW + 75 : halfW, halfH - 20};
}

void Trails::emit(Trail trail, const Source& source) {
    Recipes(particles, random, source, lickPoint).follow(trail);
}

} // namespace pemberlin
