#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/request.h"
#include "svg/horoscope_svg.h"

namespace velor {

// The longest batch line taken, line feed not counted. A longer line is
// reported as bad and the rest of it, up to its line feed, is skipped.
inline constexpr std::size_t batch_line_limit = 1024;

struct BatchLine {
    std::array<char, batch_line_limit> text{};
    std::size_t length = 0;
    bool too_long = false;  // the line went on past the limit
};

// Reads the next line, without its line feed and without a carriage return
// before it. False when input has ended (or failed) before a line began.
bool read_batch_line(std::FILE* in, BatchLine& line);

enum class BatchLineKind { skipped, horoscope, bad };

struct BatchLineParse {
    BatchLineKind kind = BatchLineKind::skipped;
    std::string problem;  // bad: what is wrong, naming the field and its form or range
};

// A line "date,time,zone,longitude,latitude,name": the name is all that
// follows the fifth comma and may hold commas; an empty zone is +00:00.
// Blank lines and lines starting with "#" are skipped. A horoscope line
// fills the request, UT entries included.
BatchLineParse parse_batch_line(std::string_view line, HoroscopeRequest& request);

// Where a batch also writes each horoscope's SVG document: a directory that
// is there, or nullptr for none.
struct BatchCharts {
    const char* directory = nullptr;
    ChartStyle style = ChartStyle::south;
};

// Writes the SVG document of batch line `number` into the charts' directory,
// named by batch_svg_file_name. False, after one message on err naming the
// line and the file, when it cannot be written.
bool write_batch_svg(const BatchCharts& charts, long number, const HoroscopeRequest& request,
                     const Horoscope& horoscope, std::FILE* err);

// Casts one horoscope for each line of in and writes each as one JSON line
// to out, in input order, and with a charts directory each one's SVG file;
// each bad line, and each SVG file that cannot be written, gets one message
// on err with its line number, and the batch goes on. Returns 1 if any line
// was bad, an SVG file was not written or a stream failed (output that cannot
// be written ends the batch at once), else 0. Every horoscope is cast in the
// zodiac `ayanamsa`, its almanac Tamil date with the sunset of `sunset`.
int run_batch(std::FILE* in, std::FILE* out, std::FILE* err, const BatchCharts& charts = {},
              const AyanamsaChoice& ayanamsa = velor_ayanamsa(),
              SunriseDefinition sunset = SunriseDefinition::hindu);

}  // namespace velor
