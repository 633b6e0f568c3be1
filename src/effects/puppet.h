// A guide's pictures on the stage, and what its face can do at once.
#pragma once

#include "effects/puppetDesigns.h"
#include "engine/stage.h"

#include <array>

namespace pemberlin {

enum class Look { right, straight };

class Puppet {
public:
    Puppet() = default;

    /// With open eyes that look straight ahead.
    Puppet(Stage& stage, const PuppetDesign& design);

    /// False for a part that this animal lacks.
    const Node& operator[](PuppetPart part) const { return parts.at(static_cast<std::size_t>(part)); }

    /// Where the part stood when it was built.
    Point restOf(PuppetPart part) const { return rests.at(static_cast<std::size_t>(part)); }

    void openEyes(bool withUnderLids);
    void closeEyes();
    void look(Look direction);
    Look looks() const { return pupilsLook; }

    /// One step of the breathing, and of the sway of brows, tail and nose.
    void breathe(int frame);

    OwnedNode group;

private:
    void showEyes(bool areOpen, bool withUnderLids);

    std::array<Node, puppetPartCount> parts;
    std::array<Point, puppetPartCount> rests;
    Look pupilsLook = Look::straight;
};

} // namespace pemberlin
