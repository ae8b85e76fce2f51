#include "cli/command_line.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "almanac/panchangam.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "json/almanac_output.h"
#include "cli/batch.h"
#include "cli/batch_jobs.h"
#include "request/dasa_request.h"
#include "json/json.h"
#include "cli/options.h"
#include "cli/output.h"
#include "request/request.h"
#include "report/request_cast.h"
#include "dialogue/main_flow.h"
#include "report/dasa_table.h"
#include "svg/request_svg.h"
#include "cli/stop_signals.h"
#include "cli/svg_files.h"
#include "dialogue/main_flow.h"
#include "report/printer.h"
#include "report/run.h"

#ifndef VELOR_VERSION
#error "VELOR_VERSION is set by the build"
#endif

namespace velor {
namespace {

constexpr const char* usage_text =
    "Usage: velor\n"
    "       velor --date YYYY-MM-DD --time HH:MM [--zone ZONE] [--fold earlier|later]\n"
    "             --longitude ANGLE --latitude ANGLE [--name TEXT]\n"
    "             [--format page|printer|json|dasa|svg] [--print]\n"
    "             [--dasa [--dasa-depth N] [--dasa-year DAYS] [--dasa-at YYYY-MM-DD]]\n"
    "             [--svg FILE] [--chart south|north]\n"
    "             [--ayanamsa NAME] [--sunrise hindu|visible]\n"
    "       velor [--zone ZONE [--fold earlier|later]] [--ayanamsa NAME]\n"
    "       velor [--fold earlier|later] --batch FILE|- [--svg-dir DIR]\n"
    "             [--chart south|north] [--ayanamsa NAME] [--sunrise hindu|visible]\n"
    "             [--jobs N]\n"
    "       velor --panchangam --date YYYY-MM-DD --longitude ANGLE --latitude ANGLE\n"
    "             [--zone ZONE] [--ayanamsa NAME] [--sunrise hindu|visible]\n"
    "             [--format text|json]\n"
    "       velor --help | --version\n"
    "\n"
    "Without arguments velor asks for the entries in a dialogue, the time in UT;\n"
    "with --zone alone, the time on that zone's clock; with --ayanamsa, cast in\n"
    "that zodiac. With the entries given it casts one horoscope, or one per line\n"
    "of a batch, and writes it to standard output; --panchangam writes the\n"
    "almanac of a day instead.\n"
    "\n"
    "  --date YYYY-MM-DD  local date, Gregorian, year -6000 to 6000 in four digits,\n"
    "                     a leading - before the era (-0044-03-15 is 44 BC, 0000 is\n"
    "                     1 BC), month and day in one or two digits (1991-9-1);\n"
    "                     the date must exist\n"
    "  --time HH:MM       local time, hour 0-23, minute 0-59, one or two digits each\n"
    "                     (5:30; second 30)\n"
    "  --zone ZONE        the zone of the local time: an offset from UT, -12:00 to\n"
    "                     +14:00 (+05:30, +0530 or +5:30); a time-zone name such as\n"
    "                     Asia/Kolkata or America/New_York, whose offset in force\n"
    "                     at that time comes from its history (daylight saving and\n"
    "                     war time included); or LMT, the local mean time of the\n"
    "                     longitude. Default +00:00 (the time is UT)\n"
    "  --fold WHICH       earlier or later: the reading of a local time the zone's\n"
    "                     clock shows twice, or the offset before or after a gap\n"
    "  --longitude ANGLE  east positive, -180 to 180 degrees\n"
    "  --latitude ANGLE   north positive, -90 to 90 degrees\n"
    "                     ANGLE is D:M (80:16; -10:30 is -10.5 degrees), D:M:S or\n"
    "                     decimal degrees (80.27), or any with E/W or N/S after it\n"
    "                     instead of a sign (80:16E, 64.5W, 13:05N, 33:52S)\n"
    "  --name TEXT        name of the person or subject, at most 58 bytes of UTF-8\n"
    "  --format FORMAT    page (default: the 60 rows as text lines), printer (the\n"
    "                     4799 bytes the printer gets), json (one object), dasa\n"
    "                     (the dasa table alone) or svg (the rasi and navaamsam\n"
    "                     charts, the bodies' table and the dates as one SVG\n"
    "                     document)\n"
    "  --svg FILE         also write the SVG document to FILE\n"
    "  --chart STYLE      the SVG charts' style: south (default, the fixed square,\n"
    "                     Meenam top left) or north (the diamond, Lagnam's house on\n"
    "                     top)\n"
    "  --print            also append the page to the printer stream (the file in\n"
    "                     VELOR_PRINTER, or velor.prn)\n"
    "  --dasa             the Vimshottari dasa from the Moon's sidereal longitude:\n"
    "                     the balance at birth and the periods of the 120 years,\n"
    "                     after the page (in JSON a dasa member), in the local time\n"
    "                     of --zone\n"
    "  --dasa-depth N     1 mahadasas, 2 (default) and antardasas, 3 and\n"
    "                     pratyantardasas\n"
    "  --dasa-year DAYS   the year of the dasa: 365.25 (default), 365.2422,\n"
    "                     365.256363 or 360 days\n"
    "  --dasa-at DATE     also name the periods running at 00:00 local time of DATE,\n"
    "                     YYYY-MM-DD, any four-digit year (in JSON dasa_at)\n"
    "  --batch FILE       one horoscope for each line of FILE (- for standard input),\n"
    "                     date,time,zone,longitude,latitude,name, as JSON Lines: one\n"
    "                     output line per input line that is not blank, a comment\n"
    "                     (#) or the header, each with its \"line\" number\n"
    "  --svg-dir DIR      with --batch, also one SVG document per horoscope line in\n"
    "                     DIR (made if missing), named NNNN-NAME.svg by line number\n"
    "  --jobs N           with --batch, work on the lines in N threads, 1 to 1024\n"
    "                     (default: one per processor the program may use); the\n"
    "                     output is the same for every N\n"
    "  --ayanamsa NAME    the zodiac of the sidereal longitudes: velor (the\n"
    "                     program's own, the horoscope's default), lahiri (the\n"
    "                     panchangam's default), raman, krishnamurti, fagan-bradley,\n"
    "                     tropical (none), or user:YYYY-MM-DD:DEGREES (its value\n"
    "                     at 0h UT of a date); alone, it starts the dialogue in it\n"
    "  --sunrise DEF      hindu (default: the centre of the Sun on the horizon, no\n"
    "                     refraction) or visible (the upper limb, 34' refraction);\n"
    "                     the almanac's sunrise, sunset and Tamil month starts\n"
    "  --panchangam       the almanac of the local date --date at the place:\n"
    "                     sunrise, sunset, vara, thithi, nakshatra, yoga, karana\n"
    "                     with their end times, and the almanac Tamil date;\n"
    "                     --format text (default) or json\n"
    "  --help             show this help\n"
    "  --version          show the program name and version\n"
    "\n"
    "Examples:\n"
    "  velor --date 1991-09-01 --time 17:30 --zone +05:30 --longitude 80:16 \\\n"
    "        --latitude 13:05 --name Ravi\n"
    "  velor --date 2024-07-04 --time 21:15 --zone America/New_York \\\n"
    "        --longitude 74W --latitude 40:43N\n"
    "  velor --panchangam --date 2026-12-20 --zone +05:30 --longitude 80:16 \\\n"
    "        --latitude 13:05\n";

// Whatever reached standard output so far reached it whole.
bool flushed(std::FILE* out) {
    if (std::fflush(out) == 0 && !std::ferror(out)) return true;
    std::fprintf(stderr, "velor: cannot write to standard output: %s\n", std::strerror(errno));
    return false;
}

// The dasa table after the page or alone, and the line of the periods
// running at the asked date.
void write_dasa_text(std::FILE* out, const DasaReading& reading, int zone_minutes) {
    std::string text = dasa_table_text(reading.dasa, reading.ayanamsa, zone_minutes);
    if (reading.at_given) {
        text.push_back('\n');
        text += dasa_at_text(reading.dasa, reading.at, reading.at_instant, zone_minutes);
    }
    std::fwrite(text.data(), 1, text.size(), out);
}

int cast_one(const CommandLine& command) {
    // The SVG file's place first: one that cannot be made is a bad argument,
    // told before anything else is written and before the cast.
    const StopDeferral stops;  // no temporary file is left by a stop
    OutputFile svg_file;
    if (command.svg_path != nullptr && !svg_file_opened(command.svg_path, svg_file)) return 2;
    if (const std::string notice = zone_notice(command.request); !notice.empty())
        std::fprintf(stderr, "velor: %s\n", notice.c_str());
    Run run;
    if (!cast_request(command.request, run)) {
        std::fputs("velor: the banner line or the closing notice has been altered\n", stderr);
        return 1;
    }
    // The SVG document next, before anything reaches standard output.
    if (command.svg_path != nullptr &&
        !svg_file_finished(command.svg_path, svg_file,
                           request_svg(command.request, run.horoscope, command.chart)))
        return 2;
    const int zone = command.request.zone_minutes;
    DasaReading dasa;
    if (command.dasa.wanted) {
        dasa = read_dasa(horoscope_sidereal_moon(run.horoscope), run.horoscope.now, zone,
                         command.dasa);
    }
    switch (command.format) {
        case OutputFormat::page:
            write_page_lines(stdout, run.page);
            if (command.dasa.wanted) {
                std::fputc('\n', stdout);
                write_dasa_text(stdout, dasa, zone);
            }
            break;
        case OutputFormat::dasa: write_dasa_text(stdout, dasa, zone); break;
        case OutputFormat::printer: write_printer_page(stdout, run.page); break;
        case OutputFormat::text: break;  // the panchangam's only
        case OutputFormat::json:
            write_horoscope_json(stdout, command.request, run.horoscope,
                                 request_tamil_almanac(command.request),
                                 command.dasa.wanted ? &dasa : nullptr);
            std::fputc('\n', stdout);
            break;
        case OutputFormat::svg: {
            const std::string svg = request_svg(command.request, run.horoscope, command.chart);
            std::fwrite(svg.data(), 1, svg.size(), stdout);
            break;
        }
    }
    int status = flushed(stdout) ? 0 : 1;
    if (command.print && print_page(run.page, stderr) != 0) status = 1;
    return status;
}

int batch(const CommandLine& command) {
    const bool standard_input = std::strcmp(command.batch_path, "-") == 0;
    std::FILE* in = standard_input ? stdin : std::fopen(command.batch_path, "r");
    // A directory opens for reading but reads as nothing: it is refused as a
    // file that cannot be opened.
    struct stat st {};
    if (in != nullptr && fstat(fileno(in), &st) == 0 && S_ISDIR(st.st_mode)) {
        if (!standard_input) std::fclose(in);
        in = nullptr;
        errno = EISDIR;
    }
    if (in == nullptr) {
        std::fprintf(stderr, "velor: --batch %s: cannot open it: %s\n",
                     quoted(command.batch_path).c_str(), std::strerror(errno));
        return 2;
    }
    BatchSettings settings;
    settings.fold = command.fold;
    settings.charts.style = command.chart;
    settings.ayanamsa = command.request.ayanamsa;
    settings.sunset = command.request.sunset;
    if (command.svg_dir != nullptr) {
        const std::string problem = prepare_svg_directory(command.svg_dir);
        if (!problem.empty()) {
            std::fprintf(stderr, "velor: --svg-dir %s: %s\n", quoted(command.svg_dir).c_str(),
                         problem.c_str());
            if (!standard_input) std::fclose(in);
            return 2;
        }
        settings.charts.directory = command.svg_dir;
    }
    const int jobs = command.jobs > 0 ? command.jobs : available_processors();
    int status = run_batch_jobs(in, stdout, stderr, settings, jobs);
    if (!standard_input) std::fclose(in);
    if (!flushed(stdout)) status = 1;
    return status;
}

int almanac_day(const CommandLine& command) {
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
    std::string out;
    if (command.format == OutputFormat::json) {
        append_panchangam_json(out, request, p);
        out.push_back('\n');
    } else {
        append_panchangam_text(out, request, p,
                               r.zone.kind == ZoneChoice::Kind::offset ? std::string()
                                                                       : zone_shown_name(r.zone));
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return flushed(stdout) ? 0 : 1;
}

}  // namespace

const char* program_version() { return "velor " VELOR_VERSION; }

int run_command_line(int argc, char** argv) {
    const CommandLineParse parse = parse_command_line(argc, argv);
    if (!parse.error.empty()) {
        std::fprintf(stderr, "%s\n", parse.error.c_str());
        return 2;
    }
    switch (parse.command.action) {
        case CommandAction::help:
            std::fputs(usage_text, stdout);
            return flushed(stdout) ? 0 : 1;
        case CommandAction::version:
            std::printf("%s\n", program_version());
            return flushed(stdout) ? 0 : 1;
        case CommandAction::batch: return batch(parse.command);
        case CommandAction::panchangam: return almanac_day(parse.command);
        case CommandAction::dialogue:
            return run_program(parse.command.dialogue_in_zone ? &parse.command.request.zone : nullptr,
                               parse.command.request.ayanamsa);
        case CommandAction::cast: break;
    }
    return cast_one(parse.command);
}

}  // namespace velor
