// A home screen that is left alone never goes to the heap. This program counts its allocations.
#include "menuTesting.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

} // namespace

// The other forms of new and delete are left as they are, and still pair up among themselves.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* const memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace pemberlin {
namespace {

std::size_t allocationsWhileIdle(GameHarness& game) {
    game.wait(15s); // until the guide has cheered and blinked
    const std::size_t before = allocations;
    game.wait(60s);
    return allocations - before;
}

TEST(IdleHomeScreen, AllocatesNothing) {
    GameHarness game;
    EXPECT_GT(allocations, 0U);
    EXPECT_EQ(allocationsWhileIdle(game), 0U) << "on the title";
    for (const Character character : allCharacters) {
        goToCard(game, character);
        EXPECT_EQ(allocationsWhileIdle(game), 0U) << "with the " << nameOf(character);
    }
    openToyBox(game);
    EXPECT_EQ(allocationsWhileIdle(game), 0U) << "in the toy box";
    game.tap("balloonToy.png");
    EXPECT_EQ(allocationsWhileIdle(game), 0U) << "with a toy enlarged";
}

} // namespace
} // namespace pemberlin
