#include "engine/random.h"

namespace pemberlin {

double Random::real() {
    // SplitMix64. The game reseeds from the clock's seconds, and this gives unrelated draws for close seeds.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    bits ^= bits >> 31U;
    return static_cast<double>(bits >> 11U) * 0x1p-53;
}

int Random::between(int least, int greatest) {
    const double choices = greatest < least ? 1 : 1.0 + greatest - least;
    return least + static_cast<int>(real() * choices);
}

} // namespace pemberlin
