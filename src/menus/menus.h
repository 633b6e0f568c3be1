// The home screen and the buttons round it, as the other rooms see them.
#pragma once

#include "engine/input.h"
#include "rewards/handover.h"

#include <functional>
#include <memory>

namespace pemberlin {

class Engine;
class InputGate;
class SaveData;
class SelectScreen;
class Speaker;
struct BuildSettings;
struct DeviceFlags;
struct Effects;
struct FontList;
struct FTVKeyEvent;
struct ScreenMetrics;
struct Screens;

/// What lies behind the parental gate.
enum class Scene { promo, parentsMenu };

/// What the menus ask of the rooms beside them.
struct MenuNeighbours {
    /// The white cover is fully up, and the strip and its guides are gone.
    std::function<void(const LessonChoice&)> loadLessonDetails;

    /// The back button or key in a lesson. Input is off, and `giftRewardedEnd` cleared.
    Callback leaveLesson;

    /// The gate is to call `Menus::goToScene(nextScene)` when it is passed.
    std::function<void(Scene nextScene)> openParentalGate;
    Callback initParentsMenu;

    Callback slideInPromo;
    Callback slideOutPromo;
    Callback raisePromo;
    Callback openPromoLink;
};

class Menus {
public:
    /// All of it must outlive the menus.
    struct Services {
        Engine& engine;
        const Device& device;
        const BuildSettings& version;
        const DeviceFlags& myData;
        const ScreenMetrics& metrics;
        const FontList& listOfFonts;
        Signal<FTVKeyEvent>& onFTVKey;
        Screens& screens;
        InputGate& gate;
        SaveData& saveData;
        Speaker& speaker;
        Effects& effects;
        RewardState& reward;
        Node bgWhite;
        Node meterGroup;
    };

    /// Builds the buttons hidden and the strip off the screen.
    Menus(const Services& services, MenuNeighbours neighbours);
    ~Menus();
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    /// The first showing, at the end of start-up.
    void openMenu() { openSelectScreen(); }

    /// Throws the strip away, and builds it anew off the screen from the parents' switches and the progress.
    SelectScreen& loadSelectScreen();

    /// Shows the strip built last: in the state `game` from under the white cover, with what follows a prize;
    /// in any other by sliding in its title card. It turns input on when the time has come.
    void openSelectScreen();

    /// For the parental gate, once it is passed.
    void goToScene(Scene scene);

    /// The touch listener of the promotion's image. Return its result from the listener.
    bool promoTouched(const Touch& touch);

    /// The in-game back button, which the lessons fade in and out.
    const Node& backButton() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace pemberlin
