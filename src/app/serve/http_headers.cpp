/*
 * An answer is turned into an ordered list of header names and values, without any knowledge of
 * the connection. The security fields and Cache-Control go on every answer, while the others
 * depend on the answer's status, its filled members or a configured origin.
 */
#include "serve/http_headers.h"

namespace velor {

std::vector<std::pair<std::string_view, std::string>> response_headers(const ApiAnswer& answer,
                                                                        std::string_view cors) {
    std::vector<std::pair<std::string_view, std::string>> fields;
    if (!answer.content_type.empty()) fields.emplace_back("Content-Type", answer.content_type);
    fields.emplace_back("Content-Security-Policy", std::string(content_security_policy));
    fields.emplace_back("X-Content-Type-Options", "nosniff");
    fields.emplace_back("Referrer-Policy", "no-referrer");
    fields.emplace_back("X-Frame-Options", "DENY");
    fields.emplace_back("Cache-Control", "no-store");
    if (!answer.allow.empty()) fields.emplace_back("Allow", answer.allow);
    if (answer.status == 503) fields.emplace_back("Retry-After", "1");
    if (!answer.notice.empty()) {
        std::string notice = answer.notice;
        // A line feed inside a value would end the header field, so "a\nb" is sent as "a b". The
        // cast keeps UTF-8 bytes, negative where char is signed, from counting as control
        // characters.
        for (char& c : notice)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        fields.emplace_back("Velor-Notice", std::move(notice));
    }
    if (!cors.empty()) {
        fields.emplace_back("Access-Control-Allow-Origin", std::string(cors));
        fields.emplace_back("Vary", "Origin");
        // The session gives 204 only to an OPTIONS request while cors is set. The browser may keep
        // this permission for 600 seconds.
        if (answer.status == 204) {
            fields.emplace_back("Access-Control-Allow-Methods", "GET, POST");
            fields.emplace_back("Access-Control-Allow-Headers", "Content-Type");
            fields.emplace_back("Access-Control-Max-Age", "600");
        }
    }
    return fields;
}

}  // namespace velor
