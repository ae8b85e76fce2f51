#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velor {

// One option as a caller gave it: its long name without the dashes
// ("girl-star") and its value as text (empty for a flag such as "print").
// The command line, the web service's query keys and the Python module's
// keyword arguments all come to a command in this form.
struct OptionValue {
    std::string name;
    std::string value;
};
using OptionValues = std::vector<OptionValue>;

// The value of the named option, or nullptr when it was not given.
inline const std::string* option_value(const OptionValues& options, std::string_view name) {
    for (const OptionValue& option : options)
        if (option.name == name) return &option.value;
    return nullptr;
}

// Whether the named option was given.
inline bool has_option(const OptionValues& options, std::string_view name) {
    return option_value(options, name) != nullptr;
}

// What a command writes: the bytes for standard output and for standard
// error, and the exit status (0 done; 1 a failure while working; 2 bad
// usage, told in one line "velor: ...\n" on err with nothing on out).
struct CommandOutput {
    std::string out;
    std::string err;
    int status = 0;
};

// A bad-usage result: status 2, the message on err as "velor: MESSAGE\n".
inline CommandOutput usage_error(std::string_view message) {
    CommandOutput result;
    result.err = "velor: ";
    result.err += message;
    result.err += '\n';
    result.status = 2;
    return result;
}

}  // namespace velor
