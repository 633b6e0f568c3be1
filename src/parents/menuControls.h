// How the controls of the parents' menu answer a finger. Every press saves the record.
#pragma once

#include "parents/menuPage.h"

namespace pemberlin {

class MenuControls {
public:
    explicit MenuControls(const ParentsServices& game) : game(game), scope(game.engine) {}

    /// Acts at the press, whichever page is shown.
    void addButton(const Node& control, Callback action);

    // The pages that are not shown can still be touched through the front page's bar, so switches and links
    // act only while their own page is shown.

    /// Puts an on image and an off image at one spot. Where the setting is unknown, both show.
    void addSwitch(const MenuPage& page, Point at, double scale, std::optional<bool> isOn,
                   std::function<void(bool)> switched);

    /// Puts an invisible box of `width` at the left edge of a scrolling page's column. It acts at the
    /// release, and only for a tap, so that a finger that wants to scroll opens nothing.
    void addLink(const MenuPage& page, double y, double width, Callback open);

    /// Has the view give up the touches that begin on its links.
    void shareTouchesWith(ScrollView& view);

    void stopListening() { scope.cancelAll(); }

private:
    const ParentsServices& game;
    Node selectedButton; ///< the link on which the touch under way began
    Scope scope;
};

} // namespace pemberlin
