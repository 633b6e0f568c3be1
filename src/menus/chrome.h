// The buttons round the strip and the lessons. They are built hidden, and last for the run.
#pragma once

#include "core/screenMetrics.h"
#include "engine/scope.h"

namespace pemberlin {

/// It takes touches only while it can be seen.
class ChromeButton {
public:
    ChromeButton(Engine& engine, std::string_view path, Size size, Point at);

    /// Takes 700 ms, and ends the button's earlier fade.
    Tween fade(bool isShown);
    Tween fadeIn() { return fade(true); }
    Tween fadeOut() { return fade(false); }

    const OwnedNode image;

private:
    Tween trans;
    Scope scope;
};

class Chrome {
public:
    Chrome(Engine& engine, const ScreenMetrics& metrics);

    /// In from the top edge, or out over it.
    void slideForParentsButton(bool isShown);

    /// One frame of the continue button's pulse.
    void pulseNextButton();

    void toFront() const;

    ChromeButton menuHomeButton;
    ChromeButton gameReplayButtonMenu; ///< the X that puts an enlarged toy back
    ChromeButton gameNextButton;       ///< continue
    ChromeButton backButton;           ///< leaves a lesson
    ChromeButton forParentsButton;

private:
    double forParentsButtonY;
    int nextButtonFrame = 70;
};

} // namespace pemberlin
