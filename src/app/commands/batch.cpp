#include "commands/batch.h"

#include <cerrno>
#include <cstring>

#include "request/entries.h"
#include "json/json.h"
#include "commands/options.h"
#include "svg/request_svg.h"
#include "commands/stop_signals.h"
#include "commands/svg_files.h"
#include "report/notice.h"

namespace velor {
namespace {

bool blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string field_problem(const char* field, std::string_view value, const char* problem) {
    return std::string(field) + " " + quoted(value) + ": " + problem;
}

}  // namespace

bool read_batch_line(std::FILE* in, BatchLine& line) {
    line.length = 0;
    line.too_long = false;
    int c = getc_unlocked(in);
    if (c == EOF) return false;
    // A carriage return that did not fit: the line is not too long if the
    // line feed (or the end of input) comes right after it.
    bool return_past_limit = false;
    for (; c != EOF && c != '\n'; c = getc_unlocked(in)) {
        if (line.length < line.text.size()) {
            line.text[line.length++] = static_cast<char>(c);
        } else if (c == '\r' && !return_past_limit && !line.too_long) {
            return_past_limit = true;
        } else {
            line.too_long = true;
        }
        // The byte-order mark some editors put at the start of a UTF-8 file
        // is no part of the first line.
        if (line.at_start && line.length == byte_order_mark.size()) {
            line.at_start = false;
            if (std::string_view(line.text.data(), line.length) == byte_order_mark) line.length = 0;
        }
    }
    line.at_start = false;
    if (return_past_limit) return true;
    if (!line.too_long && line.length > 0 && line.text[line.length - 1] == '\r') --line.length;
    return true;
}

namespace {

std::string_view trimmed(std::string_view field) {
    const std::size_t begin = field.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return field.substr(begin, field.find_last_not_of(" \t") - begin + 1);
}

constexpr std::array<std::string_view, 6> field_names = {"date",      "time",     "zone",
                                                         "longitude", "latitude", "name"};

bool header(const std::array<std::string_view, 6>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!same_letters(fields[i], field_names[i])) return false;
    return true;
}

// A name quoted as in CSV: the text between the quotes, "" standing for one
// quote. False when the quotes do not close at the field's end.
bool unquoted_name(std::string_view field, std::string& name) {
    name.clear();
    if (field.size() < 2 || field.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        if (field[i] == '"') {
            if (i + 2 >= field.size() || field[i + 1] != '"') return false;
            ++i;
        }
        name.push_back(field[i]);
    }
    return true;
}

}  // namespace

BatchLineParse parse_batch_line(std::string_view line, const BatchSettings& settings,
                                HoroscopeRequest& request) {
    BatchLineParse parse;
    if (blank(line) || trimmed(line).front() == '#') return parse;
    parse.kind = BatchLineKind::bad;

    std::array<std::string_view, 6> fields;
    std::string_view rest = line;
    std::size_t zone_end = 0;  // where the zone field ends as written, for its message
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            parse.problem = "expected date,time,zone,longitude,latitude,name, found " +
                            std::to_string(i + 1) + (i == 0 ? " field" : " fields");
            return parse;
        }
        fields[i] = trimmed(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
        if (i == 2) zone_end = static_cast<std::size_t>(rest.data() - line.data()) - 1;
    }
    fields[5] = trimmed(rest);
    if (header(fields)) {
        parse.kind = BatchLineKind::skipped;
        return parse;
    }

    request = HoroscopeRequest{};
    const auto date = parse_date(fields[0]);
    if (date.problem != nullptr) {
        parse.problem = field_problem("date", fields[0], date.problem);
        return parse;
    }
    const auto time = parse_time(fields[1], date.value);
    if (time.problem != nullptr) {
        parse.problem = field_problem("time", fields[1], time.problem);
        return parse;
    }
    request.local = time.value;
    if (!fields[2].empty()) {
        const ZoneParse zone = parse_zone_choice(fields[2]);
        if (!zone.problem.empty()) {
            parse.problem = field_problem("zone", fields[2], zone.problem.c_str());
            return parse;
        }
        request.zone = zone.value;
        request.zone_minutes = zone.value.offset_minutes;
    }
    request.zone.fold = settings.fold;
    const auto longitude = parse_longitude(fields[3]);
    if (longitude.problem != nullptr) {
        parse.problem = field_problem("longitude", fields[3], longitude.problem);
        return parse;
    }
    request.longitude_degrees = longitude.value;
    const auto latitude = parse_latitude(fields[4]);
    if (latitude.problem != nullptr) {
        parse.problem = field_problem("latitude", fields[4], latitude.problem);
        return parse;
    }
    request.latitude_degrees = latitude.value;
    std::string quoted_name;
    const bool quoted_field = !fields[5].empty() && fields[5].front() == '"';
    if (quoted_field && !unquoted_name(fields[5], quoted_name)) {
        parse.problem = field_problem(
            "name", fields[5], "a quoted name ends in a quote, with \"\" for a quote inside");
        return parse;
    }
    const std::string_view name = quoted_field ? std::string_view(quoted_name) : fields[5];
    if (const char* problem = name_problem(name)) {
        parse.problem = field_problem("name", name, problem);
        return parse;
    }
    set_request_name(request, name);
    if (const std::string problem = set_ut_entries(request); !problem.empty()) {
        parse.problem = field_problem("date, time and zone", line.substr(0, zone_end),
                                      problem.c_str());
        return parse;
    }
    parse.kind = BatchLineKind::horoscope;
    return parse;
}

std::string batch_svg_path(const BatchCharts& charts, long number, const HoroscopeRequest& request) {
    return std::string(charts.directory) + "/" +
           batch_svg_file_name(number, std::string_view(request.name.data()));
}

namespace {

// The message of a line whose SVG file was not written.
std::string svg_problem_message(long number, const std::string& path, const std::string& problem) {
    return "velor: line " + std::to_string(number) + ": --svg-dir: " + quoted(path) + ": " +
           problem + "\n";
}

}  // namespace

bool batch_line_output(long number, const BatchLine& line, const BatchSettings& settings,
                       std::string& out, std::string& err) {
    // Only lines with a message need their prefix.
    const auto prefix = [number] { return "velor: line " + std::to_string(number) + ": "; };
    std::string problem;
    if (line.too_long) {
        problem = "longer than " + std::to_string(batch_line_limit) + " bytes; the line is skipped";
    } else {
        HoroscopeRequest request;
        const BatchLineParse parse =
            parse_batch_line(std::string_view(line.text.data(), line.length), settings, request);
        if (parse.kind == BatchLineKind::skipped) return false;
        if (parse.kind == BatchLineKind::horoscope) {
            // The SVG file's place is checked, and its temporary file made,
            // before the cast; a FIFO there is refused without waiting.
            OutputFile chart;
            std::string chart_path, chart_problem;
            if (settings.charts.directory != nullptr) {
                chart_path = batch_svg_path(settings.charts, number, request);
                chart_problem = chart.open(chart_path);
            }
            if (const std::string notice = zone_notice(request); !notice.empty())
                err += prefix() + notice + "\n";
            request.ayanamsa = settings.ayanamsa;
            request.chart = settings.chart;
            request.sunset = settings.sunset;
            const Horoscope horoscope = cast_record(request);
            bool charted = true;
            if (settings.charts.directory != nullptr) {
                if (chart_problem.empty())
                    chart_problem = chart.finish(request_svg(request, horoscope, settings.charts.style));
                if (!chart_problem.empty()) {
                    err += svg_problem_message(number, chart_path, chart_problem);
                    charted = false;
                }
            }
            append_batch_horoscope_json(out, number, request, horoscope,
                                        request_tamil_almanac(request));
            out.push_back('\n');
            return !charted;
        }
        problem = parse.problem;
    }
    err += prefix() + problem + "\n";
    append_batch_error_json(out, number, problem);
    out.push_back('\n');
    return true;
}

bool batch_texts_unaltered(std::FILE* err) {
    if (texts_unaltered(banner_line, closing_notice)) return true;
    std::fputs("velor: the banner line or the closing notice has been altered\n", err);
    return false;
}

int run_batch(std::FILE* in, std::FILE* out, std::FILE* err, const BatchSettings& settings) {
    if (!batch_texts_unaltered(err)) return 1;
    int status = 0;
    BatchLine line;
    std::string text;     // one line's output, kept so that its storage is reused
    std::string message;  // and its message
    for (long number = 1; read_batch_line(in, line); ++number) {
        text.clear();
        message.clear();
        if (batch_line_output(number, line, settings, text, message)) status = 1;
        {
            // The line reaches both streams whole before a stop acts.
            const WholeOutput piece;
            if (!message.empty()) std::fwrite(message.data(), 1, message.size(), err);
            if (!text.empty()) std::fwrite(text.data(), 1, text.size(), out);
            std::fflush(err);
            std::fflush(out);
        }
        // Output that cannot be written ends the batch; the caller tells why.
        if (std::ferror(out)) return 1;
    }
    if (std::ferror(in)) {
        std::fprintf(err, "velor: --batch: cannot read the input: %s\n", std::strerror(errno));
        status = 1;
    }
    return status;
}

}  // namespace velor
