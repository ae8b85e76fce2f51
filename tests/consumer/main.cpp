// A program of another project using the VELOR libraries: it casts the
// horoscope of the entries on its command line, given as
//   velor_consumer DATE TIME ZONE LONGITUDE LATITUDE NAME
// in the forms of velor's --date, --time, --zone, --longitude, --latitude and
// --name, and writes its JSON object and a line feed, as velor --format json
// writes it for the same entries. A bad entry gives one line on standard
// error and exit status 2.
#include <cstdio>
#include <string>

#include <velor/velor.h>

namespace {

int refuse(const char* entry, const char* text, const std::string& problem) {
    std::fprintf(stderr, "velor_consumer: %s '%s': %s\n", entry, text, problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fputs("usage: velor_consumer DATE TIME ZONE LONGITUDE LATITUDE NAME\n", stderr);
        return 2;
    }
    velor::HoroscopeRequest request;
    request.local.second = 30;  // as the dialogue and the command line set it

    const auto date = velor::parse_date(argv[1]);
    if (date.problem != nullptr) return refuse("date", argv[1], date.problem);
    request.local.year = date.value.year;
    request.local.month = date.value.month;
    request.local.day = date.value.day;

    const auto time = velor::parse_time(argv[2], request.local);
    if (time.problem != nullptr) return refuse("time", argv[2], time.problem);
    request.local.hour = time.value.hour;
    request.local.minute = time.value.minute;

    const velor::ZoneParse zone = velor::parse_zone_choice(argv[3]);
    if (!zone.problem.empty()) return refuse("zone", argv[3], zone.problem);
    request.zone = zone.value;
    request.zone_minutes = zone.value.offset_minutes;

    const auto longitude = velor::parse_longitude(argv[4]);
    if (longitude.problem != nullptr) return refuse("longitude", argv[4], longitude.problem);
    request.longitude_degrees = longitude.value;

    const auto latitude = velor::parse_latitude(argv[5]);
    if (latitude.problem != nullptr) return refuse("latitude", argv[5], latitude.problem);
    request.latitude_degrees = latitude.value;

    if (const char* problem = velor::name_problem(argv[6])) return refuse("name", argv[6], problem);
    velor::set_request_name(request, argv[6]);

    if (const std::string problem = velor::set_ut_entries(request); !problem.empty())
        return refuse("date and time", argv[1], problem);

    const velor::Horoscope horoscope = velor::cast_record(request);
    velor::write_horoscope_json(stdout, request, horoscope, velor::request_tamil_almanac(request));
    std::fputc('\n', stdout);
    return 0;
}
