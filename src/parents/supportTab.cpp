// The Support tab: a quick fix, the support address and the privacy notice.
#include "parents/menuTabs.h"
#include "parents/menuTexts.h"

namespace pemberlin {
namespace {

constexpr double margin = MenuPage::margin;
constexpr Size shortBox{MenuPage::columnWidth, 80};
constexpr Size tallBox{MenuPage::columnWidth, 380};

/// An address in light blue, and the piece of the sentence that follows it after a gap. Gives the address's
/// width.
double addAddress(const MenuPage& page, std::string_view address, Point at, double gap,
                  std::string_view after) {
    const Node text = page.addText(address, tallBox, at);
    text->tint = Colour::from255(150, 238, 255);
    const double width = text->textBlock()->lines.front().width;
    page.addText(after, tallBox, at + Point{width + gap, 0});
    return width;
}

} // namespace

void setupSupportTab(MenuPage& page, MenuControls& controls, SupportLink contact, SupportLink privacy) {
    controls.shareTouchesWith(page.makeScrolling(330));

    page.addHeading("Quick Fix", 35);
    page.addText(menuTexts::quickFix, shortBox, {margin, 90});

    page.addHeading("Contact Us", 114);
    page.addText("Email us at", shortBox, {margin, 169});
    const double contactWidth = addAddress(page, contact.address, {margin + 82, 319}, 11, "for");
    page.addText("technical support or with suggestions to make our apps better.", tallBox, {margin, 337});
    controls.addLink(page, 134, contactWidth, std::move(contact.open));

    page.addHeading("Privacy Policy", 210);
    page.addText(menuTexts::privacyNotice, tallBox, {margin, 415});
    const double privacyWidth = addAddress(page, privacy.address, {margin, 599}, 0, ".");
    controls.addLink(page, 419, privacyWidth, std::move(privacy.open));
}

} // namespace pemberlin
