#include "commands/batch.h"

#include <cerrno>
#include <cstring>

#include "commands/batch_columns.h"
#include "commands/place_option.h"
#include "places/place_lookup.h"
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

namespace {

// The texts of one line's fields, found in the fixed form or as a header
// named them; date_time_zone is what the message of a bad instant shows.
struct LineTexts {
    std::string_view date, time, zone, longitude, latitude, name, place, date_time_zone;
    // The fixed form's name field as written when its quotes do not close,
    // told when the fields before it are read.
    std::string_view badly_quoted_name;
};

// The place field: the atlas place, its coordinates for those left empty
// and its zone when the zone is.
std::string read_place_field(const LineTexts& texts, HoroscopeRequest& request, std::string& note) {
    const PlaceResolution resolution = resolve_place(texts.place);
    if (!resolution.found)
        return field_problem("place", texts.place, resolution_one_line(resolution).c_str());
    const PlaceOverrides given{!texts.longitude.empty(), !texts.latitude.empty(), !texts.zone.empty()};
    const Fold fold = request.zone.fold;
    if (const std::string problem = set_request_place(resolution.place, given, request);
        !problem.empty())
        return field_problem("place", texts.place, problem.c_str());
    request.zone.fold = fold;
    if (!resolution.note.empty()) note = field_problem("place", texts.place, resolution.note.c_str());
    return {};
}

// The request of a horoscope line's fields; the problem, or empty.
std::string fill_request(const LineTexts& texts, const BatchSettings& settings,
                         HoroscopeRequest& request, std::string& note) {
    request = HoroscopeRequest{};
    const auto date = parse_date(texts.date);
    if (date.problem != nullptr) return field_problem("date", texts.date, date.problem);
    const auto time = parse_time(texts.time, date.value);
    if (time.problem != nullptr) return field_problem("time", texts.time, time.problem);
    request.local = time.value;
    if (!texts.zone.empty()) {
        const ZoneParse zone = parse_zone_choice(texts.zone);
        if (!zone.problem.empty()) return field_problem("zone", texts.zone, zone.problem.c_str());
        request.zone = zone.value;
        request.zone_minutes = zone.value.offset_minutes;
    }
    request.zone.fold = settings.fold;
    const bool by_place = !texts.place.empty();
    if (by_place) {
        if (std::string problem = read_place_field(texts, request, note); !problem.empty())
            return problem;
    }
    if (!by_place || !texts.longitude.empty()) {
        const auto longitude = parse_longitude(texts.longitude);
        if (longitude.problem != nullptr)
            return field_problem("longitude", texts.longitude, longitude.problem);
        request.longitude_degrees = longitude.value;
    }
    if (!by_place || !texts.latitude.empty()) {
        const auto latitude = parse_latitude(texts.latitude);
        if (latitude.problem != nullptr)
            return field_problem("latitude", texts.latitude, latitude.problem);
        request.latitude_degrees = latitude.value;
    }
    if (!texts.badly_quoted_name.empty()) {
        return field_problem("name", texts.badly_quoted_name,
                             "a quoted name ends in a quote, with \"\" for a quote inside");
    }
    if (const char* problem = name_problem(texts.name)) return field_problem("name", texts.name, problem);
    set_request_name(request, texts.name);
    if (const std::string problem = set_ut_entries(request); !problem.empty())
        return field_problem("date, time and zone", texts.date_time_zone, problem.c_str());
    return {};
}

// A line of the fixed form: the name is all after the fifth comma, quoted
// or not.
std::string fixed_form_texts(std::string_view line, LineTexts& texts, std::string& quoted_name) {
    std::array<std::string_view, 6> fields;
    std::string_view rest = line;
    std::size_t zone_end = 0;  // where the zone field ends as written, for its message
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            return "expected date,time,zone,longitude,latitude,name, found " +
                   std::to_string(i + 1) + (i == 0 ? " field" : " fields");
        }
        fields[i] = trimmed(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
        if (i == 2) zone_end = static_cast<std::size_t>(rest.data() - line.data()) - 1;
    }
    fields[5] = trimmed(rest);
    const bool quoted_field = !fields[5].empty() && fields[5].front() == '"';
    const bool closed = !quoted_field || unquoted_name(fields[5], quoted_name);
    texts = LineTexts{fields[0], fields[1], fields[2], fields[3], fields[4],
                      quoted_field ? std::string_view(quoted_name) : fields[5], {},
                      line.substr(0, zone_end), closed ? std::string_view() : fields[5]};
    return {};
}

// A line in the order a header named, each field as CSV.
std::string named_texts(std::string_view line, const BatchColumns& columns, LineTexts& texts,
                        std::vector<std::string>& fields, std::string& date_time_zone) {
    std::string problem;
    if (!split_csv_line(line, fields, problem)) return problem;
    if (fields.size() != columns.count) {
        return "expected " + std::to_string(columns.count) + " fields as the header names them, found " +
               std::to_string(fields.size());
    }
    texts = LineTexts{};
    for (std::size_t i = 0; i < columns.count; ++i) {
        const std::string_view field = fields[i];
        switch (columns.order[i]) {
            case BatchField::date: texts.date = field; break;
            case BatchField::time: texts.time = field; break;
            case BatchField::zone: texts.zone = field; break;
            case BatchField::longitude: texts.longitude = field; break;
            case BatchField::latitude: texts.latitude = field; break;
            case BatchField::name: texts.name = field; break;
            case BatchField::place: texts.place = field; break;
        }
    }
    if (texts.place.empty() && (texts.longitude.empty() || texts.latitude.empty()))
        return "expected a longitude and a latitude, or a place";
    date_time_zone = std::string(texts.date) + "," + std::string(texts.time) + "," + std::string(texts.zone);
    texts.date_time_zone = date_time_zone;
    return {};
}

}  // namespace

BatchLineParse parse_batch_line(std::string_view line, const BatchSettings& settings,
                                HoroscopeRequest& request) {
    BatchColumns columns;
    return parse_batch_line(line, settings, request, columns);
}

BatchLineParse parse_batch_line(std::string_view line, const BatchSettings& settings,
                                HoroscopeRequest& request, BatchColumns& columns) {
    BatchLineParse parse;
    if (blank(line) || trimmed(line).front() == '#') return parse;
    if (read_batch_header(line, columns)) return parse;
    parse.kind = BatchLineKind::bad;
    LineTexts texts;
    std::string quoted_name, date_time_zone;
    std::vector<std::string> fields;
    parse.problem = columns.named ? named_texts(line, columns, texts, fields, date_time_zone)
                                  : fixed_form_texts(line, texts, quoted_name);
    if (!parse.problem.empty()) return parse;
    parse.problem = fill_request(texts, settings, request, parse.note);
    if (parse.problem.empty()) parse.kind = BatchLineKind::horoscope;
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
    BatchColumns columns;
    return batch_line_output(number, line, settings, columns, out, err);
}

bool batch_line_output(long number, const BatchLine& line, const BatchSettings& settings,
                       BatchColumns& columns, std::string& out, std::string& err) {
    // Only lines with a message need their prefix.
    const auto prefix = [number] { return "velor: line " + std::to_string(number) + ": "; };
    std::string problem;
    if (line.too_long) {
        problem = "longer than " + std::to_string(batch_line_limit) + " bytes; the line is skipped";
    } else {
        HoroscopeRequest request;
        const BatchLineParse parse =
            parse_batch_line(std::string_view(line.text.data(), line.length), settings, request, columns);
        if (parse.kind == BatchLineKind::skipped) return false;
        if (parse.kind == BatchLineKind::horoscope) {
            if (!parse.note.empty()) err += prefix() + parse.note + "\n";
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
            // One birth panchang for the line's JSON and its chart.
            const BirthPanchang panchang = horoscope_birth_panchang(horoscope);
            bool charted = true;
            if (settings.charts.directory != nullptr) {
                if (chart_problem.empty())
                    chart_problem =
                        chart.finish(request_svg(request, horoscope, settings.charts.style, panchang));
                if (!chart_problem.empty()) {
                    err += svg_problem_message(number, chart_path, chart_problem);
                    charted = false;
                }
            }
            append_batch_horoscope_json(out, number, request, horoscope,
                                        request_tamil_almanac(request), panchang);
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
    BatchColumns columns;
    std::string text;     // one line's output, kept so that its storage is reused
    std::string message;  // and its message
    for (long number = 1; read_batch_line(in, line); ++number) {
        text.clear();
        message.clear();
        if (batch_line_output(number, line, settings, columns, text, message)) status = 1;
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
