// What the parental gate and the parents' menu both need of the running game.
#pragma once

#include "core/inputGate.h"
#include "core/saveData.h"
#include "core/screenState.h"
#include "core/speaker.h"
#include "engine/engine.h"

#include <string>

namespace pemberlin {

struct ParentsServices {
    Engine& engine;
    InputGate& gate;
    Screens& screens;
    Speaker& speaker;
    SaveData& saveData;
    std::string font; ///< of every text
};

} // namespace pemberlin
