/*
 * Builds the full set of games in one place, so that the rest of the program needs only the common
 * module interface.
 */
#include "minigames/minigames.h"

#include "minigames/bubblePop/gameTest3.h"
#include "minigames/connectTheDots/gameTest6.h"
#include "minigames/findTheNumber/gameTest2.h"
#include "minigames/letsCount/gameTest1.h"
#include "minigames/peekABoo/gameTest8.h"
#include "minigames/pickEmUp/gameTest4.h"
#include "minigames/puzzleFun/gameTest5.h"
#include "minigames/tallyUp/gameTest7.h"
#include "minigames/whatsMissing/gameTest9.h"

namespace pemberlin {

Minigames newMinigames() {
    Minigames games;
    // Slots are found through indexOf, so the order of these lines is free. A new Game value needs
    // its own line here, or its slot keeps its default value.
    games[indexOf(Game::letsCount)] = newLetsCount();
    games[indexOf(Game::findTheNumber)] = newFindTheNumber();
    games[indexOf(Game::bubblePop)] = newBubblePop();
    games[indexOf(Game::pickEmUp)] = newPickEmUp();
    games[indexOf(Game::puzzleFun)] = newPuzzleFun();
    games[indexOf(Game::connectTheDots)] = newConnectTheDots();
    games[indexOf(Game::tallyUp)] = newTallyUp();
    games[indexOf(Game::peekABoo)] = newPeekABoo();
    games[indexOf(Game::whatsMissing)] = newWhatsMissing();
    return games;
}

} // namespace pemberlin
