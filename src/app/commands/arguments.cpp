/*
 * Turns raw arguments into named option values, or into one message about the first problem met.
 * Each written name goes through look_up, which tries an exact match, then an abbreviation, and
 * otherwise composes the message, with edit_distance finding a likely spelling. split_arguments
 * walks the command line once and hands over to step_over when help or the version is asked for.
 * option_names_problem applies the same lookup to options from elsewhere, but accepts full names
 * only.
 */
#include "commands/arguments.h"

#include <algorithm>
#include <vector>

#include "commands/option_table.h"
#include "commands/quoted_value.h"
#include "report/message_text.h"

namespace velor {
namespace {

// "p" is --print written short, an exact name of its own beside --panchangam.
constexpr std::string_view print_alias = "p";

// At most echoed_value_limit bytes of the text, so a message stays short.
std::string quote(std::string_view text) { return quoted_value(text); }

// When look_up returns, either option is set or problem holds a complete message, never both.
struct Lookup {
    const OptionSpec* option = nullptr;
    std::string problem;  // empty when found
};

// The option a name written after "--" stands for among the commands'.
Lookup look_up(std::string_view written, unsigned commands) {
    Lookup found;
    if (written == print_alias && (commands & for_horoscope) != 0) {
        found.option = find_option("print");
        return found;
    }
    std::vector<const OptionSpec*> starting;
    for (const OptionSpec& row : option_table()) {
        if ((row.commands & commands) == 0) continue;
        // An exact name wins at once, whatever the table's order, so --dasa is not ambiguous
        // beside --dasa-depth.
        if (row.name == written) {
            found.option = &row;
            return found;
        }
        if (!written.empty() && row.name.substr(0, written.size()) == written)
            starting.push_back(&row);
    }
    std::vector<const OptionSpec*> kept;
    for (const OptionSpec* row : starting)
        if (row->abbreviation_kept) kept.push_back(row);
    // Marked rows, if there are some, displace the unmarked ones. With three candidates, one
    // marked resolves the name; two marked leave it ambiguous, and the message lists just those
    // two.
    const std::vector<const OptionSpec*>& choices = kept.empty() ? starting : kept;
    if (choices.size() == 1) {
        found.option = choices.front();
        return found;
    }
    if (choices.size() > 1) {
        std::string names;
        for (const OptionSpec* row : choices) {
            if (!names.empty()) names += ", ";
            names += "--";
            names += row->name;
        }
        found.problem = "velor: ambiguous option " + quote("--" + std::string(written)) + ": " + names;
        return found;
    }
    // An option of other commands only.
    if (const OptionSpec* other = find_option(written); other != nullptr) {
        std::string owners;
        // The walk ends at for_config, so a command with a higher bit would not be named as an
        // owner. The test for zero ends it should the shift run out of bits.
        for (unsigned bit = 1; bit != 0 && bit <= for_config; bit <<= 1) {
            if ((other->commands & bit) == 0 || bit == for_dialogue) continue;
            if (!owners.empty()) owners += " or ";
            owners += "velor " + std::string(command_word_of(static_cast<CommandBit>(bit)));
        }
        found.problem = "velor: --" + std::string(written) + " goes with " + owners;
        return found;
    }
    // The closest name within two edits, if one is closest.
    const OptionSpec* closest = nullptr;
    // One more than the limit of two edits, so a name further off is not suggested. The strict
    // comparison below keeps the earlier table row on a tie.
    int best = 3;
    for (const OptionSpec& row : option_table()) {
        if ((row.commands & commands) == 0) continue;
        const int distance = edit_distance(written, row.name, 2);
        if (distance < best) {
            best = distance;
            closest = &row;
        }
    }
    found.problem = "velor: unknown option " + quote("--" + std::string(written));
    // An empty name, as in "--=x", lies within two edits of any one- or two-letter name, so it
    // gets no suggestion.
    if (closest != nullptr && !written.empty()) {
        found.problem += "; did you mean --";
        found.problem += closest->name;
        found.problem += "?";
    } else {
        found.problem += "; see velor --help";
    }
    return found;
}

std::string stray(std::string_view argument) {
    return "velor: unexpected argument " + quote(argument) +
           "; the values are given with their options, see velor --help";
}

// After --help or --version: the arguments are stepped over, a value with
// the option that takes it, until one that is no option.
std::string step_over(std::span<char* const> arguments, std::size_t at, unsigned commands) {
    while (at < arguments.size()) {
        const std::string_view argument = arguments[at++];
        if (argument == "--") break;
        if (argument.size() < 2 || argument[0] != '-') return stray(argument);
        if (argument[1] != '-') continue;
        const std::string_view written = argument.substr(2, argument.find('=') - 2);
        const Lookup found = look_up(written, commands);
        // The next argument is skipped as this option's value; otherwise "--help --date
        // 1991-09-01" would report the date as stray. An unknown name passes without a message,
        // but a word after it is then stray.
        if (found.option != nullptr && !found.option->value_name.empty() &&
            argument.find('=') == std::string_view::npos)
            ++at;
    }
    return at < arguments.size() ? stray(arguments[at]) : std::string();
}

}  // namespace

const OptionSpec* resolve_option(std::string_view written, unsigned commands) {
    return look_up(written, commands).option;
}

int edit_distance(std::string_view a, std::string_view b, int limit) {
    // Each edit changes the length by at most one, so the difference in length is a lower bound: 3
    // against 9 letters needs at least 6 edits, and with limit 2 the answer is 3 without filling
    // the table.
    if (static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit)
        return limit + 1;
    // A single row of the edit table is kept: after pass i, row[j] is the distance between the
    // first i characters of a and the first j of b. Swapped letters count as two edits, so "dtae"
    // is 2 from "date".
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, since the next column needs it as
            // its diagonal.
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return std::min(row[b.size()], limit + 1);
}

ArgumentSplit split_arguments(std::span<char* const> arguments, unsigned commands) {
    ArgumentSplit split;
    std::size_t at = 0;
    while (at < arguments.size()) {
        const std::string_view argument = arguments[at++];
        if (argument == "--") break;
        // An empty argument and a lone "-" count as stray too; the length test also guards the
        // reads of argument[1] below.
        if (argument.size() < 2 || argument[0] != '-') {
            split.error = stray(argument);
            return split;
        }
        if (argument == "-h") {
            split.asked = "help";
            split.error = step_over(arguments, at, commands);
            return split;
        }
        if (argument[1] != '-') {
            split.error = "velor: unknown option " + quote(argument.substr(0, 2)) + "; see velor --help";
            return split;
        }
        // The split is at the first "=", so later ones stay in the value, and "--name=" gives an
        // empty value rather than a missing one.
        const std::size_t equals = argument.find('=');
        const std::string_view written = argument.substr(2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
        const Lookup found = look_up(written, commands);
        if (found.option == nullptr) {
            split.error = found.problem;
            return split;
        }
        const OptionSpec& option = *found.option;
        const std::string name = "--" + std::string(option.name);
        if (option.name == "help" || option.name == "version") {
            if (equals != std::string_view::npos) {
                split.error = "velor: " + name + " takes no value";
                return split;
            }
            split.asked = option.name;
            split.error = step_over(arguments, at, commands);
            return split;
        }
        OptionValue value{std::string(option.name), {}};
        if (option.value_name.empty()) {
            if (equals != std::string_view::npos) {
                split.error = "velor: " + name + " takes no value";
                return split;
            }
        } else if (equals != std::string_view::npos) {
            value.value = argument.substr(equals + 1);
        } else if (at < arguments.size()) {
            // Taken whatever it looks like, so a value may begin with a dash, as in "--longitude
            // -80"; equally, "--name --print" makes "--print" the name.
            value.value = arguments[at++];
        } else {
            split.error = "velor: " + name + " needs a value: " + std::string(option.accepted);
            return split;
        }
        // Compared by the full name, so an abbreviation and its spelt-out form count as the same
        // option given twice.
        if (has_option(split.options, option.name)) {
            split.error = "velor: " + name + " given twice";
            return split;
        }
        split.options.push_back(std::move(value));
    }
    // Only "--" leaves arguments unread here, and the first of them is an error because velor's
    // options take no positional arguments.
    if (at < arguments.size()) split.error = stray(arguments[at]);
    return split;
}

std::string option_names_problem(const OptionValues& options, unsigned commands) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Lookup found = look_up(options[i].name, commands);
        // look_up also accepts abbreviations and "p", so the found name must equal the given one:
        // "p" finds print and is still refused as unknown.
        if (found.option == nullptr || found.option->name != options[i].name)
            return found.option == nullptr ? found.problem
                                           : "velor: unknown option " + quote("--" + options[i].name) + "; see velor --help";
        // Only earlier entries are compared, so a repeat is reported at its second place, after
        // problems with the names before it.
        for (std::size_t j = 0; j < i; ++j)
            if (options[j].name == options[i].name) return "velor: --" + options[i].name + " given twice";
    }
    return {};
}

}  // namespace velor
