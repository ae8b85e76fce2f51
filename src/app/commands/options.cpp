/*
 * Turns options already split from a command line into one command with its request, or into one
 * message saying what is wrong. read_options walks the options in the user's order, records each
 * in Seen, checks the combination so far, and offers the value to read_entry, read_setting and
 * read_chart_setting, which share one set of codes. What depends on several options waits for the
 * end of the walk: first --local, then --place, then command_problem, which settles the format
 * before the checks that read it. read_birth_entry and option_value_problem use the same readers
 * for one value and return the bare problem without the option's name.
 */
#include "commands/options.h"

#include <cstdio>
#include <string_view>

#include "commands/arguments.h"
#include "commands/batch_jobs.h"
#include "commands/option_table.h"
#include "commands/place_option.h"
#include "commands/zone_hint.h"
#include "commands/quoted_value.h"
#include "request/entries.h"
#include "report/message_text.h"

namespace velor {
namespace {

// Each code is also an index into Seen::flags, so the codes must differ from one another and stay
// between 1 and 127. Zero is kept free, because code_of returns it for a name it does not know.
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
    option_vargas = 'v',
    option_svg_charts = 'C',
    option_node = 'N',
    option_script = 'T',
    option_place = 'L',
    option_local = 'l',
};

// The option codes by long name, in the option table's order.
struct NamedCode {
    // A new option needs a row here as well as in the option table: without one, code_of gives 0
    // and none of the readers sees its value.
    std::string_view name;
    int code;
};
constexpr NamedCode option_codes[] = {
    {"date", option_date},         {"time", option_time},
    {"zone", option_zone},         {"longitude", option_longitude},
    {"latitude", option_latitude}, {"name", option_name},
    {"format", option_format},     {"print", option_print},
    {"batch", option_batch},       {"jobs", option_jobs},
    {"ayanamsa", option_ayanamsa}, {"panchangam", option_panchangam},
    {"sunrise", option_sunrise},   {"help", option_help},
    {"version", option_version},   {"dasa", option_dasa},
    {"dasa-depth", option_dasa_depth}, {"dasa-year", option_dasa_year},
    {"dasa-at", option_dasa_at},   {"svg", option_svg},
    {"svg-dir", option_svg_dir},   {"chart", option_chart},
    {"fold", option_fold},         {"vargas", option_vargas},
    {"svg-charts", option_svg_charts}, {"node", option_node},
    {"script", option_script},     {"place", option_place},
    {"local", option_local},
};

int code_of(std::string_view name) {
    for (const NamedCode& named : option_codes)
        if (named.name == name) return named.code;
    // The match is on the full name, so an abbreviation has to be expanded before it gets here.
    // Zero still fits Seen::flags as an index.
    return 0;
}

// The accepted form of each option's value, for the messages.
std::string value_form(int code) {
    // The result of find_option is dereferenced at once, so every name in option_codes needs an
    // entry in the option table.
    for (const NamedCode& named : option_codes)
        if (named.code == code) return std::string(find_option(named.name)->accepted);
    return {};
}

std::string option_name_of(int code) {
    for (const NamedCode& named : option_codes)
        if (named.code == code) return "--" + std::string(named.name);
    return "?";
}

// The year lengths --dasa-year takes, written as the user writes them.
const double* dasa_year_named(std::string_view text) {
    struct Named {
        std::string_view text;
        double days;
    };
    // The comparison is between texts, not numbers: "365.25" matches and "365.250" does not. The
    // array is static because the function returns a pointer into it, which the caller reads after
    // the return.
    static constexpr Named years[] = {{"365.25", dasa_year_julian},
                                      {"365.2422", dasa_year_tropical},
                                      {"365.256363", dasa_year_sidereal},
                                      {"360", dasa_year_savana}};
    for (const Named& y : years) {
        if (y.text == text) return &y.days;
    }
    return nullptr;
}

// Says which options describe one horoscope and so clash with --batch. It lists the exceptions, so
// a new option counts as a single horoscope's, and is refused beside --batch, until it is added
// here.
bool single_horoscope_option(int code) {
    return code != option_batch && code != option_jobs && code != option_help && code != option_version &&
           code != option_svg_dir && code != option_chart && code != option_vargas &&
           code != option_svg_charts && code != option_node && code != option_script &&
           code != option_fold &&  // a batch's lines take the fold too
           code != option_ayanamsa && code != option_sunrise && code != option_panchangam;
}

// What --panchangam, the almanac of a whole day, takes besides itself.
bool panchangam_option(int code) {
    // Here the options that are allowed are listed, the reverse of single_horoscope_option: a new
    // option is refused beside --panchangam until it is added. --fold is not in the list, so the
    // two cannot be combined.
    return code == option_date || code == option_zone || code == option_longitude || code == option_place ||
           code == option_latitude || code == option_format || code == option_ayanamsa ||
           code == option_sunrise || code == option_panchangam;
}

// The options met so far, one flag per option code.
struct Seen {
    // Indexed directly by option code; slot 0 takes the names code_of does not know.
    bool flags[128] = {};
    bool any_single = false;
    // The code of the first such option in the user's order, which the --batch message names. It
    // means something only when any_single is set.
    int first_single = 0;
};

// Builds the whole message around a short problem. problem_after_value looks for the quoted value
// followed by ": ", so the two must change together.
std::string value_error(int code, std::string_view value, const char* problem) {
    return "velor: " + option_name_of(code) + " " + quoted_value(value) + ": " + problem;
}

// The texts of the entries whose problems are told together.
struct EntryTexts {
    // These are views into the option values, not copies, so the values must outlive this struct.
    // The default zone is what the message about a date and time shows when no --zone was given.
    std::string_view date, time, zone = "+00:00", format, place;
};

std::string format_problem(bool panchangam) {
    return panchangam ? "expected " + word_list(panchangam_formats()) + " with --panchangam"
                      : "expected " + word_list(horoscope_formats());
}

bool is_one_of(std::string_view value, std::span<const std::string_view> words) {
    for (const std::string_view word : words)
        if (same_letters(value, word)) return true;
    return false;
}

// A problem with the combination of the options met so far; empty when
// there is none.
std::string combination_problem(const Seen& seen) {
    // Runs after each option is flagged and before its value is read, so a clash is told at the
    // option that completes it, even when that option's value is bad too.
    if (seen.flags[option_batch] && seen.any_single) {
        return "velor: --batch cannot be combined with " + option_name_of(seen.first_single) +
               ": a batch takes every horoscope from its lines";
    }
    if (seen.flags[option_batch] && seen.flags[option_panchangam])
        return "velor: --batch cannot be combined with --panchangam";
    if (seen.flags[option_panchangam]) {
        // The loop goes by code, not by the order typed, and the lowest offending code is the one
        // named. With --time and then --name before --panchangam, the message names --name, since
        // 'n' comes before 't'.
        for (int other = 0; other < 128; ++other) {
            if (seen.flags[other] && !panchangam_option(other) && other != option_batch) {
                return "velor: --panchangam cannot be combined with " + option_name_of(other) +
                       ": it takes --date, --longitude, --latitude, --zone, "
                       "--ayanamsa, --sunrise and --format text or json";
            }
        }
    }
    return {};
}

// The problem with an entry of the horoscope's instant and place, or
// nullptr; the value goes into the request.
const char* read_entry(int code, const std::string& value, HoroscopeRequest& request,
                       EntryTexts& texts, std::string& error) {
    // A problem comes back in one of two ways: a returned text is the short reason, which the
    // caller wraps with the option and value, while a filled error is a complete message and goes
    // with a nullptr return. Callers have to look at both. Codes that belong to the other readers
    // fall to the default and change nothing.
    switch (code) {
        case option_date: {
            // The fields are stored before the problem is known, so after a refusal the request
            // holds whatever the parser left in value and must not be used for a chart.
            const auto date = parse_date(value);
            request.local.year = date.value.year;
            request.local.month = date.value.month;
            request.local.day = date.value.day;
            texts.date = value;
            return date.problem;
        }
        case option_time: {
            const auto time = parse_time(value, request.local);
            request.local.hour = time.value.hour;
            request.local.minute = time.value.minute;
            request.local.second = time.value.second;
            texts.time = value;
            return time.problem;
        }
        case option_zone: {
            const ZoneParse zone = parse_zone_choice(value);
            if (!zone.problem.empty()) {
                // The zone's problem is a string local to this case; returning its c_str() would
                // leave the caller with a dangling pointer. The full message is therefore built
                // here, while the string still exists.
                error = value_error(code, value, zone.problem.c_str());
                return nullptr;
            }
            // Assigning the parsed zone replaces the whole zone, fold included. Saving the fold
            // first lets --fold stand before or after --zone with the same result.
            const Fold fold = request.zone.fold;
            request.zone = zone.value;
            request.zone.fold = fold;
            request.zone_minutes = zone.value.offset_minutes;
            texts.zone = value;
            return nullptr;
        }
        case option_fold: {
            const auto fold = parse_fold(value);
            request.zone.fold = fold.value;
            return fold.problem;
        }
        case option_longitude: {
            const auto angle = parse_longitude(value);
            request.longitude_degrees = angle.value;
            return angle.problem;
        }
        case option_latitude: {
            const auto angle = parse_latitude(value);
            request.latitude_degrees = angle.value;
            return angle.problem;
        }
        case option_place:
            // Only noted here. The place is looked up after the walk, when it is known whether
            // --longitude, --latitude or --zone was given beside it.
            texts.place = value;
            return nullptr;
        case option_name: {
            const char* problem = name_problem(value);
            if (problem == nullptr) set_request_name(request, value);
            return problem;
        }
        default: return nullptr;
    }
}

// The problem with a setting of the chart (the divisional charts, the node,
// the script of the names), or empty; the value goes into the request.
std::string read_chart_setting(int code, const std::string& value, HoroscopeRequest& request) {
    switch (code) {
        case option_vargas:
        // Both options take the same kind of list and differ only in where it goes: --vargas fills
        // json_vargas, --svg-charts fills svg_charts.
        case option_svg_charts:
            return read_varga_list(value, code == option_vargas ? request.chart.json_vargas
                                                                 : request.chart.svg_charts);
        case option_node:
            return read_node_model(value, request.chart.node) ? std::string()
                                                              : "expected mean or true";
        case option_script:
            return read_name_script(value, request.chart.script) ? std::string()
                                                                 : "expected latin or tamil";
        default: return {};
    }
}

// "--jobs": digits alone, no sign, no blanks, no leading zero, 1 to 1024.
const char* read_jobs(std::string_view value, int& jobs) {
    // Four digits at most keep count at 9999 or below, so the sum cannot overflow. "1024" builds
    // up as 1, 10, 102, 1024 and passes; "1025" is stopped by the range check below; "0" and "08"
    // fail on the leading zero.
    const bool digits = !value.empty() && value.size() <= 4 && value[0] != '0' &&
                        value.find_first_not_of("0123456789") == std::string_view::npos;
    int count = 0;
    if (digits) {
        for (const char c : value) count = count * 10 + (c - '0');
    }
    // The message spells the limit out as text, so changing max_batch_jobs stops the build here
    // until the message is changed with it.
    static_assert(max_batch_jobs == 1024, "the message gives the range");
    if (!digits || count > max_batch_jobs) return "expected a number of threads, 1 to 1024";
    jobs = count;
    return nullptr;
}

// The problem with a setting of the output, the dasa, the zodiac or the
// batch, or nullptr; the value goes into the command.
const char* read_setting(int code, const std::string& value, CommandLine& command,
                         const Seen& seen, EntryTexts& texts, std::string& error) {
    // Reports problems in the same two ways as read_entry. Flags such as --dasa and --local have
    // no case here: they reach the default, and their mark in Seen is what later checks read.
    switch (code) {
        case option_format:
            // Which forms go with the command is checked once it is known.
            texts.format = value;
            // A word from either list passes, because --panchangam may still follow on the command
            // line; choose_format decides once the command is known. The message is built into
            // error, since format_problem returns a temporary string whose text would be gone
            // after a return.
            if (!is_one_of(value, horoscope_formats()) && !is_one_of(value, panchangam_formats()))
                error = value_error(code, value, format_problem(seen.flags[option_panchangam]).c_str());
            return nullptr;
        case option_ayanamsa:
            if (const auto choice = parse_ayanamsa(value)) {
                command.request.ayanamsa = *choice;
                // Lets command_problem tell a chosen ayanamsa from the request's initial one, as
                // the panchangam puts in its own when none was given.
                command.ayanamsa_given = true;
                return nullptr;
            }
            return "expected velor, lahiri, raman, krishnamurti, fagan-bradley, "
                   "tropical or user:YYYY-MM-DD:DEGREES";
        case option_sunrise:
            if (same_letters(value, "hindu")) {
                command.request.sunset = SunriseDefinition::hindu;
            } else if (same_letters(value, "visible")) {
                command.request.sunset = SunriseDefinition::visible;
            } else {
                return "expected hindu or visible";
            }
            return nullptr;
        // Only this option and --batch set the action during the walk. combination_problem refuses
        // the pair, so neither overwrites the other in read_options.
        case option_panchangam: command.action = CommandAction::panchangam; return nullptr;
        case option_dasa_depth:
            if (value != "1" && value != "2" && value != "3") return "expected 1, 2 or 3";
            // The check above leaves exactly one character from '1' to '3', so the subtraction
            // gives the depth: "2" becomes 2.
            command.dasa.depth = value[0] - '0';
            return nullptr;
        case option_dasa_year: {
            const double* year_days = dasa_year_named(value);
            if (year_days == nullptr) return "expected 365.25, 365.2422, 365.256363 or 360";
            command.dasa.year_days = *year_days;
            return nullptr;
        }
        case option_dasa_at: {
            const auto date = parse_date_any_year(value);
            command.dasa.at = date.value;
            command.dasa.at_given = true;
            return date.problem;
        }
        case option_print: command.print = true; return nullptr;
        case option_batch:
            command.action = CommandAction::batch;
            command.batch_path = value;
            return value.empty() ? "expected a file, or - for standard input" : nullptr;
        case option_jobs: return read_jobs(value, command.jobs);
        case option_svg:
            command.svg_path = value;
            return value.empty() ? "expected a file to write the SVG document to" : nullptr;
        case option_svg_dir:
            command.svg_dir = value;
            return value.empty() ? "expected a directory for the batch's SVG files" : nullptr;
        case option_chart:
            if (same_letters(value, "south")) {
                command.chart = ChartStyle::south;
            } else if (same_letters(value, "north")) {
                command.chart = ChartStyle::north;
            } else {
                return "expected south or north";
            }
            return nullptr;
        default: return nullptr;
    }
}

// The output format named, now that the command is known; false when it
// does not go with it.
bool choose_format(CommandLine& command, std::string_view text) {
    // The action must be final before this is called. "json" goes with both commands, "text" with
    // the panchangam alone and the other words with a horoscope alone, so "page" beside
    // --panchangam returns false and leaves the format as it was.
    const bool panchangam = command.action == CommandAction::panchangam;
    if (panchangam && same_letters(text, "text")) {
        command.format = OutputFormat::text;
    } else if (same_letters(text, "json")) {
        command.format = OutputFormat::json;
    } else if (!panchangam && same_letters(text, "page")) {
        command.format = OutputFormat::page;
    } else if (!panchangam && same_letters(text, "printer")) {
        command.format = OutputFormat::printer;
    } else if (!panchangam && same_letters(text, "dasa")) {
        command.format = OutputFormat::dasa;
    } else if (!panchangam && same_letters(text, "svg")) {
        command.format = OutputFormat::svg;
    } else if (!panchangam && same_letters(text, "table")) {
        command.format = OutputFormat::table;
    } else {
        return false;
    }
    return true;
}

// The checks of a single horoscope once every option is read.
std::string horoscope_problem(CommandLine& command, const Seen& seen, const EntryTexts& texts) {
    // The first one missing in this order is the one named. --zone is not required, and after
    // --place the longitude and latitude count as seen because read_options flags them.
    for (const int code : {option_date, option_time, option_longitude, option_latitude}) {
        if (!seen.flags[code])
            return "velor: " + option_name_of(code) + " " + value_form(code) + " is required; see velor --help";
    }
    // --format dasa asks for the dasa just as --dasa does, so this must be worked out before the
    // loop below, and after choose_format has set the format.
    command.dasa.wanted = seen.flags[option_dasa] || command.format == OutputFormat::dasa;
    for (const int code : {option_dasa_depth, option_dasa_year, option_dasa_at}) {
        if (seen.flags[code] && !command.dasa.wanted)
            return "velor: " + option_name_of(code) + " needs --dasa or --format dasa";
    }
    // The test reads the format in force rather than the --format flag, so a format that was not
    // typed is checked as well.
    if (command.request.chart.node == NodeModel::true_node &&
        (command.format == OutputFormat::page || command.format == OutputFormat::printer ||
         command.print)) {
        return "velor: --node true cannot be combined with the page (--format page or printer, "
               "--print): the page casts the mean node";
    }
    if (seen.flags[option_dasa] && command.format == OutputFormat::printer) {
        return "velor: --dasa cannot be combined with --format printer: the printer stream is the "
               "page alone";
    }
    if (seen.flags[option_dasa] && command.format == OutputFormat::svg) {
        return "velor: --dasa cannot be combined with --format svg: the SVG document holds the "
               "charts alone";
    }
    // Comes last because it works from the complete date, time and zone. Its message repeats the
    // texts as entered, with "+00:00" when neither --zone nor --place supplied a zone.
    if (const std::string problem = set_ut_entries(command.request); !problem.empty()) {
        return "velor: --date " + std::string(texts.date) + " --time " + std::string(texts.time) +
               " --zone " + std::string(texts.zone) + ": " + problem;
    }
    return {};
}

// --local with --fold or --ayanamsa: the dialogue in local time by place.
// The problem with another option beside it, or empty.
std::string local_dialogue(CommandLine& command, const Seen& seen) {
    // Of several options that do not fit, the first in the order of option_codes is named. The
    // values of --fold and --ayanamsa are already in the request by now.
    for (const NamedCode& named : option_codes) {
        if (seen.flags[named.code] && named.code != option_local && named.code != option_fold &&
            named.code != option_ayanamsa) {
            return "velor: --local cannot be combined with " + option_name_of(named.code) +
                   ": it starts the dialogue, which asks the place, the date and the time; "
                   "it takes --fold and --ayanamsa";
        }
    }
    command.action = CommandAction::dialogue;
    command.dialogue_local = true;
    return {};
}

// The checks once every option is read, and the command they make.
std::string command_problem(CommandLine& command, const Seen& seen, const EntryTexts& texts,
                            unsigned commands) {
    if (seen.flags[option_jobs] && command.action != CommandAction::batch)
        return "velor: --jobs goes with --batch: it sets how many lines are worked on at once";
    // The format is settled first because the checks below on --chart, --svg-charts and --vargas
    // read command.format, not the text the user typed.
    if (seen.flags[option_format]) {
        if (!choose_format(command, texts.format)) {
            return value_error(option_format, texts.format,
                               format_problem(command.action == CommandAction::panchangam).c_str());
        }
    } else if (command.action == CommandAction::panchangam) {
        command.format = OutputFormat::text;
    }
    if (seen.flags[option_svg_dir] && command.action != CommandAction::batch)
        return "velor: --svg-dir DIR is for --batch FILE; one horoscope takes --svg FILE";
    for (const int code : {option_chart, option_svg_charts}) {
        // One SVG output is enough: the format, a file or a directory. --batch FILE --chart north
        // without --svg-dir is therefore refused.
        if (seen.flags[code] && command.format != OutputFormat::svg && command.svg_path.empty() &&
            command.svg_dir.empty()) {
            return "velor: " + option_name_of(code) +
                   " draws the SVG charts; give it with --format svg, --svg FILE or --svg-dir DIR";
        }
    }
    if (seen.flags[option_vargas] && command.format != OutputFormat::json &&
        command.format != OutputFormat::table && command.action != CommandAction::batch)
        return "velor: --vargas adds the divisional charts to --format json, table or --batch";
    if (command.action == CommandAction::batch) {
        // The walk stored the fold in the request's zone; the batch gets it in a field of its own.
        // The date and place checks are skipped, as a batch takes those from its lines.
        command.fold = command.request.zone.fold;
        return {};
    }
    if (command.action == CommandAction::panchangam) {
        // Without --ayanamsa the panchangam uses the Lahiri one, whatever the request started
        // with; one the user gave is left alone.
        if (!command.ayanamsa_given) command.request.ayanamsa = lahiri_ayanamsa();
        for (const int code : {option_date, option_longitude, option_latitude}) {
            if (!seen.flags[code])
                return "velor: --panchangam needs " + option_name_of(code) + " " + value_form(code) +
                       "; see velor --help";
        }
        return {};
    }
    // --zone or --ayanamsa alone (--zone with --fold or not): the dialogue, in
    // that zone's clock and that zodiac.
    bool only_dialogue =
        (commands & for_dialogue) != 0 && (seen.flags[option_zone] || seen.flags[option_ayanamsa]);
    // Any option other than these three rules the dialogue out. --zone with --fold starts it,
    // --zone with --date goes on to the horoscope checks, and --fold alone does not start it,
    // since --zone or --ayanamsa has to be there.
    for (const NamedCode& named : option_codes) {
        if (named.code != option_zone && named.code != option_fold && named.code != option_ayanamsa &&
            seen.flags[named.code])
            only_dialogue = false;
    }
    if (only_dialogue) {
        command.action = CommandAction::dialogue;
        // False when --ayanamsa alone started the dialogue, so that no zone is taken as chosen.
        command.dialogue_in_zone = seen.flags[option_zone];
        return {};
    }
    return horoscope_problem(command, seen, texts);
}

// A --zone that names no zone: an abbreviation's zones at the date given,
// or a place's zone, in place of the closest names where there is one.
void better_zone_message(const OptionValues& options, std::string_view zone, std::string& error) {
    // The date is looked up among all the options, not those read so far, because --date may come
    // after --zone. A date that does not parse counts as none, and an empty hint leaves the
    // message already in error.
    const std::string* date_text = option_value(options, "date");
    const auto date = date_text != nullptr ? parse_date(*date_text) : EntryParse<CalendarTime>{};
    const bool dated = date_text != nullptr && date.problem == nullptr;
    std::string hint = zone_hint(zone, dated ? &date.value : nullptr, dated ? *date_text : "");
    if (!hint.empty()) error = std::move(hint);
}

}  // namespace

std::string quoted(std::string_view text) { return "'" + escaped_for_message(text) + "'"; }

namespace {

// The part of a whole command-line message after its quoted value.
std::string problem_after_value(const std::string& error, const std::string& value) {
    const std::string shown = quoted_value(value) + ": ";
    const std::size_t at = error.find(shown);
    // A text without the quoted value is returned whole. option_value_problem relies on this: the
    // chart settings give a bare reason with no prefix, and an empty error stays empty, meaning no
    // problem.
    return at == std::string::npos ? error : error.substr(at + shown.size());
}

}  // namespace

// Returns the bare reason, or an empty string when the value was taken. A name that read_entry
// does not handle also gives an empty string and leaves the request alone. After a refusal the
// request may already be partly changed.
std::string read_birth_entry(std::string_view name, const std::string& value, HoroscopeRequest& request) {
    EntryTexts texts;
    std::string error;
    const char* problem = read_entry(code_of(name), value, request, texts, error);
    if (problem != nullptr) return problem;
    return error.empty() ? std::string() : problem_after_value(error, value);
}

// Checks one value by itself: it is read into a scratch command that is thrown away, and neither
// combinations nor required options are looked at. A place is not looked up, so its name passes
// here.
std::string option_value_problem(std::string_view name, const std::string& value) {
    const int code = code_of(name);
    if (code == 0) {
        // The options other commands read for themselves.
        if (name == "festivals" && !same_letters(value, "major") && !same_letters(value, "all"))
            return "expected major or all";
        // Apart from "festivals", a name without a code passes unchecked, so an empty result does
        // not prove that the option exists.
        return {};
    }
    CommandLine scratch;
    Seen seen;
    EntryTexts texts;
    std::string error;
    const char* problem = read_entry(code, value, scratch.request, texts, error);
    // The next reader runs only while there is no complaint. Without the guard on the line after,
    // the assignment from read_chart_setting would wipe out an earlier error.
    if (problem == nullptr && error.empty()) problem = read_setting(code, value, scratch, seen, texts, error);
    if (problem == nullptr && error.empty()) error = read_chart_setting(code, value, scratch.request);
    if (problem != nullptr) return problem;
    return problem_after_value(error, value);
}

CommandLineParse read_options(const OptionValues& options, std::string_view split_error,
                              std::string_view asked, unsigned commands) {
    CommandLineParse parse;
    CommandLine& command = parse.command;
    command.request.local.second = 30;  // as the dialogue sets it
    EntryTexts texts;
    Seen seen;
    for (const OptionValue& option : options) {
        const int code = code_of(option.name);
        // Set before the combination check so that the check includes the option now being read.
        seen.flags[code] = true;
        if (single_horoscope_option(code)) {
            if (!seen.any_single) seen.first_single = code;
            seen.any_single = true;
        }
        parse.error = combination_problem(seen);
        if (!parse.error.empty()) return parse;
        const char* problem = read_entry(code, option.value, command.request, texts, parse.error);
        // Only a zone that was refused gets here, and its full message may be replaced by a more
        // helpful one. This has to happen before the return below.
        if (!parse.error.empty() && code == option_zone) better_zone_message(options, option.value, parse.error);
        if (!parse.error.empty()) return parse;
        if (problem == nullptr) problem = read_setting(code, option.value, command, seen, texts, parse.error);
        if (!parse.error.empty()) return parse;
        // This can run while problem is still waiting to be reported, because the readers handle
        // separate codes: an option refused by one gets nothing from the others.
        if (const std::string chart = read_chart_setting(code, option.value, command.request); !chart.empty()) {
            parse.error = value_error(code, option.value, chart.c_str());
            return parse;
        }
        if (problem != nullptr) {
            parse.error = value_error(code, option.value, problem);
            return parse;
        }
    }
    // Reported after the walk, so a bad value or a clash among the options that were split off is
    // told first.
    if (!split_error.empty()) {
        parse.error = split_error;
        return parse;
    }
    // Returns before the checks for required options, so --help and --version work without a date
    // or a place.
    if (!asked.empty()) {
        command.action = asked == "help" ? CommandAction::help : CommandAction::version;
        return parse;
    }
    // Records that the user typed --zone; a zone that comes from --place does not set it.
    command.zone_given = seen.flags[option_zone];
    // Handled before --place, so the two together are refused without looking the place up.
    if (seen.flags[option_local]) {
        parse.error = local_dialogue(command, seen);
        return parse;
    }
    if (seen.flags[option_place]) {
        // Must be taken before the flags are changed below: it says which entries the user typed,
        // and afterwards longitude and latitude look given in any case.
        const PlaceOverrides given{seen.flags[option_longitude], seen.flags[option_latitude],
                                   seen.flags[option_zone]};
        parse.error = apply_place_option(texts.place, given, command.request, command.place_note);
        if (!parse.error.empty()) return parse;
        // The place has supplied both coordinates, so the later checks for required options must
        // find them present.
        seen.flags[option_longitude] = seen.flags[option_latitude] = true;
        // Makes a later message about the date and time show the place's zone instead of the
        // default "+00:00".
        if (!given.zone) texts.zone = command.request.atlas_place.zone;
    }
    parse.error = command_problem(command, seen, texts, commands);
    return parse;
}

CommandLineParse parse_command_line(int argc, char** argv) {
    // Skips the program name; with argc of 1 or less the span is empty. split stays alive for the
    // whole call below, which keeps views into its option values.
    const ArgumentSplit split =
        split_arguments(std::span<char* const>(argv + 1, argc > 1 ? argc - 1 : 0), for_no_command);
    return read_options(split.options, split.error, split.asked);
}

}  // namespace velor
