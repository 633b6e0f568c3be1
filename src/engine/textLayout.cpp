/*
 * Breaks a text into lines greedily and places them. `layOut` cuts one line after another off the
 * front of the text, measures it and stacks it below the last. The horizontal positions wait for a
 * second pass, because a box without a fixed width is as wide as its widest line.
 */
#include "engine/textLayout.h"

#include <algorithm>

namespace pemberlin {
namespace {

/// How many characters of the paragraph go on its first line.
std::size_t firstLineLength(std::string_view paragraph, const TextStyle& style, Graphics& graphics) {
    if (style.width <= 0) {
        return paragraph.size();
    }
    std::size_t length = 0;
    // `length` stays at the end of the last word that fits; searching from `length + 1` steps over
    // the blank found before.
    while (length < paragraph.size()) {
        const std::size_t wordEnd = std::min(paragraph.find(' ', length + 1), paragraph.size());
        // The first word is taken unmeasured, so a paragraph that isn't empty yields at least one
        // character.
        if (length > 0 &&
            graphics.textWidth(style.font, style.size, paragraph.substr(0, wordEnd)) > style.width) {
            break;
        }
        length = wordEnd;
    }
    return length;
}

double shareOfSlack(Align align) {
    switch (align) {
    case Align::left: return 0;
    case Align::centre: return 0.5;
    case Align::right: return 1;
    }
    return 0;
}

} // namespace

Size layOut(TextBlock& block, Graphics& graphics) {
    const TextStyle& style = block.style;
    block.lines.clear();
    block.lineHeight = graphics.lineHeight(style.font, style.size);
    const double spacing = style.lineSpacing > 0 ? style.lineSpacing : block.lineHeight;
    // With a line height of 20 and a spacing of 30 it is -5, so the first line starts at 5.
    const double lift = (block.lineHeight - spacing) / 2; // keeps a line in the middle of its room

    Size used;
    std::string_view rest = block.text;
    while (true) {
        const std::size_t length = firstLineLength(rest.substr(0, rest.find('\n')), style, graphics);
        const std::string_view line = rest.substr(0, length);
        const double width = line.empty() ? 0 : graphics.textWidth(style.font, style.size, line);
        block.lines.push_back({std::string(line), {0, used.height - lift}, width});
        used = {std::max(used.width, width), used.height + spacing};
        // Tested after the line is added: an empty text still gets one empty line, and so does the
        // end of "a\n".
        if (length == rest.size()) {
            break;
        }
        rest.remove_prefix(length + 1); // with the blank or line feed at which the line broke
    }

    const Size box{style.width > 0 ? style.width : used.width, style.height > 0 ? style.height : used.height};
    for (TextBlock::Line& line : block.lines) {
        line.topLeft.x = (box.width - line.width) * shareOfSlack(style.align);
    }
    return box;
}

} // namespace pemberlin
