#pragma once
#include <string>
#include <string_view>

#include "commands/command_io.h"

namespace velor {

// A request's target split: the path and the query's keys and values, both
// percent-decoded ("+" in the query is a blank), in the order given. A key
// without "=" has an empty value, as a flag on the command line.
struct RequestTarget {
    std::string path;
    OptionValues query;
    // What makes the target unreadable, as one line without "velor: " and
    // without a line feed: a "%" not followed by two hexadecimal digits, a
    // decoded NUL byte, or a path that does not start with "/". Empty when
    // the target was read.
    std::string error;
};

// Splits an origin-form target ("/api/v1/horoscope?date=1991-09-01&..."):
// the path up to "?", the query after it cut at "&" (empty pieces skipped)
// and each piece at its first "=". Anything after "#" is dropped.
RequestTarget parse_request_target(std::string_view target);

// The text with each "%XY" turned into its byte and, where plus_is_blank,
// each "+" into a blank. False when a "%" is not followed by two
// hexadecimal digits or a NUL byte would come out; decoded is then
// unspecified.
bool percent_decode(std::string_view text, bool plus_is_blank, std::string& decoded);

}  // namespace velor
