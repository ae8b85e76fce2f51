#include "serve/api_commands.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "almanac/panchangam.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "cli/batch_jobs.h"
#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/output.h"
#include "json/almanac_output.h"
#include "json/json.h"
#include "report/dasa_table.h"
#include "report/request_cast.h"
#include "report/run.h"
#include "svg/request_svg.h"

namespace velor {
namespace {

// A stream whose bytes are gathered into a string when it is closed.
class MemoryStream {
public:
    MemoryStream() : file_(open_memstream(&text_, &length_)) {}
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream() {
        if (file_ != nullptr) std::fclose(file_);
        std::free(text_);
    }
    std::FILE* file() const { return file_; }
    // The bytes written, the stream closed.
    std::string take() {
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
        return text_ == nullptr ? std::string() : std::string(text_, length_);
    }

private:
    char* text_ = nullptr;
    std::size_t length_ = 0;
    std::FILE* file_;
};

CommandOutput parse_error(const CommandLineParse& parse) {
    return usage_error(std::string_view(parse.error).substr(std::string_view("velor: ").size()));
}

std::string dasa_text(const DasaReading& reading, int zone_minutes) {
    std::string text = dasa_table_text(reading.dasa, reading.ayanamsa, zone_minutes);
    if (reading.at_given) {
        text.push_back('\n');
        text += dasa_at_text(reading.dasa, reading.at, reading.at_instant, zone_minutes);
    }
    return text;
}

}  // namespace

CommandOutput api_horoscope(const OptionValues& options) {
    const CommandLineParse parse = read_options(options);
    if (!parse.error.empty()) return parse_error(parse);
    const CommandLine& command = parse.command;
    CommandOutput output;
    if (const std::string notice = zone_notice(command.request); !notice.empty())
        output.err += "velor: " + notice + "\n";
    Run run;
    if (!cast_request(command.request, run)) {
        output.err += "velor: the banner line or the closing notice has been altered\n";
        output.status = 1;
        return output;
    }
    const int zone = command.request.zone_minutes;
    DasaReading dasa;
    if (command.dasa.wanted)
        dasa = read_dasa(horoscope_sidereal_moon(run.horoscope), run.horoscope.now, zone, command.dasa);
    MemoryStream out;
    switch (command.format) {
        case OutputFormat::page:
            write_page_lines(out.file(), run.page);
            if (command.dasa.wanted) {
                std::fputc('\n', out.file());
                const std::string text = dasa_text(dasa, zone);
                std::fwrite(text.data(), 1, text.size(), out.file());
            }
            break;
        case OutputFormat::dasa: {
            const std::string text = dasa_text(dasa, zone);
            std::fwrite(text.data(), 1, text.size(), out.file());
            break;
        }
        case OutputFormat::printer: write_printer_page(out.file(), run.page); break;
        case OutputFormat::text: break;
        case OutputFormat::json:
            write_horoscope_json(out.file(), command.request, run.horoscope,
                                 request_tamil_almanac(command.request),
                                 command.dasa.wanted ? &dasa : nullptr);
            std::fputc('\n', out.file());
            break;
        case OutputFormat::svg: {
            const std::string svg = request_svg(command.request, run.horoscope, command.chart);
            std::fwrite(svg.data(), 1, svg.size(), out.file());
            break;
        }
    }
    output.out = out.take();
    return output;
}

CommandOutput api_panchangam(const OptionValues& options) {
    OptionValues with_day{{"panchangam", ""}};
    with_day.insert(with_day.end(), options.begin(), options.end());
    const CommandLineParse parse = read_options(with_day);
    if (!parse.error.empty()) return parse_error(parse);
    const HoroscopeRequest& r = parse.command.request;
    PanchangamRequest request;
    CalendarTime noon = r.local;
    noon.hour = 12;
    noon.minute = 0;
    noon.second = 0;
    request.date = day_time_to_gregorian(date_to_day_time(noon));
    request.zone_minutes = r.zone_minutes;
    if (r.zone.kind != ZoneChoice::Kind::offset) {
        ZoneChoice zone = r.zone;
        if (zone.fold == Fold::none) zone.fold = Fold::earlier;
        request.zone_minutes =
            resolve_zone(zone, date_to_day_time(noon), r.longitude_degrees).offset_seconds / 60;
    }
    request.place = Observer{deg_to_rad(r.longitude_degrees), deg_to_rad(r.latitude_degrees)};
    request.ayanamsa = r.ayanamsa;
    request.sunrise = r.sunset;
    const Panchangam p = panchangam(request);
    CommandOutput output;
    if (parse.command.format == OutputFormat::json) {
        append_panchangam_json(output.out, request, p);
        output.out.push_back('\n');
    } else {
        append_panchangam_text(output.out, request, p,
                               r.zone.kind == ZoneChoice::Kind::offset ? std::string()
                                                                       : zone_shown_name(r.zone));
    }
    return output;
}

CommandOutput api_batch(const OptionValues& options, std::string_view lines) {
    OptionValues with_input{{"batch", "-"}};
    with_input.insert(with_input.end(), options.begin(), options.end());
    const CommandLineParse parse = read_options(with_input);
    if (!parse.error.empty()) return parse_error(parse);
    const CommandLine& command = parse.command;
    BatchSettings settings;
    settings.fold = command.fold;
    settings.charts.style = command.chart;
    settings.ayanamsa = command.request.ayanamsa;
    settings.sunset = command.request.sunset;
    // An empty input is read from an empty stream of one byte's room.
    std::string input(lines);
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    if (in == nullptr) return usage_error("the batch's lines cannot be read");
    MemoryStream out, err;
    CommandOutput output;
    output.status = run_batch_jobs(in, out.file(), err.file(), settings, 1);
    std::fclose(in);
    output.out = out.take();
    output.err = err.take();
    return output;
}

}  // namespace velor
