#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "serve/api.h"

namespace velor {

// The page may load its own script, style and images and fetch from its own
// origin only: no inline script, no other origin, no framing.
inline constexpr std::string_view content_security_policy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "connect-src 'self'; form-action 'self'; base-uri 'none'; frame-ancestors 'none'";

// The header fields of a response to this answer, Content-Length and
// Connection aside: Content-Type (none for an empty answer), the security
// fields (Content-Security-Policy, X-Content-Type-Options: nosniff,
// Referrer-Policy, X-Frame-Options), Cache-Control, Allow for a 405,
// Retry-After for a 503, Velor-Notice for the command's notices (control
// characters as blanks), and with cors (an origin) the fields that let
// that origin read the answer; a 204 to OPTIONS is a CORS preflight's.
std::vector<std::pair<std::string_view, std::string>> response_headers(const ApiAnswer& answer,
                                                                        std::string_view cors);

}  // namespace velor
