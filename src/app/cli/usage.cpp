/*
 * Builds the help texts as strings and prints nothing itself. The fixed synopsis and examples
 * frame parts generated from the command and option tables, so a new row there reaches the help
 * without a change here. A command mask picks the option rows: the general help passes for_every,
 * the help of one command its own bit. Both use the same layout routine, which keeps their columns
 * alike.
 */
#include "cli/usage.h"

#include "commands/option_table.h"

namespace velor {
namespace {

// Written by hand, unlike the option list: an option or value name changed in the option table has
// to be changed here too.
constexpr std::string_view synopsis =
    "Usage: velor\n"
    "       velor --date YYYY-MM-DD --time HH:MM [--zone ZONE] [--fold earlier|later]\n"
    "             --longitude ANGLE --latitude ANGLE [--name TEXT]\n"
    "             [--format FORMAT] [--print]\n"
    "             [--dasa [--dasa-depth N] [--dasa-year DAYS] [--dasa-at YYYY-MM-DD]]\n"
    "             [--svg FILE] [--chart STYLE]\n"
    "             [--ayanamsa NAME] [--sunrise hindu|visible]\n"
    "       velor [--zone ZONE [--fold earlier|later]] [--ayanamsa NAME]\n"
    "       velor --local [--fold earlier|later] [--ayanamsa NAME]\n"
    "       velor [--fold earlier|later] --batch FILE|- [--svg-dir DIR]\n"
    "             [--chart STYLE] [--ayanamsa NAME] [--sunrise hindu|visible]\n"
    "             [--jobs N]\n"
    "       velor --panchangam --date YYYY-MM-DD --longitude ANGLE --latitude ANGLE\n"
    "             [--zone ZONE] [--ayanamsa NAME] [--sunrise hindu|visible]\n"
    "             [--format text|json]\n"
    "       velor COMMAND [OPTIONS]\n"
    "       velor help [COMMAND] | --help | --version\n"
    "\n"
    "Without arguments velor asks for the entries in a dialogue, the time in UT;\n"
    "with --zone alone, the time on that zone's clock; with --local, the place by\n"
    "name and the time on its clock; with --ayanamsa, cast in that zodiac. With\n"
    "the entries given it casts one horoscope, or one per line of a batch, and\n"
    "writes it to standard output; --panchangam writes the almanac of a day\n"
    "instead.\n";

constexpr std::string_view examples =
    "Examples:\n"
    "  velor --date 1991-09-01 --time 17:30 --zone +05:30 --longitude 80:16 \\\n"
    "        --latitude 13:05 --name Ravi\n"
    "  velor --date 2024-07-04 --time 21:15 --zone America/New_York \\\n"
    "        --longitude 74W --latitude 40:43N\n"
    "  velor panchangam --date 2026-12-20 --zone +05:30 --longitude 80:16 \\\n"
    "        --latitude 13:05\n";

// The help column: an option's name and value, then its help lines.
constexpr std::size_t help_column = 21;

void append_options(std::string& text, unsigned commands) {
    for (const OptionSpec& option : option_table()) {
        // One shared bit is enough, so an option of several commands appears in the help of each.
        if ((option.commands & commands) == 0) continue;
        std::string head = "  --" + std::string(option.name);
        if (!option.value_name.empty()) head += " " + std::string(option.value_name);
        text += head;
        // At least two spaces must part head and help. A head of 19 characters gets exactly two,
        // up to column 21; one of 20 would get a single space, so its help starts on the next
        // line.
        if (head.size() + 2 <= help_column) {
            text.append(help_column - head.size(), ' ');
        } else {
            text += '\n';
            text.append(help_column, ' ');
        }
        for (const char c : option.help) {
            text += c;
            if (c == '\n') text.append(help_column, ' ');
        }
        text += '\n';
    }
}

void append_commands(std::string& text) {
    text += "Commands (velor help COMMAND tells each one's options):\n";
    for (const CommandSpec& command : command_table()) {
        std::string head = "  " + std::string(command.name);
        // resize pads but also cuts: with the two leading spaces, a name of 12 characters would
        // touch its summary and a longer one would lose its end.
        head.resize(14, ' ');
        text += head + std::string(command.summary) + "\n";
    }
}

}  // namespace

std::string usage_text() {
    std::string text(synopsis);
    text += '\n';
    append_commands(text);
    text += "\nOptions:\n";
    append_options(text, for_every);
    text += "\nFORMAT: " + word_list(horoscope_formats()) + " (a horoscope),\n" +
            "        " + word_list(panchangam_formats()) + " (the panchangam),\n" +
            "        text, json or svg (match)\nSTYLE:  " +
            word_list(chart_styles()) + "\n\n";
    text += examples;
    return text;
}

std::string command_usage_text(const CommandSpec& command) {
    std::string text = "Usage: velor " + std::string(command.name) + " ";
    // Continuation lines start under the synopsis's first character: "Usage: velor " is 13
    // characters and the space after the name one more, so for panchangam the indent is 24.
    for (const char c : command.synopsis) {
        text += c;
        if (c == '\n') text.append(14 + command.name.size(), ' ');
    }
    text += "\n\n" + std::string(command.summary) + "\n\nOptions:\n";
    append_options(text, command.bit);
    return text;
}

}  // namespace velor
