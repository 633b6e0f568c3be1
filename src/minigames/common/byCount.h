// A layout table with a row for each number of things, which holds a place for each of them.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace pemberlin {

/// `constexpr ByCount<Point> places{{{0, 0}}, {{-50, 0}, {50, 0}}}`; `places[2]` is then the row of two.
/// Rows for counts that never occur are left out.
template <typename Place> class ByCount {
public:
    constexpr ByCount(std::initializer_list<std::initializer_list<Place>> table) {
        for (const auto& row : table) {
            std::ranges::copy(row, rows.at(row.size() - 1).begin());
        }
    }

    constexpr std::span<const Place> operator[](int count) const {
        return std::span(rows.at(count - 1)).first(count);
    }

private:
    static constexpr std::size_t most = 10;

    std::array<std::array<Place, most>, most> rows{};
};

} // namespace pemberlin
