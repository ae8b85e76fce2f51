/*
 * Finds the settings file, reads it into checked key and value pairs, and merges those into a
 * command's options. The option table decides which keys exist and which commands they go with, so
 * a new setting is marked there; one that suits only some outputs also needs a rule in applies.
 * read_settings stops at the first problem, and values from earlier lines may then remain, so
 * error must be looked at before the values are used.
 */
#include "cli/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

#include "commands/option_table.h"
#include "commands/options.h"

namespace velor {
namespace {

constexpr std::size_t settings_size_limit = 64 * 1024;
constexpr int settings_line_limit = 1000;

// Treating the carriage return as a blank lets files with CRLF line ends read the same. The result
// is a view into the caller's text and lasts only as long as that does.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Built from the option table, so the lists in the error messages follow it without a second copy.
std::string setting_names() {
    std::string names;
    for (const OptionSpec& option : option_table()) {
        if (!option.setting) continue;
        if (!names.empty()) names += ", ";
        names += option.name;
    }
    return names;
}

// Whether a setting applies to what the options ask for.
bool applies(std::string_view name, const OptionValues& options) {
    // A null pointer here means no --format was given, and format_is then answers false for each
    // name.
    const std::string* format = option_value(options, "format");
    const auto format_is = [&](std::string_view wanted) {
        return format != nullptr && same_letters(*format, wanted);
    };
    const bool batch = has_option(options, "batch");
    if (name == "dasa-depth" || name == "dasa-year")
        return has_option(options, "dasa") || format_is("dasa");
    if (name == "chart" || name == "svg-charts")
        return format_is("svg") || has_option(options, "svg") || has_option(options, "svg-dir");
    if (name == "vargas") return format_is("json") || format_is("table") || batch;
    // The page casts the mean node alone: a node set in the file is for the
    // outputs that read the record only.
    if (name == "node") {
        return batch || ((format_is("json") || format_is("svg") || format_is("table") ||
                          format_is("dasa")) &&
                         !has_option(options, "print"));
    }
    // A place's zone, or the zone given with the coordinates, stand for it.
    if (name == "zone") return !batch && !has_option(options, "place");
    // A setting without a rule above applies wherever its option goes with the command.
    return true;
}

}  // namespace

// The directory variables count only when they hold an absolute path. A usable XDG_CONFIG_HOME
// ends the search even if no file is there; HOME is not tried after it.
std::string settings_path(bool& named) {
    named = false;
    if (const char* path = std::getenv("VELOR_CONFIG"); path != nullptr && *path != '\0') {
        named = true;
        return path;
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/')
        return std::string(config) + "/velor/velor.conf";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        return std::string(home) + "/.config/velor/velor.conf";
    return {};
}

Settings read_settings() {
    Settings settings;
    bool named = false;
    const std::string path = settings_path(named);
    if (path.empty()) return settings;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (named) settings.error = "velor: VELOR_CONFIG " + quoted(path) + ": cannot open it: " + std::strerror(errno);
        return settings;
    }
    // Set only once the file is open, so an empty path tells settings_text that no file is in use.
    settings.path = path;
    const std::string place = quoted(path);
    std::string line;
    std::size_t size = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline drops the line feed, so one is added back for each line: 9 characters count as
        // 10. Comments and blank lines count towards both limits, since the test comes before they
        // are skipped.
        size += line.size() + 1;
        const std::string where = "velor: " + place + ":" + std::to_string(number) + ": ";
        if (size > settings_size_limit || number > settings_line_limit) {
            settings.error = where + "the settings file is longer than 64 KiB or 1000 lines";
            return settings;
        }
        const std::string_view text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        // Splits at the first '=', so "a = b = c" has the key "a" and the value "b = c".
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            settings.error = where + "expected key = value, the key one of " + setting_names();
            return settings;
        }
        const std::string key(trimmed(text.substr(0, equals)));
        const std::string value(trimmed(text.substr(equals + 1)));
        const OptionSpec* option = find_option(key);
        if (option == nullptr || !option->setting) {
            settings.error = where + "unknown key " + quoted(key) + "; the keys are " + setting_names();
            return settings;
        }
        // Keeps each key unique in values, so the merge cannot add the same option twice.
        for (const Setting& earlier : settings.values) {
            if (earlier.option.name == key) {
                settings.error = where + key + " set twice (first on line " + std::to_string(earlier.line) + ")";
                return settings;
            }
        }
        if (const std::string problem = option_value_problem(key, value); !problem.empty()) {
            settings.error = where + key + " " + quoted(value) + ": " + problem;
            return settings;
        }
        settings.values.push_back(Setting{OptionValue{key, value}, number});
    }
    if (in.bad()) settings.error = "velor: " + place + ": cannot read it: " + std::strerror(errno);
    return settings;
}

// Both tests look at the options as given, not at the merged list, so one setting cannot make
// another apply and the order of lines in the file does not change which are added.
OptionValues with_settings(const OptionValues& options, const Settings& settings, unsigned commands) {
    OptionValues merged = options;
    for (const Setting& setting : settings.values) {
        const OptionSpec* option = find_option(setting.option.name);
        // Masks share a bit when the option goes with one of the commands: 6 & 2 is 2, so it is
        // kept, while 4 & 2 is 0 and it is passed over.
        if (option == nullptr || (option->commands & commands) == 0) continue;
        if (has_option(options, setting.option.name) || !applies(setting.option.name, options)) continue;
        merged.push_back(setting.option);
    }
    return merged;
}

std::string settings_text(const Settings& settings) {
    std::string text = settings.path.empty() ? std::string("no settings file")
                                             : "settings file: " + settings.path;
    text += '\n';
    for (const OptionSpec& option : option_table()) {
        if (!option.setting) continue;
        // Stays null when the file does not set this option; the table's shown default is then
        // printed and marked as such.
        const Setting* found = nullptr;
        for (const Setting& setting : settings.values)
            if (setting.option.name == option.name) found = &setting;
        std::string line = std::string(option.name) + " = ";
        line += found != nullptr ? found->option.value : std::string(option.shown_default);
        if (line.size() < 40) line.resize(40, ' ');
        line += found != nullptr ? "# line " + std::to_string(found->line) + " of the file" : "# default";
        text += line + '\n';
    }
    return text;
}

}  // namespace velor
