/*
 * Decides by its scheme whether a link may be opened, and builds mail links. The scheme is matched
 * against a fixed list without regard to case, and what a mail holds is encoded byte by byte.
 */
#include "host/links.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pemberlin {
namespace {

// These must be in lower case, as only the link's own scheme is lowered for the comparison.
constexpr auto schemes =
    std::to_array<std::string_view>({"https", "http", "market", "amzn", "itms", "itms-apps", "ouya"});

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    constexpr std::string_view harmless = "-._~@";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The range is checked first, so that no locale can count a byte of a UTF-8 sequence as a
        // letter.
        if ((byte < 0x80 && std::isalnum(byte) != 0) || harmless.find(character) != std::string_view::npos) {
            encoded += character;
        } else if (character == '\n') {
            encoded += "%0D%0A";
        } else {
            // The two halves of the byte pick the digits: a space, 0x20, becomes "%20".
            encoded += {'%', digits[byte >> 4U], digits[byte & 15U]};
        }
    }
    return encoded;
}

} // namespace

bool isWebOrStoreLink(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    const auto isScheme = [scheme = url.substr(0, schemeEnd)](std::string_view known) {
        return std::ranges::equal(scheme, known, {}, [](unsigned char c) { return std::tolower(c); });
    };
    return schemeEnd != std::string_view::npos && std::ranges::any_of(schemes, isScheme) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

std::string mailtoLink(const Mail& mail) {
    return "mailto:" + percentEncoded(mail.to) + "?subject=" + percentEncoded(mail.subject) +
           "&body=" + percentEncoded(mail.body);
}

} // namespace pemberlin
