/*
 * Checks links against a list of schemes and forbidden bytes, and escapes text for use within a
 * URL.
 */
#include "engine/links.h"

#include <algorithm>
#include <array>

namespace pemberlin {

bool isWebOrStoreLink(std::string_view url) {
    constexpr auto schemes = std::to_array<std::string_view>(
        {"https://", "http://", "market://", "amzn://", "itms-apps://", "ouya://"});
    const auto leadsSomewhere = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size();
    };
    // Where `char` is signed, the bytes of UTF-8 letters would be negative and pass for control
    // characters; unsigned, they do not.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return std::ranges::any_of(schemes, leadsSomewhere) && std::ranges::none_of(url, isBlankOrControl);
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view harmless =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (harmless.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // Unsigned, so that both indexes stay within 0 to 15: `/` is 47, which gives 2 and 15,
            // hence `%2F`.
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return encoded;
}

} // namespace pemberlin
