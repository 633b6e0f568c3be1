// The channel plan. Each role of sound has its own channel, so a new sound cuts off only the one before it in
// the same role.
#pragma once

namespace pemberlin {

struct AudioChannel {
    int c; ///< the channel's number
    int l; ///< how often its sound repeats; -1: until it is stopped
};

struct AudioChannelPlan {
    AudioChannel mMenu{1, -1};  ///< the menu music as heard on the strip
    AudioChannel mMenu2{2, -1}; ///< the same, in step with it, as heard in the toy box
    AudioChannel mGame1{3, -1}; ///< the lesson's music
    AudioChannel mGame2{4, -1}; ///< silent, but faded and stopped along with `mGame1`
    AudioChannel mGame3{5, -1};
    AudioChannel click{6, 0};
    AudioChannel gameButton1{10, 0}; ///< three in rotation: numbers and other short words
    AudioChannel gameButton2{11, 0};
    AudioChannel gameButton3{12, 0};
    AudioChannel gameSoundFX1{13, 0}; ///< three in rotation: pops, item names, short effects
    AudioChannel gameSoundFX2{14, 0};
    AudioChannel gameSoundFX3{15, 0};
    AudioChannel gameInstructions1{16, 0}; ///< the three pieces of a spoken prompt
    AudioChannel gameInstructions2{17, 0};
    AudioChannel gameInstructions3{18, 0};
    AudioChannel gameGoodJob{19, 0};
    AudioChannel gameApplause{20, 0};
    AudioChannel gameReward{21, 0};
    AudioChannel gameReward2{22, 0};
    AudioChannel gameDrumroll{23, -1};
    AudioChannel gameDrumFinish{24, 0};
    AudioChannel gameChar1{25, 0};
    AudioChannel gameChar2{26, 0};  ///< a happy guide
    AudioChannel gameExtra1{27, 0}; ///< What's Missing's answer to a touch on its row
    AudioChannel gameExtra2{28, 0}; ///< the prize's fanfare
};

inline constexpr AudioChannelPlan sAudio{};

} // namespace pemberlin
