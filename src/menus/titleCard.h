// The title card. Its labels are only pictures: the strip takes a tap anywhere on it as Play.
#pragma once

#include "menus/bobbing.h"

#include <vector>

namespace pemberlin {

class Engine;

class TitleCard {
public:
    enum class Label { play, continuePlaying };

    TitleCard(Engine& engine, const Node& menuGroup, Label label);

    void bob();
    void setVisible(bool isVisible) { titleGroup->alpha = isVisible ? 1 : 0; }

private:
    Node titleGroup;
    std::vector<BobbingPicture> pictures;
};

} // namespace pemberlin
