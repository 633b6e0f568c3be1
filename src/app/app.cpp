// Start-up: owns every room of the game for the length of the run, and wires them together.
#include "app/app.h"

#include "app/logo.h"
#include "core/fonts.h"
#include "core/inputGate.h"
#include "core/kavotel.h"
#include "core/myData.h"
#include "core/saveData.h"
#include "core/screenCapture.h"
#include "core/screenMetrics.h"
#include "core/simulatorController.h"
#include "core/speaker.h"
#include "effects/effects.h"
#include "lesson/gameMain.h"
#include "menus/menus.h"
#include "minigames/minigames.h"
#include "parents/parentalGate.h"
#include "parents/parentsMenu.h"
#include "promo/titlePromo.h"
#include "rewards/prizes.h"
#include "rewards/starMeter.h"

namespace pemberlin {
namespace {

/// The logo stands at least this long before the rest of the game is built behind it.
constexpr Millis logoTime = 1100ms;

} // namespace

// Holds the whole game behind App's pointer. C++ constructs members in the order of declaration,
// so speaker can be given saveData and banks, and effects can be given speaker; keep that order.
// Rooms that need fonts, a loaded record or one another wait in optionals until init or finishInit
// fills them.
class App::Run {
public:
    Run(Engine& engine, const Platform& platform, const BuildSettings& version);

    Screens screens;
    InputGate gate;

    /// The promotion kit builds the rest of the game at once where the record lives in the cloud store.
    Millis quietTime() const { return myData.useSaveFiles ? logoTime : 0ms; }

private:
    void setUpDevice();
    void init();
    void finishInit();
    Menus& loadMenu(StarMeter& meter);
    MenuNeighbours menuNeighbours();
    void setUpLessons(StarMeter& meter, const Menus& menuRoom);
    void initParentsMenu();
    // Reads the font at the moment of the call, so loadFonts must have run before; finishInit sees
    // to that before it builds the gate.
    ParentsServices parentsServices() {
        return {engine, gate, screens, speaker, saveData, listOfFonts.kindergarten};
    }

    Engine& engine;
    const Platform platform;
    const BuildSettings version;
    const DeviceFlags myData;
    const ScreenMetrics metrics;
    SaveData saveData;
    SoundBanks banks;
    Speaker speaker;
    Effects effects;
    Signal<FTVKeyEvent> onFTVKey;
    std::optional<ScreenCapture> screenCapture;
    std::optional<Kavotel> kavotel;
    Zephly zephly{engine, platform, version, myData.useSaveFiles};
    TitlePromo titlePromo{engine, platform.system, saveData.savedData};

    // From `init` on.
    std::optional<Logo> logo;
    Node bgSky;   ///< the sky behind every screen
    Node bgWhite; ///< the white cover of every change of screen

    // From `finishInit` on.
    FontList listOfFonts;
    std::optional<ParentalGate> parentalGate;
    std::optional<StarMeter> starMeter;
    RewardState reward;
    std::optional<Menus> menus;
    std::optional<GameMain> gameMain;
    std::optional<ParentsMenu> parentsMenu; ///< during a visit

    // Declared last and so destroyed first, before the rooms that its callbacks reach through
    // `this`.
    Scope scope;
};

App::Run::Run(Engine& engine, const Platform& platform, const BuildSettings& version)
    : engine(engine), platform(platform), version(version), myData(platform.device, version),
      metrics(platform.device, engine.stage.viewport()),
      saveData(platform.storage, myData.useSaveFiles, Console(platform)),
      speaker(engine.audio, engine.random, banks, saveData.savedData), effects(engine, speaker, metrics),
      scope(engine) {
    setUpDevice();
    init();
}

void App::Run::setUpDevice() {
    if (myData.isAppleTV) {
        platform.system.setIdleTimer(false);
    }
    if (platform.device.isSimulator) {
        screenCapture.emplace(engine, platform);
        scope.on(engine.input.keys, renameToControllerButton);
    }
    if (myData.isFireTV) {
        kavotel.emplace(engine, platform.device, onFTVKey);
    }
}

void App::Run::init() {
    // Comes before the logo is built: hadProgress() is false until a record is loaded, and every
    // start would pass for the very first.
    saveData.load();
    logo.emplace(engine, speaker, !saveData.hadProgress());

    bgSky = engine.stage.newImage("Images/UI/selectScreenBG.png", {840, 398}, stageCentre);
    bgSky->toBack();
    bgWhite = engine.stage.newImage("Images/UI/bgWhite.png", {900, 384}, stageCentre);
    bgWhite->alpha = 0;

    banks.loadMainSoundsPart1(engine.audio);
    logo->show();
    // Either way finishInit is the callback and logoTime the time given: the promotion kit gets
    // both when the promotion is on, a plain timer of 1100 ms when it is off.
    if (myData.promoEnabled) {
        zephly.init(
            version.zephlyID, [this] { finishInit(); }, logoTime);
    } else {
        scope.after(logoTime, [this] { finishInit(); });
    }
}

// Builds the rest of the game in an order that its parts depend on. The fonts come before
// parentalGate, which takes one of them; the meter comes before the menus, which take its group;
// and the menus come before the lessons, which take the menus' back button.
void App::Run::finishInit() {
    titlePromo.updatePromo(zephly, metrics);
    listOfFonts = loadFonts(platform.device);
    banks.loadMainSoundsPart2(engine.audio);
    parentalGate.emplace(parentsServices(), myData, onFTVKey);
    saveData.save(); // the progress of all nine games, so that the next start knows one got this far
    StarMeter& meter = starMeter.emplace(engine, metrics, speaker, effects.particles);
    Menus& menuRoom = loadMenu(meter);
    setUpLessons(meter, menuRoom);

    // The menu opens only when the logo is gone: 400 ms of waiting and then the 1100 ms tween of
    // fadeOut, so about 1500 ms from here.
    scope.after(400ms, [this] {
        logo->fadeOut([this] {
            speaker.startMenuMusic();
            menus->openMenu();
        });
    });
}

Menus& App::Run::loadMenu(StarMeter& meter) {
    // The shared meter starts each run empty, and the save below makes that last. The fills of the
    // single games in gameMeterProgress are left alone.
    saveData.savedData.meterProgress = 0;
    mergeGiftOptions(saveData.savedData);
    saveData.save();

    Menus& menuRoom = menus.emplace(Menus::Services{engine, platform.device, version, myData, metrics,
                                                    listOfFonts, onFTVKey, screens, gate, saveData, speaker,
                                                    effects, reward, bgWhite, meter.meterGroup()},
                                    menuNeighbours());
    scope.onTouch(titlePromo.image(), [this](const Touch& touch) { return menus->promoTouched(touch); });
    return menuRoom;
}

// Gives the menus their ways into the other rooms without tying them to those rooms' types. Each
// callback captures only `this` or a copy of such a callback, and looks the room up when it is
// called. That is why this can run while gameMain and menus are still empty, as long as nobody
// calls back before finishInit is done.
MenuNeighbours App::Run::menuNeighbours() {
    const auto openParentalGate = [this](Scene nextScene) {
        parentalGate->openParentalGate([this, nextScene] { menus->goToScene(nextScene); });
    };
    return {
        .loadLessonDetails = [this](const LessonChoice& choice) { gameMain->loadLessonDetails(choice); },
        .leaveLesson = [this] { gameMain->leave(); },
        .openParentalGate = openParentalGate,
        .initParentsMenu = [this] { initParentsMenu(); },
        .slideInPromo = [this] { titlePromo.slideInPromo(); },
        .slideOutPromo = [this] { titlePromo.slideOutPromo(); },
        .raisePromo = [this] { titlePromo.image()->toFront(); },
        .openPromoLink = [this] { titlePromo.openLink(); },
    };
}

// Must follow loadMenu, since the lessons take the back button from the finished menus. The way
// back, from a lesson to the select screen, goes through the two Exits callbacks.
void App::Run::setUpLessons(StarMeter& meter, const Menus& menuRoom) {
    gameMain.emplace(LessonServices{engine, metrics, myData, speaker, gate, saveData, effects, meter, bgSky,
                                    menuRoom.backButton()},
                     bgWhite, reward, newMinigames(),
                     GameMain::Exits{.loadSelectScreen = [this] { menus->loadSelectScreen(); },
                                     .openSelectScreen = [this] { menus->openSelectScreen(); }});
}

void App::Run::initParentsMenu() {
    // Only the menus open the parents' menu, so they are there.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    ParentsMenu::Setup setup{{metrics, myData.promoEnabled}, menus->backButton()->position(), {}};
    if (const auto& settings = zephly.settings()) {
        setup.links = {settings->links.rateThisAppURL, settings->links.privacyPolicy};
    }
    // Runs when the visit ends. reset() destroys the menu that was given this callback, so it has
    // to stay the last statement.
    parentsMenu.emplace(parentsServices(), platform, version, setup, [this] {
        menus->loadSelectScreen();
        menus->openSelectScreen();
        parentsMenu.reset();
    });
}

// The header declares engine before run, so the engine exists when Run is built and outlives it at
// the end.
App::App(const Platform& platform, const BuildSettings& version)
    : engine(platform), run(std::make_unique<Run>(engine, platform, version)) {}

// Defined here and not in the header, because unique_ptr can delete a Run only where the class is
// complete.
App::~App() = default;

ScreenState App::currentState() const {
    return run->screens.currentState;
}

bool App::buttonsActive() const {
    return run->gate.buttonsActive();
}

Millis App::quietTime() const {
    return run->quietTime();
}

} // namespace pemberlin
