/*
 * Gives the mail's body the CR LF line ends of mail, then joins the separately encoded address,
 * subject and body.
 */
#include "host/mailLink.h"

#include "engine/links.h"

namespace pemberlin {

std::string mailtoLink(const Mail& mail) {
    std::string body;
    for (const char character : mail.body) {
        body += character == '\n' ? "\r\n" : std::string(1, character);
    }
    return "mailto:" + percentEncoded(mail.to) + "?subject=" + percentEncoded(mail.subject) +
           "&body=" + percentEncoded(body);
}

} // namespace pemberlin
