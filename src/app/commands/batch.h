#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "commands/batch_columns.h"
#include "request/request.h"
#include "svg/horoscope_svg.h"

namespace velor {

// The longest batch line taken, line feed not counted. A longer line is
// reported as bad and the rest of it, up to its line feed, is skipped.
inline constexpr std::size_t batch_line_limit = 1024;

inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

struct BatchLine {
    std::array<char, batch_line_limit> text{};
    std::size_t length = 0;
    bool too_long = false;  // the line went on past the limit
    bool at_start = true;   // nothing of the input read yet but this line
};

// Reads the next line, without its line feed and without a carriage return
// before it (the limit counts neither), and the first line without a UTF-8
// byte-order mark. False when input has ended (or failed) before a line
// began.
bool read_batch_line(std::FILE* in, BatchLine& line);

enum class BatchLineKind { skipped, horoscope, bad };

struct BatchLineParse {
    BatchLineKind kind = BatchLineKind::skipped;
    std::string problem;  // bad: what is wrong, naming the field and its form or range
    // horoscope: the place field's name was taken over other places of it
    // ("place 'Madras': taken as ..."), else empty.
    std::string note;
};

// Where a batch also writes each horoscope's SVG document: a directory that
// is there, or nullptr for none.
struct BatchCharts {
    const char* directory = nullptr;
    ChartStyle style = ChartStyle::south;
};

// What holds for every line of one batch.
struct BatchSettings {
    Fold fold = Fold::none;  // --fold: the reading of ambiguous and missing local times
    BatchCharts charts{};    // --svg-dir, --chart
    AyanamsaChoice ayanamsa = velor_ayanamsa();           // --ayanamsa: the zodiac cast in
    SunriseDefinition sunset = SunriseDefinition::hindu;  // --sunrise: for the almanac date
    ChartRequest chart{};  // --vargas, --svg-charts, --node, --script
};

// A line "date,time,zone,longitude,latitude,name": the name is all that
// follows the fifth comma and may hold commas, or is quoted as in CSV
// ("Ravi, K", "" for a quote inside); blanks around each field are ignored;
// an empty zone is +00:00. Blank lines, lines starting with "#" and lines
// whose fields are the field names (in any case: a header) are skipped. A
// horoscope line fills the request, UT entries included.
BatchLineParse parse_batch_line(std::string_view line, const BatchSettings& settings,
                                HoroscopeRequest& request);

// The same in the order of the columns in force, which a header line (see
// read_batch_header) sets for the lines after it. In a named order every
// field is split as CSV; a line needs a longitude and a latitude or a place;
// a place (see resolve_place) gives the coordinates left empty and, with the
// zone empty, its zone, whose history then applies; a place that names no
// one place is the line's problem.
BatchLineParse parse_batch_line(std::string_view line, const BatchSettings& settings,
                                HoroscopeRequest& request, BatchColumns& columns);

// Everything one input line gives: line number (from 1) and text as read, the
// settings of the batch; what goes to standard output is appended to out (a
// JSON line: the horoscope with "line" first, or {"line": N, "error": ...}
// for a bad line), what goes to standard error to err (the bad line's
// message, a notice, or why its SVG file was not written); with a charts
// directory the SVG file is written whole or not at all (OutputFile), its
// place checked before the cast. True when the line was bad or its SVG
// file was not written. Depends on nothing
// else, so lines can be worked on in any order and their outputs joined in
// input order.
bool batch_line_output(long number, const BatchLine& line, const BatchSettings& settings,
                       std::string& out, std::string& err);

// The same in the order of the columns in force, which a header line sets.
bool batch_line_output(long number, const BatchLine& line, const BatchSettings& settings,
                       BatchColumns& columns, std::string& out, std::string& err);

// The path of batch line `number`'s SVG file in the charts' directory, named
// by batch_svg_file_name.
std::string batch_svg_path(const BatchCharts& charts, long number, const HoroscopeRequest& request);

// True when the banner line and the closing notice are as built; a batch
// checks them once, before its first line (nothing in a batch can alter
// them). Otherwise says so on err.
bool batch_texts_unaltered(std::FILE* err);

// Casts one horoscope for each line of in and writes each as one JSON line
// to out, in input order, and with a charts directory each one's SVG file;
// each bad line gets one error line there and one message on err with its
// line number, each SVG file that cannot be written one message on err, and
// the batch goes on. Returns 1 if any line was bad, an SVG file was not
// written or a stream failed (output that cannot be written ends the batch at
// once), else 0.
int run_batch(std::FILE* in, std::FILE* out, std::FILE* err,
              const BatchSettings& settings = BatchSettings{});

}  // namespace velor
