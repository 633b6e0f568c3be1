// The one random generator. It is our own, so that a seed gives the same game on any standard library.
#pragma once

#include <cstdint>
#include <iterator>

namespace pemberlin {

class Random {
public:
    explicit Random(std::int64_t start = 0) { seed(start); }

    void seed(std::int64_t start) { state = static_cast<std::uint64_t>(start); }

    /// From 0 up to, but never, 1.
    double real();

    /// A whole number from `least` to `greatest`, both included; `least` when the range is empty.
    int between(int least, int greatest);

    bool oneIn(int chances) { return between(1, chances) == 1; }

    /// One element of a list that is not empty.
    template <typename List> const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::uint64_t state = 0;
};

} // namespace pemberlin
