// An animal guide: a puppet of layered pictures that slides in, breathes, blinks and shows moods.
#pragma once

#include "core/games.h"
#include "effects/puppet.h"
#include "effects/thoughtBubble.h"
#include "engine/random.h"

#include <optional>

namespace pemberlin {

class Speaker;

enum class Mood {
    normal,
    happy,     ///< hops or rocks, with closed eyes
    wiggle,    ///< the same, but always hops
    surprised, ///< leans back and looks right
};

/// Where a guide stands: in a lesson, or on the card strip, where it stands further left, so that neither a
/// wave nor a hop reaches the bars on the tiles beside it.
enum class Stance { lesson, strip };

/// There is one for each animal, shared by the menus and the lessons. Without a puppet it does nothing.
class CharacterController {
public:
    CharacterController(Engine& engine, Speaker& speaker, const ScreenMetrics& metrics,
                        ThoughtBubble& thoughtBubble, Character character);

    /// Builds the puppet on top of the stage, waiting below the screen, in place of any earlier one. The
    /// thought bubble is raised above it.
    void setupGameCharacter();

    /// Slides it in, in 800 ms, unless it counts as shown: which it does until it is hidden, even when it was
    /// removed and set up again meanwhile.
    void showGameCharacter(Stance stance = Stance::lesson);

    /// Stops all it does and drops it below the screen.
    void hideGameCharacter();

    /// Destroys the puppet, and the thought bubble with it.
    void removeGameCharacter();

    /// Raises the puppet, then the thought bubble.
    void gameCharToFront();

    /// Any mood but `normal` passes 900 ms after it was last asked for.
    void changeGameCharFace(Mood mood);

    /// The eyes reopen looking the given way, or else either way. A guide that is asked to look the way it
    /// looks already does not blink.
    void blinkGameCharEyes(std::optional<Look> look = {});

    /// For restacking; false without a puppet.
    const Node& group() const { return puppet.group; }

private:
    enum class HopStyle { hop, rock };

    void startLiving();
    void beNormal();
    void beHappy(bool mayRock);
    void beSurprised();
    void endMood();
    void stopJumping();
    void openEyes();
    Tween liftBrow(PuppetPart brow, double lift);
    void openGameCharEyes();
    void animateGameCharacter();
    void jump();

    Random& random;
    Stage& stage;
    Speaker& speaker;
    ThoughtBubble& thoughtBubble;
    const PuppetDesign& design;
    const PuppetLayout& layout;
    double waitingY;
    double stripStep;
    Point normal; ///< of the stance it was last shown in

    Puppet puppet;
    bool isShown = false;
    Mood state = Mood::normal;
    std::optional<Look> lookInDirection;
    int frame = 0;

    HopStyle hopStyle = HopStyle::hop;
    bool jumping = false;
    bool isTakingOff = false;
    int hops = 0;
    double ySpeed = 0;

    Timer reopenTimer;
    Timer nextBlinkTimer;
    Timer happyTimer;
    Timer leanTimer;
    Tween poseTween;
    Scope scope;
};

} // namespace pemberlin
