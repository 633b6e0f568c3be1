// Which screen is shown.
#pragma once

#include <string_view>

namespace pemberlin {

enum class ScreenState { title, select, toyBox, game, parentalGate, parentsMenu };

constexpr std::string_view nameOf(ScreenState state) {
    switch (state) {
    case ScreenState::title: return "title";
    case ScreenState::select: return "select";
    case ScreenState::toyBox: return "toyBox";
    case ScreenState::game: return "game";
    case ScreenState::parentalGate: return "parentalGate";
    case ScreenState::parentsMenu: return "parentsMenu";
    }
    return "";
}

struct Screens {
    ScreenState currentState = ScreenState::title;
    ScreenState prevState = ScreenState::title; ///< where leaving the parental gate leads back to

    /// Goes to a screen and remembers the one that is left.
    void enter(ScreenState state) {
        prevState = currentState;
        currentState = state;
    }
};

} // namespace pemberlin
