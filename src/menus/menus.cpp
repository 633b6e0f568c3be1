// What the menus keep for the whole run, and the changes of screen that build the strip and throw it away.
#include "menus/menus.h"

#include "core/inputGate.h"
#include "core/saveData.h"
#include "core/screenState.h"
#include "effects/effects.h"
#include "menus/chrome.h"
#include "menus/lessonOrder.h"
#include "menus/menu.h"
#include "menus/selectScreen.h"

namespace pemberlin {

// Members are built in the order of declaration and destroyed in reverse. The dispatcher refers to
// the neighbours, the chrome and the strip, so it stands after them; the strip refers to the
// chrome and the order, and is gone before either.
struct Menus::Parts {
    Parts(const Services& given, MenuNeighbours givenNeighbours)
        : services(given), neighbours(std::move(givenNeighbours)), chrome(services.engine, services.metrics),
          order(services.saveData.savedData), dispatcher(services, neighbours, chrome, selectScreen),
          scope(services.engine) {}

    void unload() {
        selectScreen.reset();
        services.effects.layer.removeParticles();
    }

    const Services services;
    const MenuNeighbours neighbours;
    Chrome chrome;
    LessonOrder order;
    std::optional<Game> level; ///< of the latest lesson
    std::optional<SelectScreen> selectScreen;
    ButtonDispatcher dispatcher;
    Scope scope;
};

Menus::Menus(const Services& services, MenuNeighbours neighbours)
    : parts(std::make_unique<Parts>(services, std::move(neighbours))) {
    loadSelectScreen();
}

Menus::~Menus() = default;

SelectScreen& Menus::loadSelectScreen() {
    const Services& services = parts->services;
    if (parts->level && services.reward.giftRewardedEnd) {
        // A prize without a recorded earlier progress has no bar to raise, and openAfterLesson
        // then goes straight to the toy box.
        services.reward.isNotShowingProgressFill = !services.reward.progressBeforePrize;
    }
    const auto titleLabel = parts->level ? TitleCard::Label::continuePlaying : TitleCard::Label::play;
    // emplace destroys a strip that is still there before it builds the new one, so pointers into
    // the old one end here.
    return parts->selectScreen.emplace(services, parts->neighbours, parts->chrome, parts->order, titleLabel,
                                       [this](LessonChoice lesson) {
                                           // unload() destroys the launch that set this call
                                           // going. The lesson came by value and the launch's
                                           // timer runs a copy of the function, so the last line
                                           // can still use both.
                                           parts->level = lesson.level;
                                           parts->unload();
                                           parts->neighbours.loadLessonDetails(lesson);
                                       });
}

void Menus::openSelectScreen() {
    Parts& menu = *parts;
    SelectScreen& screen = menu.selectScreen ? *menu.selectScreen : loadSelectScreen();
    // `level` stays set after the first lesson, so the state must tell a return from a lesson from
    // any other opening.
    if (menu.level && menu.services.screens.currentState == ScreenState::game) {
        menu.services.meterGroup->alpha = 0;
        screen.openAfterLesson(*menu.level);
    } else {
        screen.openOnTitle();
    }
}

void Menus::goToScene(Scene scene) {
    const Services& services = parts->services;
    if (scene == Scene::promo) {
        services.screens.currentState = ScreenState::title;
        services.gate.makeButtonsActive();
        parts->neighbours.openPromoLink();
    } else if (std::optional<SelectScreen>& screen = parts->selectScreen) {
        services.gate.makeButtonsInactive();
        screen->leave();
        // The strip's own scope dies with it in unload(), so the menus' scope carries the
        // sequence. At 300 of its 700 ms the strip's slide has covered about 95% of the way.
        parts->scope.sequence()
            .after(300ms, [this] { parts->unload(); })
            .after(400ms, parts->neighbours.initParentsMenu);
    }
}

bool Menus::promoTouched(const Touch& touch) {
    return parts->dispatcher.buttonTouched(ButtonDispatcher::Button::promo, touch);
}

const Node& Menus::backButton() const {
    return parts->chrome.backButton.image;
}

} // namespace pemberlin
