#include "promo/fileNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pemberlin {
namespace {

/// Room is left for an image suffix, and for what the storage adds to a name while it writes.
constexpr std::size_t longestName = 200;

/// The saved record with its damaged copies, the kit's cache and its list of the files it keeps. The
/// storage's own files are hidden ones, which no plain name can mean.
constexpr auto ownPrefixes = std::to_array<std::string_view>({"savedData", "zephlySettings", "zephlyFiles"});

bool isPlainCharacter(unsigned char character) {
    constexpr std::string_view special = R"(/\:*?"<>|)";
    return character >= ' ' && character <= '~' &&
           special.find(static_cast<char>(character)) == std::string_view::npos;
}

/// Many file systems ignore case.
bool isLike(std::string_view text, std::string_view other) {
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::equal(text, other, {}, lower, lower);
}

bool beginsLike(std::string_view name, std::string_view prefix) {
    return isLike(name.substr(0, prefix.size()), prefix);
}

bool endsLike(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() && isLike(name.substr(name.size() - ending.size()), ending);
}

} // namespace

bool isPlainFileName(std::string_view name) {
    const auto isDotOrBlank = [](char character) { return character == '.' || character == ' '; };
    return !name.empty() && name.size() <= longestName && !isDotOrBlank(name.front()) &&
           !isDotOrBlank(name.back()) && std::ranges::all_of(name, isPlainCharacter);
}

bool staysInFolder(std::string_view path) {
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        if (!isPlainFileName(path.substr(0, slash))) {
            return false;
        }
        path.remove_prefix(slash + 1);
    }
    return isPlainFileName(path);
}

bool isDownloadName(std::string_view name) {
    return isPlainFileName(name) &&
           std::ranges::none_of(ownPrefixes, [name](std::string_view own) { return beginsLike(name, own); });
}

bool isPictureName(std::string_view name) {
    constexpr auto endings = std::to_array<std::string_view>({".png", ".jpg", ".jpeg"});
    return std::ranges::any_of(endings, [name](std::string_view ending) { return endsLike(name, ending); });
}

} // namespace pemberlin
