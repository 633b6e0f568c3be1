/*
 * Reduces a picture's alpha to a coarse grid of cells that tell where it shows, and converts that
 * grid to and from a binary portable bitmap. `encodeHitMask` and `decodeHitMask` agree on a layout
 * in which each row starts on a new byte and its first column is the highest bit. The decoder
 * checks the header and the exact length before it reads a cell, and gives nothing for a file that
 * does not fit.
 */
#include "host/graphics/hitMasks.h"

#include <algorithm>
#include <charconv>

namespace pemberlin {
namespace {

/// Along the longer side. A cell is then a few stage units at most, finer than any finger.
constexpr int mostCells = 64;

/// A quarter covered: the soft rim of a drawing does not take touches, its body does.
constexpr std::uint8_t seenAlpha = 64;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Reads a whole number after white space.
std::optional<int> readNumber(std::string_view& text) {
    const std::size_t start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
    if (start == 0) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The limit of 4096 also bounds the memory that a header can ask for.
    if (error != std::errc{} || number <= 0 || number > 4096) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

} // namespace

std::optional<HitMask> makeHitMask(const Bitmap& picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return std::nullopt;
    }
    // Rounds up, so that the longer side needs no more than 64 cells: 1000 by 500 pixels give 16
    // pixels a cell, and a mask of 63 by 32. A picture no longer than 64 gets a cell for each
    // pixel.
    const int pixelsPerCell = (std::max(picture.width, picture.height) + mostCells - 1) / mostCells;
    HitMask mask{(picture.width + pixelsPerCell - 1) / pixelsPerCell,
                 (picture.height + pixelsPerCell - 1) / pixelsPerCell};
    mask.cells.resize(static_cast<std::size_t>(mask.columns) * static_cast<std::size_t>(mask.rows));
    bool isOpaque = true;
    for (int y = 0; y < picture.height; ++y) {
        const Pixel* const row = picture.row(y);
        const auto cellRow =
            static_cast<std::size_t>(y / pixelsPerCell) * static_cast<std::size_t>(mask.columns);
        for (int x = 0; x < picture.width; ++x) {
            if (row[x].a >= seenAlpha) {
                // One pixel that shows is enough to fill its whole cell.
                mask.cells[cellRow + static_cast<std::size_t>(x / pixelsPerCell)] = true;
            }
            isOpaque = isOpaque && row[x].a == 255;
        }
    }
    // A picture that is half transparent everywhere still gets a mask; only full alpha throughout
    // does without.
    if (isOpaque) {
        return std::nullopt;
    }
    return mask;
}

std::string encodeHitMask(const HitMask& mask) {
    std::string file = "P4\n" + std::to_string(mask.columns) + " " + std::to_string(mask.rows) + "\n";
    const std::size_t rowBytes = (static_cast<std::size_t>(mask.columns) + 7) / 8;
    for (int row = 0; row < mask.rows; ++row) {
        std::string bytes(rowBytes, '\0');
        for (int column = 0; column < mask.columns; ++column) {
            if (mask.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(mask.columns) + column]) {
                // Column 10 is in byte 1, under the bit 0x80 >> 2 = 0x20.
                bytes[static_cast<std::size_t>(column) / 8] |= static_cast<char>(0x80U >> (column % 8U));
            }
        }
        file += bytes;
    }
    return file;
}

std::optional<HitMask> decodeHitMask(std::string_view file) {
    if (!file.starts_with("P4")) {
        return std::nullopt;
    }
    file.remove_prefix(2);
    const auto columns = readNumber(file);
    const auto rows = readNumber(file);
    // One white space character ends the header.
    if (!columns || !rows || file.empty() || !isSpace(file.front())) {
        return std::nullopt;
    }
    // Only one may go, since the first byte of cells can itself look like white space.
    file.remove_prefix(1);
    const std::size_t rowBytes = (static_cast<std::size_t>(*columns) + 7) / 8;
    // The indices below stay inside the file because of this: 63 columns take 8 bytes a row, so 32
    // rows must take 256.
    if (file.size() != rowBytes * static_cast<std::size_t>(*rows)) {
        return std::nullopt;
    }
    HitMask mask{*columns, *rows};
    mask.cells.resize(static_cast<std::size_t>(*columns) * static_cast<std::size_t>(*rows));
    for (int row = 0; row < *rows; ++row) {
        for (int column = 0; column < *columns; ++column) {
            const auto byte = static_cast<unsigned char>(
                file[static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(column) / 8]);
            mask.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(*columns) + column] =
                (byte & (0x80U >> (column % 8U))) != 0;
        }
    }
    return mask;
}

std::string hitMaskPath(std::string_view picturePath) {
    std::string path(picturePath.substr(0, std::min(picturePath.rfind('.'), picturePath.size())));
    if (path.ends_with("@2x")) {
        path.resize(path.size() - 3);
    }
    return path + ".pbm";
}

} // namespace pemberlin
