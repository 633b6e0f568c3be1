// The longer texts of the parents' menu. Each is fitted to its room on the page: the tests say when one has
// outgrown it.
#pragma once

#include <string_view>

namespace pemberlin::menuTexts {

// About

inline constexpr std::string_view letter =
    "Welcome to Pemberlin, a gentle introduction to numbers for ages 1 to 3, where your little one plays "
    "with four core concepts: number recognition, counting, sequence and cardinality.";

// The compiler joins the quoted pieces with nothing between them, so each piece but the last ends
// in its own space. Drop one and two words run together on the page.
inline constexpr std::string_view findTheNumber =
    "FIND THE NUMBER: A friendly first hello to the numbers one to ten, in order. Your child hears a number "
    "and touches it. Once they are old friends, several appear together, and the game is to pick out the one "
    "that was asked for.";

// Tells of an early stage with one numeral and a later one with several. If the game's levels
// change, this has to be changed by hand.
inline constexpr std::string_view peekABoo =
    "PEEK A BOO: Numerals are hiding all over the aquarium! Watch together for one to peek out of its hiding "
    "spot, and touch it before it slips away. Later on, several peek out at once, so it pays to listen "
    "closely and look twice.";

// Prepares parents for pieces without a slot in later puzzles, so that these are not taken for a
// mistake.
inline constexpr std::string_view puzzleFun =
    "PUZZLE FUN: Whoosh! Bubbles blow the numbers out of their slots, and your child drags each one back "
    "home, getting to know its shape on the way. Later puzzles have more pieces, and a few that do not "
    "belong at all.";

// The range of one to ten and the switch from fixed to random order are plain words here. Nothing
// computes them from the game.
inline constexpr std::string_view letsCount =
    "LET'S COUNT: Your child touches each item to count it, and hears every number spoken aloud. When all "
    "are counted, they celebrate with a little animation. The game climbs from one to ten in order, and then "
    "picks numbers from that range at random. Do count along!";

// Says that a group holds more items than are wanted, so leaving some behind is the right answer.
inline constexpr std::string_view pickEmUp =
    "PICK 'EM UP: Time to tidy up! Your child picks just the right number of items out of a group. Knowing "
    "when to stop is the trick, and later groups are larger, with more extra items.";

// This is where cardinality is explained. The letter only lists the word and tallyUp uses it as
// known, so keep the explanation ahead of tallyUp.
inline constexpr std::string_view bubblePop =
    "BUBBLE POP: The last number we count tells how many there are. This big idea is called cardinality. To "
    "practice it, your child listens to the narrator and pops the group that holds just that many items. As "
    "confidence grows, more wrong choices float in beside the right one.";

// The one game title that ends in a question mark and has no colon, so code that split titles off
// at a colon would find none here.
inline constexpr std::string_view whatsMissing =
    "WHAT'S MISSING? Every number has its own place in line, and one has wandered off. Your child learns "
    "number order by dragging it back where it belongs. The puzzles grow harder step by step, until there "
    "are whole rows of three or four numbers to unscramble.";

// Explains why the numerals move about at harder levels: a child who only followed the outline
// would no longer succeed.
inline constexpr std::string_view connectTheDots =
    "CONNECT THE DOTS: Touching the numbers in order draws a picture, line by line, until it springs to "
    "life. As the game gets harder, the numerals change places and more dots show at once, so your child "
    "follows the numeric sequence rather than the shape.";

// Leans on bubblePop for the meaning of cardinality. Touching an item only counts it, and the
// answer is the numeral chosen.
inline constexpr std::string_view tallyUp =
    "TALLY UP: How many are there? In this cardinality game, your child chooses the numeral that matches the "
    "number of items. There is no need to guess, and no hurry: touching the items counts them aloud, one by "
    "one.";

// Introduces the star meter and the toy box, which the next texts take as known. It also names the
// meter's place on the screen, so moving the meter makes this sentence false.
inline constexpr std::string_view earningPrizes =
    "EARNING PRIZES: Each right answer adds a star to the star meter, at the top right of every game. When "
    "the meter is full, a present tumbles down for your child to open, and inside is a new prize for the toy "
    "box.";

// How a toy gets into the box is told in earningPrizes, so this text covers only looking and
// playing.
inline constexpr std::string_view toyBox =
    "TOY BOX: Open the toy box to see all the toys your child has collected, and touch any of them to play "
    "with it.";

// The three rounds for each game are written out as a word. A change in the number of games or
// toys has to be worked out again here.
inline constexpr std::string_view collectingToys =
    "COLLECTING TOYS: To collect them all, finish every game three times, then play a few more of whichever "
    "you love best.";

// Not the star meter: that one fills up for a single prize, while this one climbs a step with each
// prize of its game.
inline constexpr std::string_view progressMeters =
    "PROGRESS METERS: Each prize moves that game's progress meter up a step and makes the game a little "
    "harder. A full meter means your child has reached the hardest level, and that deserves a big cheer from "
    "you!";

// Settings

inline constexpr std::string_view settings =
    "Here you can turn off music, sounds, or both. Turning off promo buttons will ensure you'll never be "
    "asked to leave the app.";

// Support

inline constexpr std::string_view quickFix =
    "If all else fails, delete the app, restart your device and download it again (the toy box will start "
    "afresh).";

/// It ends where the privacy page's address follows.
inline constexpr std::string_view privacyNotice =
    "Pemberlin collects nothing about your child or you: no personal information, and nothing about how you "
    "play.\n"
    "\n"
    "When it starts, the app may ask our server for its promo button and links. As with any web request, the "
    "server sees your internet address. The request names only the app and the files it needs.\n"
    "\n"
    "Your trust matters to us. For more information, you are always welcome to visit our privacy page at";

} // namespace pemberlin::menuTexts
