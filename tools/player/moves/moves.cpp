/*
 * Ties each game to its test name, its announcing sound and the function that makes its moves,
 * which `Player` looks up here.
 */
#include "player/moves/moves.h"

namespace pemberlin {

std::span<const KnownGame> knownGames() {
    // The array has to be static: the returned span, and the reference that a `Player` keeps,
    // point into it after the call.
    static constexpr auto games = std::to_array<KnownGame>({
        {Game::letsCount, "LetsCount", "letsCount2", moveInLetsCount},
        {Game::findTheNumber, "FindTheNumber", "findTheNumber", moveInFindTheNumber},
        {Game::bubblePop, "BubblePop", "popIt", moveInBubblePop},
        {Game::pickEmUp, "PickEmUp", "cleanUp", moveInPickEmUp},
        {Game::puzzleFun, "PuzzleFun", "puzzles", moveInPuzzleFun},
        {Game::connectTheDots, "ConnectTheDots", "connectTheDots", moveInConnectTheDots},
        {Game::tallyUp, "TallyUp", "tallyUp", moveInTallyUp},
        {Game::peekABoo, "PeekABoo", "peekABooGameChosen", moveInPeekABoo},
        {Game::whatsMissing, "WhatsMissing", "sequenceSolver", moveInWhatsMissing},
    });
    return games;
}

} // namespace pemberlin
