#pragma once
#include <span>
#include <string>
#include <string_view>

namespace velor {

// The commands an option may belong to, one bit each. The horoscope, the
// batch, the panchangam and the dialogue are also reached without a command
// word, as `velor --date ...`, `velor --batch FILE`, `velor --panchangam ...`
// and `velor [--zone Z] [--ayanamsa NAME]`.
enum CommandBit : unsigned {
    for_horoscope = 1u << 0,
    for_batch = 1u << 1,
    for_panchangam = 1u << 2,
    for_dialogue = 1u << 3,
    for_match = 1u << 4,
    for_places = 1u << 5,
    for_calendar = 1u << 6,
    for_serve = 1u << 7,
    for_config = 1u << 8,
    for_every = 0xffffffffu,
};

// The commands reached without a command word: the options of any of them
// may stand on a command line that starts with an option.
inline constexpr unsigned for_no_command = for_horoscope | for_batch | for_panchangam | for_dialogue;

// The word that names each command on the command line, by its bit.
std::string_view command_word_of(CommandBit bit);

// One option: its long name (without the dashes), the name of its value in
// the usage text ("YYYY-MM-DD"; empty for a flag, which takes no value), the
// accepted form its messages name, the commands it goes with, and its help,
// one or more lines of at most 56 columns joined by line feeds.
struct OptionSpec {
    std::string_view name;
    std::string_view value_name;
    std::string_view accepted;
    unsigned commands;
    std::string_view help;
    // Whether a line "name = value" of the settings file may set it.
    bool setting = false;
    // Whether an abbreviation of the name was taken before options were
    // added beside it: a prefix that several options share but only one of
    // these keeps going to that one.
    bool abbreviation_kept = false;
    // What holds when neither the command line nor the settings file sets
    // it, as `velor config` shows it; empty for nothing at all.
    std::string_view shown_default = {};
};

// Every option of the program, in the order of the usage text.
std::span<const OptionSpec> option_table();

// The option of that long name, or nullptr.
const OptionSpec* find_option(std::string_view name);

// A list of words as the messages write it: "a, b or c".
std::string word_list(std::span<const std::string_view> words, std::string_view last_joint = " or ");

// The output formats of a horoscope and of the panchangam, and the chart
// styles: the lists the parser, the usage text and the messages read.
std::span<const std::string_view> horoscope_formats();
std::span<const std::string_view> panchangam_formats();
std::span<const std::string_view> chart_styles();

}  // namespace velor
