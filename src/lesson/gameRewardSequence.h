// From the full meter to the opened gift: a fanfare, a drumroll, and the gift that falls from the sky.
#pragma once

#include "lesson/lessonServices.h"
#include "lesson/prizeScreen.h"

#include <optional>

namespace pemberlin {

class RewardSequence {
public:
    static constexpr Millis timeUntilDrop = 4000ms;

    /// Starts at once. `winPrize` is called at the tap on the gift, and `ended` when the prize has been
    /// shown.
    RewardSequence(const LessonServices& services, CharacterController& guide, Character currentChar,
                   std::function<const GiftOption&()> winPrize, Callback ended);

    /// Nothing more happens. What is on the stage stays there until the sequence is destroyed.
    void stop();

private:
    void dropGift();
    void letLargeGiftFall();
    void land();
    void shapeGift();
    void waitForTap();
    void openGift();
    void burstGift();

    const LessonServices& services;
    Speaker& speaker;
    CharacterController& guide;
    Character currentChar;
    std::function<const GiftOption&()> winPrize;
    Callback ended;

    OwnedNode meterGiftIconLarge;
    AnimatedActor gift; ///< from the landing on
    int frame = 0;
    std::optional<PrizeScreen> prizeScreen;
    Scope untilOpened;
    Scope scope;
};

} // namespace pemberlin
