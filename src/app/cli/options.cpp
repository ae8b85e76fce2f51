/*
 * Turns the argument vector into a CommandLine, or into one error text that names the offending
 * option. getopt_long walks the long-option table, a switch converts each value into the request,
 * and the flags in Seen record what was met. Conflicts with --batch and --panchangam are caught
 * inside the loop, whichever option comes first. Rules that need the whole line, such as the
 * format's fit and the required options, are checked after it in a fixed order. The first problem
 * ends the parse, so the command may then be half filled and a caller must look at the error
 * first.
 */
#include "cli/options.h"

#include <getopt.h>

#include <cstdio>
#include <string_view>

#include "cli/batch_jobs.h"
#include "cli/quoted_value.h"
#include "request/entries.h"
#include "report/message_text.h"

namespace velor {
namespace {

// The values double as indexes into Seen::flags, so a new one must be distinct and below 128, and
// must not be '?' or ':', which getopt_long returns for errors. The letters are not short options:
// the option string passed to getopt_long lists none, so "-d" is reported as unknown.
enum OptionCode : int {
    option_date = 'd',
    option_time = 't',
    option_zone = 'z',
    option_longitude = 'o',
    option_latitude = 'a',
    option_name = 'n',
    option_format = 'f',
    option_print = 'p',
    option_batch = 'b',
    option_jobs = 'j',
    option_ayanamsa = 'Y',
    option_panchangam = 'P',
    option_sunrise = 'r',
    option_help = 'h',
    option_version = 'V',
    option_dasa = 'D',
    option_dasa_depth = 'e',
    option_dasa_year = 'y',
    option_dasa_at = 'A',
    option_svg = 's',
    option_svg_dir = 'S',
    option_chart = 'c',
    option_fold = 'F',
};

// Each row's null flag pointer makes getopt_long return the row's code. Rows sharing a code are
// found in table order by option_name_of, so "print" has to stay ahead of "p" for messages to say
// --print. The row of zeros ends the table for getopt_long, and the loops here skip it by its null
// name.
constexpr option long_options[] = {
    {"date", required_argument, nullptr, option_date},
    {"time", required_argument, nullptr, option_time},
    {"zone", required_argument, nullptr, option_zone},
    {"longitude", required_argument, nullptr, option_longitude},
    {"latitude", required_argument, nullptr, option_latitude},
    {"name", required_argument, nullptr, option_name},
    {"format", required_argument, nullptr, option_format},
    {"print", no_argument, nullptr, option_print},
    {"batch", required_argument, nullptr, option_batch},
    {"jobs", required_argument, nullptr, option_jobs},
    {"ayanamsa", required_argument, nullptr, option_ayanamsa},
    {"panchangam", no_argument, nullptr, option_panchangam},
    {"sunrise", required_argument, nullptr, option_sunrise},
    {"help", no_argument, nullptr, option_help},
    {"version", no_argument, nullptr, option_version},
    {"dasa", no_argument, nullptr, option_dasa},
    {"dasa-depth", required_argument, nullptr, option_dasa_depth},
    {"dasa-year", required_argument, nullptr, option_dasa_year},
    {"dasa-at", required_argument, nullptr, option_dasa_at},
    {"svg", required_argument, nullptr, option_svg},
    {"svg-dir", required_argument, nullptr, option_svg_dir},
    {"chart", required_argument, nullptr, option_chart},
    {"fold", required_argument, nullptr, option_fold},
    // "--p" was --print before --panchangam came; an exact name keeps it so.
    {"p", no_argument, nullptr, option_print},
    {nullptr, 0, nullptr, 0},
};

// The accepted form of each option's value, for the messages.
const char* value_form(int code) {
    // These texts only describe the values; the tests themselves are in the switch of
    // parse_command_line and the parsers it calls. A change to what an option accepts has to be
    // made in both places. Options that take no value fall to the empty default.
    switch (code) {
        case option_date: return "YYYY-MM-DD";
        case option_time: return "HH:MM";
        case option_zone: return "+HH:MM, -HH:MM, a zone name such as Asia/Kolkata, or LMT";
        case option_longitude:
        case option_latitude: return "D:M or decimal degrees";
        case option_name: return "a text of at most 58 bytes";
        case option_format: return "page, printer, json, dasa or svg";
        case option_dasa_depth: return "1, 2 or 3";
        case option_dasa_year: return "365.25, 365.2422, 365.256363 or 360";
        case option_dasa_at: return "YYYY-MM-DD";
        case option_batch: return "a file, or - for standard input";
        case option_jobs: return "a number of threads, 1 to 1024";
        case option_svg: return "a file to write the SVG document to";
        case option_svg_dir: return "a directory for the batch's SVG files";
        case option_chart: return "south or north";
        case option_fold: return "earlier or later";
        case option_ayanamsa: return ayanamsa_forms;
        case option_sunrise: return "hindu or visible";
        default: return "";
    }
}

// Finds the first row with this code, so an option written as --p or abbreviated is still reported
// by its full name: option_print gives "--print".
std::string option_name_of(int code) {
    for (const option& o : long_options) {
        if (o.name != nullptr && o.val == code) return std::string("--") + o.name;
    }
    return "?";
}

// The long options whose names begin with what was written after "--", as
// "--a, --b".
std::string options_starting(std::string_view written) {
    // Drops the leading "--"; text shorter than two characters gives an empty prefix rather than
    // an out-of-range substr. An empty prefix would match each name in the table, so it returns no
    // matches instead.
    const std::string_view prefix = written.substr(written.size() < 2 ? written.size() : 2);
    std::string matches;
    if (prefix.empty()) return matches;
    for (const option& o : long_options) {
        if (o.name == nullptr || std::string_view(o.name).substr(0, prefix.size()) != prefix)
            continue;
        // The comma goes in only before a second or later match, and parse_command_line relies on
        // that: a comma in the result means at least two names. For "--lo" the result is
        // "--longitude" alone, while "--svg" gives "--svg, --svg-dir".
        if (!matches.empty()) matches += ", ";
        matches += std::string("--") + o.name;
    }
    return matches;
}

// The year lengths --dasa-year takes, written as the user writes them.
const double* dasa_year_named(std::string_view text) {
    struct Named {
        std::string_view text;
        double days;
    };
    // Static storage is needed because the function returns a pointer into this array. The
    // comparison is by text, so "365.25" is found while "365.250" is not, and the caller gets
    // nullptr.
    static constexpr Named years[] = {{"365.25", dasa_year_julian},
                                      {"365.2422", dasa_year_tropical},
                                      {"365.256363", dasa_year_sidereal},
                                      {"360", dasa_year_savana}};
    for (const Named& y : years) {
        if (y.text == text) return &y.days;
    }
    return nullptr;
}

// Written as a list of exceptions: an option added to the enum counts as belonging to one
// horoscope, and is refused with --batch, until it is named here. --panchangam is excepted because
// its clash with --batch has a message of its own.
bool single_horoscope_option(int code) {
    return code != option_batch && code != option_jobs && code != option_help && code != option_version &&
           code != option_svg_dir && code != option_chart &&
           code != option_fold &&  // a batch's lines take the fold too
           code != option_ayanamsa && code != option_sunrise && code != option_panchangam;
}

// What --panchangam, the almanac of a whole day, takes besides itself.
bool panchangam_option(int code) {
    // Written as a list of what is allowed, the opposite way round from single_horoscope_option: a
    // new option is refused with --panchangam until it is added. --fold is not in the list, so it
    // is refused although --zone is taken.
    return code == option_date || code == option_zone || code == option_longitude ||
           code == option_latitude || code == option_format || code == option_ayanamsa ||
           code == option_sunrise || code == option_panchangam;
}

// The options met so far, one flag per option code.
struct Seen {
    // Indexed directly by option code, which is why the codes must stay below 128.
    bool flags[128] = {};
    bool any_single = false;
    // Holds a code only once any_single is true; it is kept so that the --batch error can name the
    // option the user wrote first.
    int first_single = 0;
};

// Builds "velor: --option VALUE: problem", the shape shared by the errors about a value that was
// given but not accepted.
std::string value_error(int code, std::string_view value, const char* problem) {
    return "velor: " + option_name_of(code) + " " + quoted_value(value) + ": " + problem;
}

}  // namespace

// The text is escaped before the quotes are put round it, so the outer pair is added as it stands.
std::string quoted(std::string_view text) { return "'" + escaped_for_message(text) + "'"; }

// Works in two stages: the loop reads options one at a time, then the checks below it decide which
// command was asked for and whether its options fit. Each later check relies on the earlier
// returns, so their order matters: the horoscope's required options, for one, are tested only
// after batch, almanac and dialogue have returned. getopt_long's state is global, so two threads
// must not parse at the same time.
CommandLineParse parse_command_line(int argc, char** argv) {
    CommandLineParse parse;
    CommandLine& command = parse.command;
    HoroscopeRequest& request = command.request;
    // These views keep the user's own spelling for later messages and the late format check; they
    // point into argv. The "+00:00" is what the closing error shows when --zone was not given.
    std::string_view date_text, time_text, zone_text = "+00:00", format_text;
    Seen seen;
    int asked = 0;  // option_help or option_version, the first one given
    request.local.second = 30;  // as the dialogue sets it

    // "+": stop at the first argument that is not an option, so that every
    // argument is read in its place; ":": a missing value is told apart from
    // an unknown option. getopt_long keeps its place in globals: optind = 0
    // starts it afresh.
    optind = 0;
    // Stops getopt_long from printing messages of its own; problems are returned in parse.error
    // instead.
    opterr = 0;
    for (;;) {
        // Taken before the call, because getopt_long moves optind past the argument, and past its
        // value too. The error branch needs the argument as it was written. On the first round
        // optind is still 0, which stands for index 1.
        const int at = optind == 0 ? 1 : optind;
        const int code = getopt_long(argc, argv, "+:", long_options, nullptr);
        if (code == -1) break;
        const std::string_view argument = at < argc ? argv[at] : "";

        // After --help or --version the options are only stepped over (with
        // their values): whatever they hold, the help or the version is
        // shown, but an argument that is no option is still stray.
        if (asked != 0) continue;
        // With the leading ':' in the option string, ':' means a missing value and '?' covers the
        // rest: an unknown name, an ambiguous abbreviation, or a value given to an option that
        // takes none.
        if (code == '?' || code == ':') {
            const bool long_form = argument.substr(0, 2) == "--";
            // Cuts a long option at '=', so "--colour=red" is reported as "--colour"; a short one
            // is cut to the dash and its letter.
            const std::string_view written =
                long_form ? argument.substr(0, argument.find('=')) : argument.substr(0, 2);
            // For a missing value optopt holds the code of the option concerned, which gives both
            // its name and the form it expects.
            if (code == ':') {
                parse.error = "velor: " + option_name_of(optopt) + " needs a value: " +
                              value_form(optopt);
            } else if (long_form && optopt != 0) {
                // A nonzero optopt on a long option means the name was recognised, so the fault is
                // the value joined to it, as in "--dasa=3". For an unknown or ambiguous name
                // optopt is 0.
                parse.error = "velor: " + option_name_of(optopt) + " takes no value";
            } else if (const std::string matches = options_starting(written); long_form &&
                       matches.find(',') != std::string::npos) {
                // An abbreviation that fits one option is accepted by getopt_long and does not
                // come here. "--lat" is read as --latitude, while "--da" is refused with a list
                // that begins "--date, --dasa".
                parse.error = "velor: ambiguous option " + quoted(written) + ": " + matches;
            } else {
                parse.error = "velor: unknown option " + quoted_value(written) + "; see velor --help";
            }
            return parse;
        }
        // --help or --version is taken as soon as it is met; the arguments
        // after it are still stepped over, so that a stray one is the usage
        // error it is anywhere else.
        if (code == option_help || code == option_version) {
            // Later rounds stop at the test of asked above, so the first of the two options wins:
            // "--help --version" shows the help.
            asked = code;
            continue;
        }
        // Repeats are matched by code, not by spelling, so "--p --print" is refused as --print
        // given twice.
        if (seen.flags[code]) {
            parse.error = "velor: " + option_name_of(code) + " given twice";
            return parse;
        }
        seen.flags[code] = true;
        if (single_horoscope_option(code)) {
            if (!seen.any_single) seen.first_single = code;
            seen.any_single = true;
        }
        // Tested after each option rather than once at the end, so the clash is found in either
        // order. With "--date 2000-01-01 --time 10:00 --batch FILE" it is found at --batch, and
        // the message names --date.
        if (seen.flags[option_batch] && seen.any_single) {
            parse.error = "velor: --batch cannot be combined with " +
                          option_name_of(seen.first_single) +
                          ": a batch takes every horoscope from its lines";
            return parse;
        }
        if (seen.flags[option_batch] && seen.flags[option_panchangam]) {
            parse.error = "velor: --batch cannot be combined with --panchangam";
            return parse;
        }
        if (seen.flags[option_panchangam]) {
            // Runs again for each option once --panchangam has been met, so options before and
            // after it are both caught. The scan goes by code, not by the order written: with
            // --name ('n', 110) and --fold ('F', 70) both before --panchangam, the message names
            // --fold.
            for (int other = 0; other < 128; ++other) {
                if (seen.flags[other] && !panchangam_option(other) && other != option_batch) {
                    parse.error = "velor: --panchangam cannot be combined with " +
                                  option_name_of(other) +
                                  ": it takes --date, --longitude, --latitude, --zone, "
                                  "--ayanamsa, --sunrise and --format text or json";
                    return parse;
                }
            }
        }

        // optarg is null for an option without a value, and a string_view must not be built from a
        // null pointer.
        const std::string_view value = optarg != nullptr ? optarg : "";
        // Null means the value was accepted. A case that sets it only points at a text, so that
        // text must still exist after the switch, where the error is built.
        const char* problem = nullptr;
        switch (code) {
            case option_date: {
                const auto date = parse_date(value);
                problem = date.problem;
                request.local.year = date.value.year;
                request.local.month = date.value.month;
                request.local.day = date.value.day;
                date_text = value;
                break;
            }
            case option_time: {
                const auto time = parse_time(value, request.local);
                problem = time.problem;
                request.local.hour = time.value.hour;
                request.local.minute = time.value.minute;
                time_text = value;
                break;
            }
            case option_zone: {
                // The zone's problem is a string owned by this local result, so the error is built
                // here; a pointer carried out of the case would dangle.
                const ZoneParse zone = parse_zone_choice(value);
                if (!zone.problem.empty()) {
                    parse.error = value_error(code, value, zone.problem.c_str());
                    return parse;
                }
                // --fold may come before --zone. Assigning the whole zone would overwrite the fold
                // already stored in it, so it is saved and put back.
                const Fold fold = request.zone.fold;
                request.zone = zone.value;
                request.zone.fold = fold;
                request.zone_minutes = zone.value.offset_minutes;
                zone_text = value;
                break;
            }
            case option_fold: {
                const auto fold = parse_fold(value);
                problem = fold.problem;
                request.zone.fold = fold.value;
                break;
            }
            case option_longitude: {
                const auto angle = parse_longitude(value);
                problem = angle.problem;
                request.longitude_degrees = angle.value;
                break;
            }
            case option_latitude: {
                const auto angle = parse_latitude(value);
                problem = angle.problem;
                request.latitude_degrees = angle.value;
                break;
            }
            case option_name:
                problem = name_problem(value);
                if (problem == nullptr) set_request_name(request, value);
                break;
            case option_format:
                // Which forms go with the command is checked once it is known.
                format_text = value;
                if (!same_letters(value, "page") && !same_letters(value, "printer") &&
                    !same_letters(value, "json") && !same_letters(value, "dasa") &&
                    !same_letters(value, "svg") && !same_letters(value, "text")) {
                    // Only unknown words are refused here. "text" passes even without
                    // --panchangam, which may still follow; the check after the loop settles it.
                    problem = seen.flags[option_panchangam]
                                  ? "expected text or json with --panchangam"
                                  : "expected page, printer, json, dasa or svg";
                }
                break;
            case option_ayanamsa:
                if (const auto choice = parse_ayanamsa(value)) {
                    request.ayanamsa = *choice;
                    // Recorded because the almanac puts in its own default when the user named no
                    // ayanamsa.
                    command.ayanamsa_given = true;
                } else {
                    problem = "expected velor, lahiri, raman, krishnamurti, fagan-bradley, "
                              "tropical or user:YYYY-MM-DD:DEGREES";
                }
                break;
            case option_sunrise:
                if (value == "hindu") {
                    request.sunset = SunriseDefinition::hindu;
                } else if (value == "visible") {
                    request.sunset = SunriseDefinition::visible;
                } else {
                    problem = "expected hindu or visible";
                }
                break;
            case option_panchangam: command.action = CommandAction::panchangam; break;
            case option_dasa: break;
            case option_dasa_depth:
                if (value == "1" || value == "2" || value == "3") {
                    // The value is a single digit by now, so its first character gives the number:
                    // '3' - '0' is 3.
                    command.dasa.depth = value[0] - '0';
                } else {
                    problem = "expected 1, 2 or 3";
                }
                break;
            case option_dasa_year: {
                const double* year_days = dasa_year_named(value);
                if (year_days != nullptr) {
                    command.dasa.year_days = *year_days;
                } else {
                    problem = "expected 365.25, 365.2422, 365.256363 or 360";
                }
                break;
            }
            case option_dasa_at: {
                const auto date = parse_date_any_year(value);
                problem = date.problem;
                command.dasa.at = date.value;
                command.dasa.at_given = true;
                break;
            }
            case option_print: command.print = true; break;
            case option_batch:
                command.action = CommandAction::batch;
                // Points into argv through optarg, and the empty value is refused below.
                command.batch_path = optarg;
                if (value.empty()) problem = "expected a file, or - for standard input";
                break;
            case option_jobs: {
                // Digits alone: no sign, no blanks, no leading zero.
                int jobs = 0;
                // The limit of four characters keeps the sum at 9999 or less, so it cannot
                // overflow, and refusing a leading '0' also refuses "0" itself. "1024" builds up
                // as 1, 10, 102, 1024 and is taken; "1025" passes as digits and fails the range
                // test.
                const bool digits = !value.empty() && value.size() <= 4 && value[0] != '0' &&
                                    value.find_first_not_of("0123456789") == std::string_view::npos;
                if (digits) {
                    for (const char c : value) jobs = jobs * 10 + (c - '0');
                }
                // The range is spelled out in the message here and in value_form, so a change of
                // the limit stops the build until both texts are brought into line.
                static_assert(max_batch_jobs == 1024, "the message gives the range");
                if (!digits || jobs > max_batch_jobs) {
                    problem = "expected a number of threads, 1 to 1024";
                } else {
                    command.jobs = jobs;
                }
                break;
            }
            case option_svg:
                // Stays a pointer into argv; the test for --chart after the loop reads null as
                // "--svg not given".
                command.svg_path = optarg;
                if (value.empty()) problem = "expected a file to write the SVG document to";
                break;
            case option_svg_dir:
                command.svg_dir = optarg;
                if (value.empty()) problem = "expected a directory for the batch's SVG files";
                break;
            case option_chart:
                if (value == "south") {
                    command.chart = ChartStyle::south;
                } else if (value == "north") {
                    command.chart = ChartStyle::north;
                } else {
                    problem = "expected south or north";
                }
                break;
            default: break;
        }
        // The case may already have stored parts of the refused value in the request, which is why
        // nothing in the command counts once error is set.
        if (problem != nullptr) {
            parse.error = value_error(code, value, problem);
            return parse;
        }
    }

    // getopt_long stopped at something that is no option, or after a "--". This comes before the
    // help and version return, so a stray argument is an error even with --help.
    if (optind < argc) {
        parse.error = "velor: unexpected argument " + quoted_value(argv[optind]) +
                      "; the values are given with their options, see velor --help";
        return parse;
    }
    // Returns before the checks on missing or clashing options, so "--date 2000-01-01 --help"
    // shows the help rather than asking for the time.
    if (asked != 0) {
        command.action = asked == option_help ? CommandAction::help : CommandAction::version;
        return parse;
    }
    // Has to wait until the loop is over, since --jobs may be written before --batch.
    if (seen.flags[option_jobs] && command.action != CommandAction::batch) {
        parse.error = "velor: --jobs goes with --batch: it sets how many lines are worked on at once";
        return parse;
    }
    // The action is final by now, so the word can be matched against it: json goes with both kinds
    // of output, text with the almanac alone, and page, printer, dasa and svg with a horoscope
    // alone. "--format text" without --panchangam passes the loop and is refused here.
    if (seen.flags[option_format]) {
        const bool panchangam = command.action == CommandAction::panchangam;
        if (panchangam && same_letters(format_text, "text")) {
            command.format = OutputFormat::text;
        } else if (same_letters(format_text, "json")) {
            command.format = OutputFormat::json;
        } else if (!panchangam && same_letters(format_text, "page")) {
            command.format = OutputFormat::page;
        } else if (!panchangam && same_letters(format_text, "printer")) {
            command.format = OutputFormat::printer;
        } else if (!panchangam && same_letters(format_text, "dasa")) {
            command.format = OutputFormat::dasa;
        } else if (!panchangam && same_letters(format_text, "svg")) {
            command.format = OutputFormat::svg;
        } else {
            parse.error = value_error(option_format, format_text,
                                      panchangam ? "expected text or json with --panchangam"
                                                 : "expected page, printer, json, dasa or svg");
            return parse;
        }
    } else if (command.action == CommandAction::panchangam) {
        // Without --format the almanac is set to text; other commands keep the format CommandLine
        // starts with.
        command.format = OutputFormat::text;
    }
    if (seen.flags[option_svg_dir] && command.action != CommandAction::batch) {
        parse.error = "velor: --svg-dir DIR is for --batch FILE; one horoscope takes --svg FILE";
        return parse;
    }
    // Needs the final format, so it follows the block above. For a batch only --svg-dir can
    // satisfy it, because --format and --svg are refused with --batch.
    if (seen.flags[option_chart] && command.format != OutputFormat::svg &&
        command.svg_path == nullptr && command.svg_dir == nullptr) {
        parse.error = "velor: --chart draws the SVG charts; give it with --format svg, "
                      "--svg FILE or --svg-dir DIR";
        return parse;
    }
    if (command.action == CommandAction::batch) {
        // Copies the fold out of the request to the command itself, and returns before the
        // dialogue and required-option checks, since a batch has no date or place on the command
        // line.
        command.fold = request.zone.fold;
        return parse;
    }
    if (command.action == CommandAction::panchangam) {
        // Fills in the almanac's default only when --ayanamsa was absent; without the flag an
        // explicit choice would be overwritten.
        if (!command.ayanamsa_given) request.ayanamsa = lahiri_ayanamsa();
        // --time is not asked for, as the almanac covers a whole day, and --zone may be left out.
        // The first missing option in this order is the one reported.
        for (const int code : {option_date, option_longitude, option_latitude}) {
            if (!seen.flags[code]) {
                parse.error = "velor: --panchangam needs " + option_name_of(code) + " " +
                              value_form(code) + "; see velor --help";
                return parse;
            }
        }
        return parse;
    }
    // --zone or --ayanamsa alone (--zone with --fold or not): the dialogue, in
    // that zone's clock and that zodiac.
    bool only_dialogue = seen.flags[option_zone] || seen.flags[option_ayanamsa];
    for (const option& o : long_options) {
        if (o.name != nullptr && o.val != option_zone && o.val != option_fold &&
            o.val != option_ayanamsa && seen.flags[o.val])
            only_dialogue = false;
    }
    if (only_dialogue) {
        command.action = CommandAction::dialogue;
        command.dialogue_in_zone = seen.flags[option_zone];
        return parse;
    }

    // From here on the command is a single horoscope. --zone is not among the four, and the first
    // one missing in this order is named.
    for (const int code : {option_date, option_time, option_longitude, option_latitude}) {
        if (!seen.flags[code]) {
            parse.error = "velor: " + option_name_of(code) + " " + value_form(code) +
                          " is required; see velor --help";
            return parse;
        }
    }
    // Settled before the loop below, which uses it to refuse dasa details that would have no
    // effect. "--dasa-depth 2" alone is an error, while "--format dasa --dasa-depth 2" is taken.
    command.dasa.wanted = seen.flags[option_dasa] || command.format == OutputFormat::dasa;
    for (const int code : {option_dasa_depth, option_dasa_year, option_dasa_at}) {
        if (seen.flags[code] && !command.dasa.wanted) {
            parse.error = "velor: " + option_name_of(code) + " needs --dasa or --format dasa";
            return parse;
        }
    }
    // Only an explicit --dasa can clash with printer or svg; --format dasa has already taken the
    // place of those formats.
    if (seen.flags[option_dasa] && command.format == OutputFormat::printer) {
        parse.error =
            "velor: --dasa cannot be combined with --format printer: the printer stream is the "
            "page alone";
        return parse;
    }
    if (seen.flags[option_dasa] && command.format == OutputFormat::svg) {
        parse.error =
            "velor: --dasa cannot be combined with --format svg: the SVG document holds the "
            "charts alone";
        return parse;
    }
    // Comes last because it needs date, time and zone together, each already accepted alone. The
    // error therefore quotes the three as the user wrote them.
    if (const std::string problem = set_ut_entries(request); !problem.empty()) {
        parse.error = "velor: --date " + std::string(date_text) + " --time " +
                      std::string(time_text) + " --zone " + std::string(zone_text) + ": " +
                      problem;
    }
    return parse;
}

}  // namespace velor
