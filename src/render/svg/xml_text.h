#pragma once
#include <string>
#include <string_view>

namespace velor {

// Appends text as XML character data or an attribute value: &, <, >, " and '
// become entity references, so no text can close an element or an attribute
// or open markup. Bytes that are not valid UTF-8, and the control characters
// XML 1.0 does not allow (all below U+0020 but tab, line feed and carriage
// return), and U+FFFE and U+FFFF, become U+FFFD, so the document stays
// well-formed whatever it is given.
void append_xml_text(std::string& out, std::string_view text);

// The same, as a new string.
std::string xml_text(std::string_view text);

}  // namespace velor
