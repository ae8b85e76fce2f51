/*
 * Casts horoscopes in bulk, one for each input line, and writes them as JSON Lines. run_batch
 * reads a line into a fixed buffer, batch_line_output parses it, casts it and appends to two
 * strings, and run_batch then writes those to the streams. A bad line costs a message and the
 * final status, not the rest of the batch.
 */
#include "cli/batch.h"

#include <cerrno>
#include <cstring>

#include "cli/entries.h"
#include "cli/json.h"
#include "cli/options.h"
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

// getc_unlocked takes no lock, so no other thread may use the stream during the call. An empty
// line returns true with length 0, which keeps the line numbers right, and a last line without a
// line feed is still returned.
bool read_batch_line(std::FILE* in, BatchLine& line) {
    line.length = 0;
    line.too_long = false;
    int c = getc_unlocked(in);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = getc_unlocked(in)) {
        if (line.length < line.text.size()) {
            line.text[line.length++] = static_cast<char>(c);
        } else {
            // The loop goes on to the line feed without storing, so that the next call starts at a
            // new line and not in the middle of this one.
            line.too_long = true;
        }
    }
    // In a line that is too long the last stored byte is not the end of the line, so it is left
    // alone.
    if (!line.too_long && line.length > 0 && line.text[line.length - 1] == '\r') --line.length;
    return true;
}

BatchLineParse parse_batch_line(std::string_view line, HoroscopeRequest& request) {
    BatchLineParse parse;
    // An empty line counts as blank, which keeps front() from being called on it.
    if (blank(line) || line.front() == '#') return parse;
    // Set ahead of the checks, so that each early return below reports a bad line; the kind
    // becomes horoscope at the very end.
    parse.kind = BatchLineKind::bad;

    std::array<std::string_view, 6> fields;
    std::string_view rest = line;
    // Five commas are cut and no more. For the line "a,b" the second pass finds no comma, and the
    // message says 2 fields.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            parse.problem = "expected date,time,zone,longitude,latitude,name, found " +
                            std::to_string(i + 1) + (i == 0 ? " field" : " fields");
            return parse;
        }
        fields[i] = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
    }
    fields[5] = rest;

    // Starts from the defaults, so that an empty zone does not keep a value the caller's request
    // already held.
    request = HoroscopeRequest{};
    const auto date = parse_date(fields[0]);
    if (date.problem != nullptr) {
        parse.problem = field_problem("date", fields[0], date.problem);
        return parse;
    }
    // The time is parsed into the date just read, so the date has to come first.
    const auto time = parse_time(fields[1], date.value);
    if (time.problem != nullptr) {
        parse.problem = field_problem("time", fields[1], time.problem);
        return parse;
    }
    request.local = time.value;
    if (!fields[2].empty()) {
        const auto zone = parse_zone(fields[2]);
        if (zone.problem != nullptr) {
            parse.problem = field_problem("zone", fields[2], zone.problem);
            return parse;
        }
        request.zone_minutes = zone.value;
    }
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
    if (const char* problem = name_problem(fields[5])) {
        parse.problem = field_problem("name", fields[5], problem);
        return parse;
    }
    set_request_name(request, fields[5]);
    // Comes after the local time and the zone are set. It can fail although each field passed by
    // itself, so the message quotes the three together.
    if (!set_ut_entries(request)) {
        // The fields are views into line, so the difference of the pointers is an offset. With a
        // date of 10 bytes, a time of 5 and a zone of 6 the longitude starts at 24, and the 23
        // bytes before its comma are quoted.
        parse.problem = field_problem("date, time and zone",
                                      line.substr(0, static_cast<std::size_t>(
                                                         fields[3].data() - line.data() - 1)),
                                      ut_year_problem);
        return parse;
    }
    parse.kind = BatchLineKind::horoscope;
    return parse;
}

bool batch_line_output(long number, const BatchLine& line, const BatchSettings&,
                       std::string& out, std::string& err) {
    if (line.too_long) {
        err += "velor: line " + std::to_string(number) + ": longer than " +
               std::to_string(batch_line_limit) + " bytes; the line is skipped\n";
        return true;
    }
    HoroscopeRequest request;
    const BatchLineParse parse =
        parse_batch_line(std::string_view(line.text.data(), line.length), request);
    if (parse.kind == BatchLineKind::skipped) return false;
    if (parse.kind == BatchLineKind::bad) {
        err += "velor: line " + std::to_string(number) + ": " + parse.problem + "\n";
        return true;
    }
    append_horoscope_json(out, request, cast_record(request));
    out.push_back('\n');
    return false;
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
        // The status is raised and not set back, so a good line after a bad one does not hide it.
        if (batch_line_output(number, line, settings, text, message)) status = 1;
        if (!message.empty()) std::fwrite(message.data(), 1, message.size(), err);
        if (!text.empty()) std::fwrite(text.data(), 1, text.size(), out);
        // Output that cannot be written ends the batch; the caller tells why.
        if (std::ferror(out)) return 1;
    }
    // read_batch_line returns false for a failed read as for the end of input; the stream's error
    // flag tells them apart.
    if (std::ferror(in)) {
        std::fprintf(err, "velor: --batch: cannot read the input: %s\n", std::strerror(errno));
        status = 1;
    }
    return status;
}

}  // namespace velor
