#pragma once
#include <string>
#include <string_view>

namespace velor {

// What the service answers to one request, the connection aside: the
// status, the Content-Type and the body, and for a 405 the methods the path
// takes (the Allow header); notice, the command's notices on standard error
// (such as a zone's), one line each without "velor: ", joined by "; ".
struct ApiAnswer {
    unsigned status = 200;
    std::string content_type = "application/json";
    std::string body;
    std::string allow;
    std::string notice;
};

// The answer to a request of this method ("GET", "POST", ...) for this
// target, with this body: the page's files at "/", the API under
// "/api/v1/", "/healthz". A query's keys are the command line's long
// options; an endpoint's command gets them as the command line would give
// them and its output is the body (200), its bad-usage message a 400
// {"error": MESSAGE}. Every other status (404, 405, 501) has a JSON body
// too. Never throws for any bytes given; never answers 500 unless a
// command fails while working (status 1 of a single horoscope, which only
// an altered program gives).
ApiAnswer answer_request(std::string_view method, std::string_view target, std::string_view body);

// An error's body: {"error": MESSAGE} and a line feed, MESSAGE a JSON
// string whose invalid UTF-8 bytes are each written as U+FFFD.
std::string json_error_body(std::string_view message);

// An answer of that status with json_error_body(message).
ApiAnswer error_answer(unsigned status, std::string_view message);

}  // namespace velor
