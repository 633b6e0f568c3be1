/*
 * Keeps two lines of text in a container and sets, hides or fades them together. The constructor
 * ends with a null card, so both lines start empty and invisible.
 */
#include "menus/captions.h"

#include "core/screenMetrics.h"
#include "engine/engine.h"

namespace pemberlin {

Captions::Captions(Engine& engine, const Node& container, const Device& device, const std::string& font)
    : stage(engine.stage), scope(engine) {
    // On Android the first line sits 75 higher and the second 47 higher, which widens the gap
    // between them from 37 to 65.
    const bool isAndroid = device.platformName == "Android";
    firstLine = stage.newText(container, "", {font, 33}, {halfW, halfH + (isAndroid ? 43 : 118)});
    secondLine = stage.newText(container, "", {font, 20}, {halfW, halfH + (isAndroid ? 108 : 155)});
    showFor(nullptr);
}

void Captions::showFor(const MenuDetail* card) {
    const auto show = [this](const Node& line, std::string_view text) {
        stage.setText(line, text);
        line->alpha = text.empty() ? 0 : 1;
    };
    show(firstLine, card ? card->text1 : "");
    show(secondLine, card ? card->text2 : "");
}

void Captions::fadeOut() {
    for (const Node& line : {firstLine, secondLine}) {
        scope.tween(line, 700ms, Ease::outExpo).alpha(0);
    }
}

} // namespace pemberlin
