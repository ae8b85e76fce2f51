/*
 * Holds the options of the commands as one constant table and answers questions about it: the
 * whole table, one row by name, the word for a command, and the values some options accept. A row
 * carries the set of commands it may be given with as bits joined by |, beside the texts that
 * describe it, so accepting an option and explaining it draw on the same place. The spans, views
 * and row pointers handed out refer to constants that last as long as the program, so callers may
 * keep them and several threads may read them without a lock. Only word_list builds a new string.
 */
#include "commands/option_table.h"

#include "matching/star_entry.h"
#include "reckoning/ayanamsa_choice.h"

namespace velor {
namespace {

// The accepted form shown in the girl-star and boy-star rows. It is the same text that run_match
// puts into its message for a missing person, so the table and that message agree when the form
// changes.
constexpr const char* matching_star_form = matching::star_form;
// For options that shape how a horoscope is cast or drawn, whether it comes singly or from a batch
// line: chart, vargas, svg-charts, node and script use it as it stands, and fold adds the
// dialogue. A bit added here opens all of those rows to another command, which must then handle
// each of them.
constexpr unsigned cast_and_batch = for_horoscope | for_batch;
// Adds the day's almanac, for ayanamsa and sunrise, which bear on it as well as on a horoscope.
// The rows for date, time, zone, longitude and latitude leave the batch out instead, because each
// batch line brings its own values for them.
constexpr unsigned cast_batch_day = for_horoscope | for_batch | for_panchangam;

// The options in the order of the usage text. A row's commands are those
// it may be given with; the checks of which combinations make sense are the
// commands' own.
constexpr OptionSpec options[] = {
    {"date", "YYYY-MM-DD", "YYYY-MM-DD", for_horoscope | for_panchangam,
     "local date, Gregorian, year -6000 to 6000 in four digits,\n"
     "a leading - before the era (-0044-03-15 is 44 BC, 0000 is\n"
     "1 BC), month and day in one or two digits (1991-9-1);\n"
     "the date must exist",
     false, true},
    {"time", "HH:MM", "HH:MM", for_horoscope,
     "local time, hour 0-23, minute 0-59, one or two digits each\n"
     "(5:30; second 30), or HH:MM:SS with the second (5:30:08)",
     false, true},
    {"zone", "ZONE", "+HH:MM, -HH:MM, a zone name such as Asia/Kolkata, or LMT",
     for_horoscope | for_panchangam | for_dialogue | for_calendar,
     "the zone of the local time: an offset from UT, -12:00 to\n"
     "+14:00 (+05:30, +0530 or +5:30); a time-zone name such as\n"
     "Asia/Kolkata or America/New_York, whose offset in force\n"
     "at that time comes from its history (daylight saving and\n"
     "war time included); or LMT, the local mean time of the\n"
     "longitude. Default +00:00 (the time is UT)",
     true, true, "+00:00 (UT)"},
    {"longitude", "ANGLE", "D:M or decimal degrees", for_horoscope | for_panchangam | for_calendar,
     "east positive, -180 to 180 degrees", false, true},
    {"latitude", "ANGLE", "D:M or decimal degrees", for_horoscope | for_panchangam | for_calendar,
     "north positive, -90 to 90 degrees\n"
     "ANGLE is D:M (80:16; -10:30 is -10.5 degrees), D:M:S or\n"
     "decimal degrees (80.27), or any with E/W or N/S after it\n"
     "instead of a sign (80:16E, 64.5W, 13:05N, 33:52S), or\n"
     "the letter between degrees and two-digit minutes (80E16,\n"
     "13N05, 80E16'30)",
     false, true},
    {"place", "TEXT", "a place's name, such as Chennai, Chennai, IN or Chennai, Tamil Nadu",
     for_horoscope | for_panchangam | for_calendar,
     "the place by name from the atlas (GeoNames): its\n"
     "longitude, latitude and zone, each unless given beside\n"
     "it; NAME, NAME, COUNTRY-CODE or NAME, DIVISION (accents\n"
     "and case ignored; see velor places)",
     true, false, "none"},
    {"name", "TEXT", "a text of at most 58 bytes", for_horoscope,
     "name of the person or subject, at most 58 bytes of UTF-8", false, true},
    {"format", "FORMAT", "page, printer, json, dasa, svg or table",
     for_horoscope | for_panchangam | for_calendar | for_match | for_places,
     "page (default: the 60 rows as text lines), printer (the\n"
     "4799 bytes the printer gets), json (one object), dasa\n"
     "(the dasa table alone), svg (the rasi and navaamsam\n"
     "charts, the bodies' table and the dates as one SVG\n"
     "document) or table (the bodies, the birth's panchang,\n"
     "the dasa balance and the --vargas charts as text);\n"
     "match: text (default), json or svg",
     false, true},
    {"print", "", "", for_horoscope,
     "also append the page to the printer stream (the file in\n"
     "VELOR_PRINTER, or velor.prn)",
     false, true},
    {"batch", "FILE", "a file, or - for standard input", for_batch,
     "one horoscope for each line of FILE (- for standard input),\n"
     "date,time,zone,longitude,latitude,name, as JSON Lines: one\n"
     "output line per input line that is not blank, a comment\n"
     "(#) or the header, each with its \"line\" number",
     false, true},
    {"jobs", "N", "a number of threads, 1 to 1024", for_batch,
     "with --batch, work on the lines in N threads, 1 to 1024\n"
     "(default: one per processor the program may use); the\n"
     "output is the same for every N",
     false, true},
    {"ayanamsa", "NAME", ayanamsa_forms, cast_batch_day | for_dialogue | for_calendar | for_match,
     "the zodiac of the sidereal longitudes: velor (the\n"
     "program's own, the horoscope's default), lahiri (the\n"
     "panchangam's default), raman, krishnamurti, fagan-bradley,\n"
     "tropical (none), or user:YYYY-MM-DD:DEGREES (its value\n"
     "at 0h UT of a date), in any case; chitrapaksha is lahiri\n"
     "and kp krishnamurti; alone, it starts the dialogue in it",
     true, true, "velor (lahiri for the panchangam and the calendar)"},
    {"panchangam", "", "", for_panchangam,
     "the almanac of the local date --date at the place:\n"
     "sunrise, sunset, vara, thithi, nakshatra, yoga, karana\n"
     "with their end times, and the almanac Tamil date;\n"
     "--format text (default) or json",
     false, true},
    {"sunrise", "DEF", "hindu or visible", cast_batch_day | for_calendar,
     "hindu (default: the centre of the Sun on the horizon, no\n"
     "refraction) or visible (the upper limb, 34' refraction);\n"
     "the almanac's sunrise, sunset and Tamil month starts",
     true, true, "hindu"},
    {"text", "TEXT", "a place's name", for_places,
     "with places, the name to look up (or the text after\n"
     "places): NAME, NAME, COUNTRY-CODE or NAME, DIVISION",
     false, false},
    {"prefix", "", "", for_places,
     "with places, the places with a name that starts with\n"
     "TEXT (accents and case ignored), the 10 most populous\n"
     "first, as a place field's list offers them",
     false, false},
    {"help", "", "", for_every, "show this help", false, true},
    {"no-config", "", "", for_every,
     "read no settings file (see velor config)", false, false},
    {"version", "", "", for_every, "show the program name and version", false, true},
    {"dasa", "", "", for_horoscope,
     "the Vimshottari dasa from the Moon's sidereal longitude:\n"
     "the balance at birth and the periods of the 120 years,\n"
     "after the page (in JSON a dasa member), in the local time\n"
     "of --zone",
     false, true},
    {"dasa-depth", "N", "1, 2 or 3", for_horoscope,
     "1 mahadasas, 2 (default) and antardasas, 3 and\n"
     "pratyantardasas",
     true, true, "2"},
    {"dasa-year", "DAYS", "365.25, 365.2422, 365.256363 or 360", for_horoscope,
     "the year of the dasa: 365.25 (default), 365.2422,\n"
     "365.256363 or 360 days",
     true, true, "365.25"},
    {"dasa-at", "DATE", "YYYY-MM-DD", for_horoscope,
     "also name the periods running at 00:00 local time of DATE,\n"
     "YYYY-MM-DD, any four-digit year (in JSON dasa_at)",
     false, true},
    {"svg", "FILE", "a file to write the SVG document to", for_horoscope,
     "also write the SVG document to FILE", false, true},
    {"svg-dir", "DIR", "a directory for the batch's SVG files", for_batch,
     "with --batch, also one SVG document per horoscope line in\n"
     "DIR (made if missing), named NNNN-NAME.svg by line number",
     false, true},
    {"chart", "STYLE", "south or north", cast_and_batch,
     "the SVG charts' style: south (default, the fixed square,\n"
     "Meenam top left) or north (the diamond, Lagnam's house on\n"
     "top)",
     true, true, "south"},
    {"local", "", "", for_dialogue,
     "the dialogue in local time by place: the place of birth\n"
     "asked by name (a numbered list when several have it),\n"
     "then the date and time on its clock, the longitude and\n"
     "latitude (the place's by default) and the name; with\n"
     "--fold and --ayanamsa only",
     false, false},
    {"fold", "WHICH", "earlier or later", cast_and_batch | for_dialogue,
     "earlier or later: the reading of a local time the zone's\n"
     "clock shows twice, or the offset before or after a gap",
     false, true},
    {"vargas", "LIST", "divisional charts such as D9,D10, or all", cast_and_batch,
     "with --format json, table or --batch, add the divisional\n"
     "charts of LIST (D1, D2, D3, D4, D7, D9, D10, D12, D16,\n"
     "D20, D24, D27, D30, D40, D45, D60, comma-separated) or\n"
     "all: the sign of every body in each (in JSON the vargas\n"
     "member)",
     true, false},
    {"svg-charts", "LIST", "divisional charts such as D9,D10, or all", cast_and_batch,
     "the divisional charts the SVG draws, as for --vargas\n"
     "(default D1,D9: the rasi and navaamsam charts)",
     true, false, "D1,D9"},
    {"node", "MODEL", "mean or true", cast_and_batch,
     "the Moon's node cast as Rahu (Ketu opposite): mean\n"
     "(default) or true (the osculating node); the page casts\n"
     "the mean node only",
     true, false, "mean"},
    {"script", "SCRIPT", "latin or tamil", cast_and_batch,
     "the script of the names in the SVG and the JSON: latin\n"
     "(default) or tamil (signs, bodies, nakshatras, thithis,\n"
     "weekdays, months and years in Tamil letters)",
     true, false, "latin"},
    {"period", "YYYY[-MM]", "a year YYYY or a month YYYY-MM", for_calendar,
     "the year or the month of the calendar (the plain argument\n"
     "of velor calendar)",
     false, false},
    {"festivals", "WHICH", "major or all", for_calendar,
     "the calendar's festivals: all (default: the festivals and\n"
     "the vratha days) or major",
     true, false, "all"},
    {"host", "H", "an IP address such as 127.0.0.1, or a host name", for_serve,
     "the address to listen on (default 127.0.0.1)"},
    {"port", "P", "a number 0 to 65535", for_serve,
     "the port, 0 to 65535 (default 8080; 0 takes a free one)"},
    {"threads", "N", "a number of threads, 1 to 1024", for_serve,
     "the threads serving the connections, 1 to 1024\n"
     "(default: one per processor the program may use)"},
    {"quiet", "", "", for_serve, "no access log on standard error"},
    {"cors", "ORIGIN", "* or scheme://host[:port]", for_serve,
     "let pages of ORIGIN (https://example.org, or *) read\n"
     "the answers"},
    {"max-connections", "N", "a number 1 to 100000", for_serve,
     "open connections served at once, 1 to 100000\n"
     "(default 512); more are answered 503"},
    {"girl-star", "STAR", matching_star_form, for_match,
     "match: the girl's Moon star, 1-27 or its name in any case\n"
     "(Aswini to Revathi), optionally :PADA 1-4 (rohini:2);\n"
     "the nine stars of two signs need the pada",
     false, false},
    {"boy-star", "STAR", matching_star_form, for_match,
     "match: the boy's Moon star, in the same form", false, false},
    {"table", "", "", for_match,
     "match with --girl-star (or her birth) alone: the girl\n"
     "against every star, best first, text or json",
     false, false},
    {"girl-date", "YYYY-MM-DD", "YYYY-MM-DD", for_match,
     "match: the girl's birth instead of a star, in the forms\n"
     "of --date, --time, --zone, --longitude, --latitude and\n"
     "--fold; the star and pada those of the horoscope's Moon",
     false, false},
    {"girl-time", "HH:MM", "HH:MM", for_match, "the girl's local time of birth, as --time", false, false},
    {"girl-zone", "ZONE", "+HH:MM, -HH:MM, a zone name such as Asia/Kolkata, or LMT", for_match,
     "the girl's zone, as --zone (default +00:00)", false, false},
    {"girl-longitude", "ANGLE", "D:M or decimal degrees", for_match,
     "the girl's place of birth, as --longitude", false, false},
    {"girl-latitude", "ANGLE", "D:M or decimal degrees", for_match,
     "the girl's place of birth, as --latitude", false, false},
    {"girl-place", "TEXT", "a place's name, such as Chennai, Chennai, IN or Chennai, Tamil Nadu",
     for_match,
     "the girl's place of birth by name, as --place: its\n"
     "longitude, latitude and zone, each unless given beside it",
     false, false},
    {"girl-fold", "WHICH", "earlier or later", for_match,
     "the girl's reading of a doubled local time, as --fold", false, false},
    {"boy-date", "YYYY-MM-DD", "YYYY-MM-DD", for_match,
     "match: the boy's birth instead of a star, in the forms\n"
     "of --date, --time, --zone, --longitude, --latitude and\n"
     "--fold; the star and pada those of the horoscope's Moon",
     false, false},
    {"boy-time", "HH:MM", "HH:MM", for_match, "the boy's local time of birth, as --time", false, false},
    {"boy-zone", "ZONE", "+HH:MM, -HH:MM, a zone name such as Asia/Kolkata, or LMT", for_match,
     "the boy's zone, as --zone (default +00:00)", false, false},
    {"boy-longitude", "ANGLE", "D:M or decimal degrees", for_match,
     "the boy's place of birth, as --longitude", false, false},
    {"boy-latitude", "ANGLE", "D:M or decimal degrees", for_match,
     "the boy's place of birth, as --latitude", false, false},
    {"boy-place", "TEXT", "a place's name, such as Chennai, Chennai, IN or Chennai, Tamil Nadu",
     for_match,
     "the boy's place of birth by name, as --place: its\n"
     "longitude, latitude and zone, each unless given beside it",
     false, false},
    {"boy-fold", "WHICH", "earlier or later", for_match,
     "the boy's reading of a doubled local time, as --fold", false, false},
};

// In the order in which the format row lists them: joined by word_list with " or " they read
// "page, printer, json, dasa, svg or table", the same as that row's accepted form. The row is a
// separate literal, so a new name has to be added in both places, and horoscope_text needs a case
// that writes it.
constexpr std::string_view horoscope_format_names[] = {"page", "printer", "json", "dasa", "svg",
                                                       "table"};
// panchangam_command tests for json alone and writes text for anything else, so a third name added
// here would come out as text until that command has a branch for it.
constexpr std::string_view panchangam_format_names[] = {"text", "json"};
// The chart row spells out the same two names in its own literal, with south as the default, and
// has to be changed along with this list.
constexpr std::string_view chart_style_names[] = {"south", "north"};

// Ties one command's bit to the word that stands for it in messages. Each entry holds a single
// bit, not a set, because the lookup compares for equality.
struct CommandWord {
    CommandBit bit;
    std::string_view word;
};
// The dialogue's entry is in brackets because it is a description and not a word to type. No
// option row names for_config by itself, yet it has an entry here so that its word can be found.
// Each bit appears once, so the order of the entries does not affect the lookup.
constexpr CommandWord command_words[] = {
    {for_horoscope, "horoscope"}, {for_batch, "batch"},       {for_panchangam, "panchangam"},
    {for_dialogue, "(the dialogue)"}, {for_match, "match"},   {for_places, "places"},
    {for_calendar, "calendar"},   {for_serve, "serve"},       {for_config, "config"},
};

}  // namespace

// Takes exactly one bit: for_match gives "match", but a joined set such as cast_and_batch equals
// no entry and gives an empty view. To name all the commands of a row, a caller has to test the
// row's bits one at a time and ask for each.
std::string_view command_word_of(CommandBit bit) {
    for (const CommandWord& command : command_words)
        if (command.bit == bit) return command.word;
    // No entry has this bit. The empty view is the only sign of it, so a caller that puts the word
    // into a sentence should check for it first.
    return {};
}

// The rows come in the order of the usage text, so a caller that prints them in turn needs no
// sorting. Moving a row in the table therefore moves it in whatever is printed that way.
std::span<const OptionSpec> option_table() { return options; }

// Finds a row by the exact long name, without dashes and with case counted: "girl-star" is found,
// "--girl-star" and "Girl-Star" are not. It says only that the option exists; whether the command
// at hand accepts it must still be tested against the row's commands.
const OptionSpec* find_option(std::string_view name) {
    // The loop variable has to be a reference: the address returned is then that of the row in the
    // table, where a copy would be gone once the function returns. Names are unique in the table,
    // so the first hit is the only one.
    for (const OptionSpec& row : options)
        if (row.name == name) return &row;
    return nullptr;
}

// Joins words for a sentence, with last_joint in place of the comma before the last one. The joint
// brings its own spaces: with " or ", two words give "text or json". One word comes back
// unchanged, and no words give an empty string.
std::string word_list(std::span<const std::string_view> words, std::string_view last_joint) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // For three words, the first (i = 0) gets nothing before it, the second (i + 1 = 2) a
        // comma and the third (i + 1 = 3) last_joint. Without the test for i > 0 a lone word would
        // start with last_joint, since it is the last word too.
        if (i > 0) text += i + 1 == words.size() ? last_joint : std::string_view(", ");
        text += words[i];
    }
    return text;
}

// The span takes its length from the array, so a name added to the list reaches callers without a
// count to keep in step. The same holds for the two lists below.
std::span<const std::string_view> horoscope_formats() { return horoscope_format_names; }
// Kept apart from the horoscope's list although both commands share the one format row: "page" is
// valid for a horoscope and not here, "text" the other way round, and "json" is in both.
std::span<const std::string_view> panchangam_formats() { return panchangam_format_names; }
// Serves the single horoscope and the batch alike, as the chart row is open to both.
std::span<const std::string_view> chart_styles() { return chart_style_names; }

}  // namespace velor
