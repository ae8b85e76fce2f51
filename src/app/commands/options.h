#pragma once
#include <string>
#include <string_view>

#include "commands/command_io.h"
#include "commands/option_table.h"

#include "request/dasa_request.h"
#include "request/request.h"
#include "reckoning/ayanamsa_choice.h"
#include "svg/horoscope_svg.h"

namespace velor {

enum class OutputFormat { page, printer, json, dasa, svg, text, table };
enum class CommandAction { cast, batch, panchangam, dialogue, help, version };

// What the arguments ask for, every value checked.
struct CommandLine {
    CommandAction action = CommandAction::cast;
    HoroscopeRequest request{};  // cast: complete, the UT entries set
    OutputFormat format = OutputFormat::page;
    bool print = false;
    DasaRequest dasa{};  // wanted with --dasa or --format dasa
    std::string batch_path;  // batch: a file, or "-" for standard input
    std::string svg_path;    // cast: also write the SVG document to this file (empty: none)
    std::string svg_dir;     // batch: one SVG file per horoscope line in it (empty: none)
    ChartStyle chart = ChartStyle::south;
    Fold fold = Fold::none;            // batch: --fold, for every line
    int jobs = 0;  // batch: lines worked on at once; 0 for one per available processor
    // The zodiac (request.ayanamsa) was named with --ayanamsa; without it a
    // horoscope keeps the program's own and the panchangam takes lahiri.
    bool ayanamsa_given = false;
    bool dialogue_in_zone = false;  // dialogue: --zone was given (request.zone)
    bool zone_given = false;        // --zone was given (or set by the settings file)
    bool dialogue_local = false;    // dialogue: --local, in local time by place
    // --place: the line telling which place a name was taken for over others
    // of it ("velor: --place 'Madras': taken as ..."), empty when none.
    std::string place_note;
};

struct CommandLineParse {
    CommandLine command{};
    // One line, no line feed, naming the option and the accepted form or
    // range; empty when the arguments were accepted.
    std::string error;
};

// Reads the arguments after the program's name as split_arguments splits
// the options of a command line without a command word, then read_options.
CommandLineParse parse_command_line(int argc, char** argv);

// Reads the options in the order given (the command line's, or another
// door's with their names checked by option_names_problem). The
// first problem found ends the reading: an unknown option, a missing or
// malformed value, a value out of range, an option given twice, an argument
// that is not an option, --batch with a single-horoscope option, a missing
// --date, --time, --longitude or --latitude, a UT year outside -6000 to
// 6000, --dasa-depth, --dasa-year or --dasa-at without the dasa, the dasa
// with --format printer or svg, --node true with the page (--format page or
// printer, or --print), --vargas with a format that does not show it,
// --svg-dir or --jobs without --batch, or --chart with no SVG to draw. --help and --version are taken as soon as they are met:
// the options after them are stepped over unchecked, but an argument that is
// no option is an error there too. --zone with no other option but --fold
// starts the dialogue in that zone (request.zone). --ayanamsa and --sunrise
// go with a horoscope, a batch or the panchangam; --ayanamsa alone (or with
// --zone) starts the dialogue in that zodiac. --panchangam takes --date,
// --longitude, --latitude and --zone, and --format text or json.
// split_error, the problem that ended the splitting of the arguments, is
// told after a problem with an option read before it; asked, "help" or
// "version" when one of them was given. Without for_dialogue in commands
// (option_table's CommandBit), --zone or --ayanamsa alone is a horoscope
// missing its entries.
CommandLineParse read_options(const OptionValues& options, std::string_view split_error = {},
                              std::string_view asked = {}, unsigned commands = for_no_command);

// The problem with a value of the named option, as the command line tells
// it after the option and the quoted value; empty when it is accepted.
std::string option_value_problem(std::string_view name, const std::string& value);

// Reads a birth entry as the horoscope's option of that name reads it
// ("date", "time", "zone", "longitude", "latitude", "fold", "name") into the
// request. The problem, as the command line tells it after the option and
// the quoted value, or empty when the value is accepted.
std::string read_birth_entry(std::string_view name, const std::string& value, HoroscopeRequest& request);

// A value as an error message shows it: in single quotes, control characters
// (C0, DEL and C1) written as \xNN so that the message stays on its one line
// and the terminal does not act on it.
std::string quoted(std::string_view text);

}  // namespace velor
