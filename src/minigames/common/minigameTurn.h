// What every game's turn is built on: its group, its scopes, and the steps that all games take alike.
#pragma once

#include "lesson/lesson.h"
#include "minigames/common/idleHint.h"
#include "minigames/common/spokenQuestion.h"

namespace pemberlin {

/// Most layout tables count from here: the middle of the play area, right of the guide.
inline constexpr Point playOrigin{halfW + 86, halfH - 20};

/// The stiff spring with which a touched thing answers.
inline constexpr AnimationInfo springy{Animation::springy, Trail::none, 800ms};

/// Where a turn's group stands on one class of screen.
struct GroupPlacement {
    double scale = 1;
    Point at{};
    double yWithoutMeter = at.y;
};

/// Each game asks its question again, when a touch has cut it off before it was heard.
class MinigameTurn : public Turn, protected SpokenQuestion::Asker {
public:
    void callHideGame() override;
    void closeGame() override;

protected:
    enum class EffectsLife { turn, lesson };

    /// Makes the game group and, above it, the effects layer.
    explicit MinigameTurn(Lesson& lesson, EffectsLife effectsLife = EffectsLife::turn);
    ~MinigameTurn() override;

    void placeGameGroup(const ByLayout<GroupPlacement>& placements);

    /// An area that takes touches and shows nothing, such as the strip over the guide that repeats the
    /// prompt.
    Node newTouchArea(const Node& group, Size size, Point at);

    struct BubbleTouchAreas {
        Node bubble;      ///< over the numeral in the thought bubble
        Node promptStrip; ///< over the guide, behind all else in the game group
    };

    /// The touch areas of a game whose guide thinks of a number, in the game group.
    BubbleTouchAreas newBubbleTouchAreas();

    /// The same strip on the stage, behind everything there and the backdrop too, so that whatever is left
    /// over the guide takes its touches first. The caller owns it.
    Node newPromptStripBehindAll();

    /// Runs `action` at each touch that begins on the object while input is on, until the turn is answered.
    /// The touch goes no further (unless `tapsGoOn`), so that one touch acts on one thing at most: the
    /// front-most under the finger that wants it.
    Listener onTap(const Node& target, Callback action);

    /// The same for an object that wants only some touches: where `action` returns false, the touch goes on
    /// to what lies behind.
    Listener onWantedTap(const Node& target, std::function<bool()> action);

    /// Fades in the meter and the back button. Input opens when they are in, on a TV too, where no button
    /// shows.
    void showChromeThenOpenInput();

    /// After `delay` the object appears and swells by `swell` in 100 ms; then it settles in another 100 ms,
    /// and `atTop` runs as it starts to. The object must stand at its rest scale. The handle is that of the
    /// swelling.
    Tween popIn(const Node& object, Millis delay, Callback atTop, double swell = 0.4);

    /// When the object at a place in a list, counted from 0, pops in.
    static constexpr Millis popInDelay(std::size_t place) { return 200ms + 100ms * place; }

    /// Cuts off the prompt, the spoken numbers and the effects, so that the answer to a touch is heard alone.
    void hush();

    /// The turn is answered: `isEndGame` is set, nothing takes taps any more, and nothing more is asked.
    void endGame();

    /// An item's own two reward sounds.
    void playRewardSounds(std::string_view sound, std::string_view soundTwo);
    void playRandomRewardSound();

    /// Bubbles burst with their sound from a point of the stage, where something is found or falls into
    /// place.
    void burstBubbles(Point at);

    /// The guide blinks, is surprised or wiggles, at even odds.
    void reactAtRandom();

    Lesson& lesson;
    Engine& engine;
    Stage& stage;
    Random& random;
    Speaker& speaker;
    InputGate& gate;
    Effects& effects;
    CharacterController& guide;
    const LayoutClass layout;

    /// Holds the turn's scene. It fades at the close, and goes with the turn.
    const OwnedNode gameGroup;

    IdleHint idleHint;
    bool isEndGame = false;

    /// Set where the child carries things: the backdrop behind everything takes the drags, so a tap on a
    /// thing goes on to it too.
    bool tapsGoOn = false;

    Scope turn;    ///< all that the close cancels
    Scope taps;    ///< the touch listeners, which the answer ends too
    Scope lasting; ///< what runs on through the close, until the turn is destroyed

    SpokenQuestion question;

private:
    EffectsLife effectsLife;
};

} // namespace pemberlin
