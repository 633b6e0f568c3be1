// The run-long things with which a lesson and its game are played.
#pragma once

#include "core/inputGate.h"
#include "core/myData.h"
#include "core/saveData.h"
#include "core/speaker.h"
#include "effects/effects.h"
#include "rewards/starMeter.h"

namespace pemberlin {

struct LessonServices {
    Engine& engine;
    const ScreenMetrics& metrics;
    const DeviceFlags& myData;
    Speaker& speaker;
    InputGate& gate;
    SaveData& saveData;
    Effects& effects;
    StarMeter& meter;
    Node bgSky;
    Node backButton;
};

} // namespace pemberlin
