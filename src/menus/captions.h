// The two lines of text under the centred card.
#pragma once

#include "engine/scope.h"
#include "engine/stage.h"
#include "menus/menuDetails.h"

namespace pemberlin {

class Captions {
public:
    Captions(Engine& engine, const Node& container, const Device& device, const std::string& font);

    /// Null for a card that has none.
    void showFor(const MenuDetail* card);
    void fadeOut();

private:
    Stage& stage;
    Node firstLine;
    Node secondLine;
    Scope scope;
};

} // namespace pemberlin
