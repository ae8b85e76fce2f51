#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "almanac/birth_panchang.h"
#include "almanac/panchangam.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "commands/horoscope_command.h"
#include "commands/options.h"
#include "commands/stop_signals.h"
#include "commands/svg_files.h"
#include "json/almanac_output.h"
#include "json/json.h"
#include "report/dasa_table.h"
#include "report/page_lines.h"
#include "report/printer.h"
#include "report/notice.h"
#include "report/request_cast.h"
#include "report/run.h"
#include "request/dasa_request.h"
#include "request/request.h"
#include "svg/request_svg.h"
#include "text/horoscope_table.h"

namespace velor {
namespace {

// The dasa table after the page or alone, and the line of the periods
// running at the asked date.
std::string dasa_text(const DasaReading& reading, int zone_minutes) {
    std::string text = dasa_table_text(reading.dasa, reading.ayanamsa, zone_minutes);
    if (reading.at_given) {
        text.push_back('\n');
        text += dasa_at_text(reading.dasa, reading.at, reading.at_instant, zone_minutes);
    }
    return text;
}

// What --print tells on standard error, gathered as it is written.
int print_page_telling(const Page& page, std::string& err) {
    char* text = nullptr;
    std::size_t length = 0;
    std::FILE* messages = open_memstream(&text, &length);
    if (messages == nullptr) return print_page(page, stderr);
    const int status = print_page(page, messages);
    std::fclose(messages);
    err.append(text, length);
    std::free(text);
    return status;
}

// Whether the output needs the page: its own formats, and --print.
bool page_written(const CommandLine& command) {
    return command.print || command.format == OutputFormat::page ||
           command.format == OutputFormat::printer;
}

// The output of one horoscope in the format asked for; the page is read
// only when page_written. `svg_file` is the SVG document written to --svg,
// if one was, and its birth panchang.
struct WrittenSvg {
    std::string document;
    BirthPanchang panchang;
};

std::string horoscope_text(const CommandLine& command, const Horoscope& horoscope, const Page& page,
                           const DasaReading& dasa, const std::optional<WrittenSvg>& svg_file) {
    const int zone = command.request.zone_minutes;
    switch (command.format) {
        case OutputFormat::page: {
            std::string text = page_lines(page);
            if (command.dasa.wanted) text += '\n' + dasa_text(dasa, zone);
            return text;
        }
        case OutputFormat::dasa: return dasa_text(dasa, zone);
        case OutputFormat::printer: return std::string(page_text(page));
        case OutputFormat::text: return {};  // the panchangam's only
        case OutputFormat::json: {
            std::string text;
            const DasaReading* reading = command.dasa.wanted ? &dasa : nullptr;
            if (svg_file) {
                append_horoscope_json(text, command.request, horoscope,
                                      request_tamil_almanac(command.request), svg_file->panchang,
                                      reading);
            } else {
                append_horoscope_json(text, command.request, horoscope,
                                      request_tamil_almanac(command.request), reading);
            }
            text.push_back('\n');
            return text;
        }
        case OutputFormat::svg:
            // The same document as the file's, where one was written.
            if (svg_file) return svg_file->document;
            return request_svg(command.request, horoscope, command.chart);
        case OutputFormat::table: {
            std::string text = horoscope_table_text(command.request, horoscope, dasa.dasa);
            if (command.dasa.wanted) text += '\n' + dasa_text(dasa, zone);
            return text;
        }
    }
    return {};
}

// What the panchangam tells on standard error when neither --zone nor
// --place was given.
constexpr std::string_view panchangam_ut_note =
    "velor: the times are UT (zone +00:00); --zone ZONE or --place NAME gives them in local "
    "time\n";

// --svg FILE's one line, status 2, nothing on standard output (a zone
// notice included: the path is checked first).
CommandOutput svg_problem(const std::string& path, const std::string& problem) {
    CommandOutput output;
    output.err = "velor: --svg " + quoted(path) + ": " + problem + "\n";
    output.status = 2;
    return output;
}

}  // namespace

CommandOutput cast_horoscope_command(const CommandLine& command) {
    CommandOutput output;
    // The SVG file's place first: one that cannot be made is a bad argument,
    // told before anything else is written and before the cast.
    const StopDeferral stops;  // no temporary file is left by a stop
    OutputFile svg_file;
    if (!command.svg_path.empty()) {
        if (const std::string problem = svg_file.open(command.svg_path); !problem.empty())
            return svg_problem(command.svg_path, problem);
    }
    if (!command.place_note.empty()) output.err += command.place_note + "\n";
    if (const std::string notice = zone_notice(command.request); !notice.empty())
        output.err += "velor: " + notice + "\n";
    // One record, read by every output; the page is composed around it only
    // when it is written.
    Run run;
    const Horoscope horoscope = cast_record(command.request);
    const bool unaltered = page_written(command)
                               ? compose_request_page(command.request, horoscope, run)
                               : texts_unaltered(banner_line, closing_notice);
    if (!unaltered) {
        output.err += "velor: the banner line or the closing notice has been altered\n";
        output.status = 1;
        return output;
    }
    // The SVG document next, before anything reaches standard output; a
    // failed write leaves no part of it and is a bad argument too. Its birth
    // panchang serves the JSON too.
    std::optional<WrittenSvg> written_svg;
    if (!command.svg_path.empty()) {
        const BirthPanchang panchang = horoscope_birth_panchang(horoscope);
        written_svg =
            WrittenSvg{request_svg(command.request, horoscope, command.chart, panchang), panchang};
        if (const std::string problem = svg_file.finish(written_svg->document); !problem.empty())
            return svg_problem(command.svg_path, problem);
    }
    // The table gives the balance at birth even without --dasa.
    DasaReading dasa;
    if (command.dasa.wanted || command.format == OutputFormat::table) {
        dasa = read_dasa(horoscope_sidereal_moon(horoscope), horoscope.now,
                         command.request.zone_minutes, command.dasa);
    }
    output.out = horoscope_text(command, horoscope, run.page, dasa, written_svg);
    if (command.print && print_page_telling(run.page, output.err) != 0) output.status = 1;
    return output;
}

CommandOutput panchangam_command(const CommandLine& command) {
    const HoroscopeRequest& r = command.request;
    PanchangamRequest request;
    CalendarTime noon = r.local;
    noon.hour = 12;
    noon.minute = 0;
    noon.second = 0;
    // Day 32, or a day past the month's end, counts on as the entries allow.
    request.date = day_time_to_gregorian(date_to_day_time(noon));
    request.zone_minutes = r.zone_minutes;
    if (r.zone.kind != ZoneChoice::Kind::offset) {
        // A named zone's offset (or the place's mean time) in force at local
        // noon stands for the whole day, in whole minutes toward zero; at a
        // noon shown twice the earlier reading is taken.
        ZoneChoice zone = r.zone;
        if (zone.fold == Fold::none) zone.fold = Fold::earlier;
        request.zone_minutes =
            resolve_zone(zone, date_to_day_time(noon), r.longitude_degrees).offset_seconds / 60;
    }
    request.place = Observer{deg_to_rad(r.longitude_degrees), deg_to_rad(r.latitude_degrees)};
    request.ayanamsa = r.ayanamsa;
    request.sunrise = r.sunset;
    const Panchangam p = panchangam(request);
    const DayAlmanac additions = day_almanac(request, p);
    CommandOutput output;
    if (!command.place_note.empty()) output.err += command.place_note + "\n";
    if (!command.zone_given && r.atlas_place.geonames_id == 0) output.err += panchangam_ut_note;
    if (command.format == OutputFormat::json) {
        const PanchangamAsked asked{r.longitude_degrees, r.latitude_degrees, r.atlas_place,
                                    zone_shown_name(r.zone)};
        append_panchangam_json(output.out, request, asked, p, additions);
        output.out.push_back('\n');
    } else {
        append_panchangam_text(output.out, request, p, additions,
                               r.zone.kind == ZoneChoice::Kind::offset ? std::string()
                                                                       : zone_shown_name(r.zone));
    }
    return output;
}

CommandOutput run_horoscope(const OptionValues& options) {
    const CommandLineParse parse = read_options(options, {}, {}, for_horoscope);
    if (!parse.error.empty()) return usage_error(std::string_view(parse.error).substr(7));
    return cast_horoscope_command(parse.command);
}

CommandOutput run_panchangam(const OptionValues& options) {
    OptionValues with_day{{"panchangam", ""}};
    with_day.insert(with_day.end(), options.begin(), options.end());
    const CommandLineParse parse = read_options(with_day, {}, {}, for_panchangam);
    if (!parse.error.empty()) return usage_error(std::string_view(parse.error).substr(7));
    return panchangam_command(parse.command);
}

}  // namespace velor
