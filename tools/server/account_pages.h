// What the account server's groups share: the enciphered texts that the game passes from one page
// to another without reading them, and the plain HTML of the pages that a browser shows.
#pragma once

#include <string>

#include "routes.h"

namespace server {

// "<kind>x<hex>": the value mixed with the server's own key, for one kind of text ("0" to "4").
std::string Enciphered(const std::string& value, const std::string& kind);
// The value of a text that Enciphered made for that kind; ProtocolError(ERROR_PARAM_NG) for any
// other text.
std::string Deciphered(const std::string& text, const std::string& kind);

std::string EscapedHtml(const std::string& text);
// A whole page: its title as the heading, then `body`, which is HTML already.
std::string HtmlPage(const std::string& title, const std::string& body);

// The account whose object id that is: its name, or "" when there is none.
std::string AccountName(Store& store, const std::string& objectId);

}  // namespace server
