/*
 * Turns the options of velor serve into server settings and starts the server with them. The names
 * are checked first as a set, then each value in the order given, and the first problem ends the
 * reading. A problem travels as text in the result, so reading neither prints nor exits; run_serve
 * reports it and chooses the status. Settings that come with an error are only partly filled and
 * must not be used.
 */
#include "serve/serve_command.h"

#include <cstdio>

#include "commands/arguments.h"
#include "commands/batch_jobs.h"
#include "commands/option_table.h"
#include "commands/options.h"

namespace velor {
namespace {

// A whole number first to last, or -1 for anything else (signs, blanks,
// more than seven digits).
long whole_number(const std::string& text) {
    // Seven digits give at most 9999999, which fits a long of 32 bits, so the sum below cannot
    // overflow. Leading zeros are taken: 0080 is 80.
    if (text.empty() || text.size() > 7) return -1;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// An origin as a browser sends it: "*", or scheme "://" host and an
// optional ":port", of printable ASCII without blanks or a path.
bool is_origin(const std::string& text) {
    if (text == "*") return true;
    const std::size_t scheme_end = text.find("://");
    // With a scheme of five letters scheme_end is 5 and the host starts at 8. An empty scheme and
    // an empty host are both refused here.
    if (scheme_end == std::string::npos || scheme_end == 0 || scheme_end + 3 == text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned, they fail the second.
        if (c <= ' ' || c > '~') return false;
        // Slashes are refused from the host on, which spares the two that belong to "://"; even a
        // single trailing slash makes the text no origin.
        if (i >= scheme_end + 3 && c == '/') return false;
    }
    return true;
}

std::string problem(const OptionValue& option, std::string_view what) {
    return "velor: --" + option.name + " " + quoted(option.value) + ": " + std::string(what);
}

}  // namespace

const char* const serve_usage =
    "Usage: velor serve [--host H] [--port P] [--threads N] [--quiet] [--cors ORIGIN]\n"
    "                   [--max-connections N]\n"
    "\n"
    "Serves the page at / and the JSON API under /api/v1/ (described at\n"
    "/api/v1/openapi.json) over HTTP/1.1 until SIGTERM or SIGINT.\n"
    "\n"
    "  --host H           the address to listen on (default 127.0.0.1)\n"
    "  --port P           the port, 0 to 65535 (default 8080; 0 takes a free one)\n"
    "  --threads N        the threads serving the connections, 1 to 1024\n"
    "                     (default: one per processor the program may use)\n"
    "  --quiet            no access log on standard error\n"
    "  --cors ORIGIN      let pages of ORIGIN (https://example.org, or *) read\n"
    "                     the answers\n"
    "  --max-connections N  open connections served at once, 1 to 100000\n"
    "                     (default 512); more are answered 503\n";

ServeOptions read_serve_options(const OptionValues& options) {
    ServeOptions result;
    // Set before the options are read, so that --threads replaces it.
    result.settings.threads = available_processors();
    // The chain below has no branch for unknown names and relies on this check. An option added to
    // for_serve without a branch of its own would be accepted and ignored.
    if (std::string names = option_names_problem(options, for_serve); !names.empty()) {
        result.error = names;
        return result;
    }
    for (const OptionValue& option : options) {
        const long number = whole_number(option.value);
        if (option.name == "host") {
            if (option.value.empty()) result.error = problem(option, "not an address; an IP address such as 127.0.0.1 or a host name");
            result.settings.host = option.value;
        } else if (option.name == "port") {
            // The -1 of whole_number lies below every range used here, so one test catches text
            // that is no number as well as a number out of range.
            if (number < 0 || number > 65535) result.error = problem(option, "not a port; a number 0 to 65535");
            result.settings.port = static_cast<unsigned>(number);
        } else if (option.name == "threads") {
            if (number < 1 || number > 1024) result.error = problem(option, "not a number of threads; 1 to 1024");
            result.settings.threads = static_cast<int>(number);
        } else if (option.name == "max-connections") {
            if (number < 1 || number > 100000) result.error = problem(option, "out of range; a number 1 to 100000");
            result.settings.max_connections = static_cast<int>(number);
        } else if (option.name == "cors") {
            if (!is_origin(option.value)) result.error = problem(option, "not an origin; * or scheme://host[:port]");
            result.settings.cors = option.value;
        } else if (option.name == "quiet") {
            if (!option.value.empty()) result.error = "velor: --quiet takes no value";
            result.settings.quiet = true;
        }
        if (!result.error.empty()) return result;
    }
    return result;
}

int run_serve(const OptionValues& options) {
    const ServeOptions read = read_serve_options(options);
    if (!read.error.empty()) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        return 2;
    }
    return serve_http(read.settings, stdout, stderr);
}

}  // namespace velor
