/*
 * Builds a guide from its design and poses its face. Pictures and rest positions are stored by
 * part, and a part that the design lacks stays an empty node. The parts must be in place before
 * the eyes and the look are set.
 */
#include "effects/puppet.h"

#include <cmath>

namespace pemberlin {

using enum PuppetPart;

Puppet::Puppet(Stage& stage, const PuppetDesign& design) : group(stage.newGroup()) {
    for (const auto& [part, image, size, at] : design.pictures) {
        parts.at(static_cast<std::size_t>(part)) = stage.newImage(group, image, size, at);
        rests.at(static_cast<std::size_t>(part)) = at;
    }
    group->anchorChildren = true;
    group->setAnchor(0.5, 1);
    openEyes(!design.underLidsShowSurprise);
    look(Look::straight);
}

void Puppet::openEyes(bool withUnderLids) {
    showEyes(true, withUnderLids);
}

void Puppet::closeEyes() {
    showEyes(false, false);
}

void Puppet::showEyes(bool areOpen, bool withUnderLids) {
    const Puppet& face = *this;
    face[eyes]->alpha = face[pupils]->alpha = areOpen ? 1 : 0;
    face[blink]->alpha = areOpen ? 0 : 1;
    face[underLids]->alpha = withUnderLids ? 1 : 0;
}

// Measured from the rest position, not the present one, so repeated calls do not add up.
void Puppet::look(Look direction) {
    pupilsLook = direction;
    (*this)[pupils]->x = restOf(pupils).x - (direction == Look::straight ? 14 : 0);
}

// Adds to the present values instead of setting them. The changes cancel over a cycle of about 188
// frames, provided that frame rises by one a call.
void Puppet::breathe(int frame) {
    const Puppet& figure = *this;
    const double breath = std::sin(frame / 30.0);
    group->xScale += 0.0001 * breath;
    group->yScale += 0.0001 * breath;
    figure[leftBrow]->y -= 0.015 * breath;
    figure[rightBrow]->y -= 0.015 * breath;
    // The test covers the nose as well, so a design with a tail needs a nose too.
    if (figure[tail]) {
        figure[tail]->rotation += 0.02 * std::sin(frame / 60.0);
        figure[tail]->y -= 0.012 * breath;
        figure[nose]->y -= 0.012 * breath;
    }
}

} // namespace pemberlin
