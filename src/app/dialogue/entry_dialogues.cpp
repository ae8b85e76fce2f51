/*
 * Asks for a date and time, or for a longitude or latitude, one numeric field after another.
 * Constant field descriptions go through ask to read_number, which repeats a prompt until its
 * value is in bounds, so the code here handles two outcomes: a number within bounds or the end of
 * input. The end of input at one field abandons the whole entry. Angles are summed in whole
 * minutes of arc and returned in radians.
 */
#include "dialogue/entry_dialogues.h"

#include <cstdint>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/number_field.h"
#include "base/angles.h"

namespace velor {
namespace {

// The views own no text: whatever prompt and default_text refer to must outlive each ask made with
// the field. The constants below refer to string literals.
struct NumberField {
    std::string_view prompt;
    int width;
    std::int16_t lowest;
    std::int16_t highest;
    std::string_view default_text;
};

// The width counts the sign too, so 5 leaves room for -6000.
constexpr NumberField year_field{"Enter year and <CR>:", 5, -6000, 6000, "1991"};
constexpr NumberField month_field{"Enter month(1-12) and <CR>:", 2, 1, 12, "9"};
constexpr NumberField day_field{"Enter date and <CR>:", 2, 1, 32, "1"};
constexpr NumberField hour_field{"Enter hour(0-23) and <CR>:", 2, 0, 23, "12"};
constexpr NumberField minute_field{"Enter minute(0-59) and <CR>:", 2, 0, 59, "0"};
constexpr NumberField longitude_degrees_field{"Enter longitude degree(-180 to +180) and <CR>:", 4,
                                              -180, 180, "0"};
constexpr NumberField latitude_degrees_field{"Enter latitude degree(-90 to +90) and <CR>:", 4, -90,
                                             90, "0"};
constexpr NumberField arc_minutes_field{"Enter minutes(-59 to 59) and <CR>:", 3, -59, 59, "0"};

constexpr std::string_view date_intro =
    "\n\tEnter year in full. You should type 1990 and NOT just 90.\n"
    "\t\tEnter BC year as a negative number.\n"
    "\tThe month and date are according to the Gregorian Calendar.\n";
constexpr std::string_view longitude_intro =
    "\n\tEnter the longitude of location. This is required for Lagnam\n"
    "\tcomputation only. East of Greenwitch is positive and west is negative.\n"
    "\tNegative degrees should be accompanied by negative minutes.\n";
constexpr std::string_view latitude_intro =
    "\n\tEnter the latitude of location. North is positive. South is negative\n"
    "\tNegative degrees should be accompanied by negative minutes.\n";

std::optional<std::int16_t> ask(Console& console, const NumberField& f) {
    return read_number(console, f.prompt, f.width, f.lowest, f.highest, f.default_text);
}

void write(Console& console, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), console.output);
}

std::optional<double> ask_angle(Console& console, std::string_view intro,
                                const NumberField& degrees_field) {
    write(console, intro);
    const auto degrees = ask(console, degrees_field);
    if (!degrees) return std::nullopt;
    const auto minutes = ask(console, arc_minutes_field);
    if (!minutes) return std::nullopt;
    // Whole minutes of arc, each field with its own sign: -10 deg +30' is -9.5 deg.
    const int total_minutes = *degrees * 60 + *minutes;
    // The divisor is a double because integer division would drop the odd minutes: -570 would give
    // -9.
    return deg_to_rad(total_minutes / 60.0);
}

// The same with the fields' defaults those of the angle given in degrees.
std::optional<double> ask_angle_from(Console& console, std::string_view intro,
                                     NumberField degrees_field, double default_degrees) {
    // Whole minutes of arc of at most 180 degrees: -10800 to 10800.
    const long total = std::lround(default_degrees * 60.0);
    // Division and remainder both truncate toward zero, so the two parts never differ in sign and
    // add up to total again. For -0.5 degrees total is -30, giving 0 and -30: the minutes alone
    // carry the sign.
    const std::string degrees_text = std::to_string(total / 60);
    const std::string minutes_text = std::to_string(total % 60);
    // degrees_field is a copy, so the constant keeps its own default; the named strings keep the
    // text alive until both fields are read.
    degrees_field.default_text = degrees_text;
    NumberField minutes_field = arc_minutes_field;
    minutes_field.default_text = minutes_text;
    write(console, intro);
    const auto degrees = ask(console, degrees_field);
    if (!degrees) return std::nullopt;
    const auto minutes = ask(console, minutes_field);
    if (!minutes) return std::nullopt;
    // Whole minutes of arc, each field with its own sign: -10 deg +30' is -9.5 deg.
    const int total_minutes = *degrees * 60 + *minutes;
    return deg_to_rad(total_minutes / 60.0);
}

}  // namespace

std::optional<CalendarTime> ask_date_time(Console& console, std::string_view clock_line) {
    write(console, date_intro);
    write(console, clock_line);
    CalendarTime t{};
    const NumberField* const fields[] = {&year_field, &month_field, &day_field, &hour_field,
                                         &minute_field};
    std::int16_t* const targets[] = {&t.year, &t.month, &t.day, &t.hour, &t.minute};
    // Entry i of fields fills entry i of targets, so both arrays must keep the same order and the
    // bound must match their length.
    for (int i = 0; i < 5; ++i) {
        const auto value = ask(console, *fields[i]);
        if (!value) return std::nullopt;
        *targets[i] = *value;
    }
    t.second = 30;
    return t;
}

std::optional<double> ask_longitude(Console& console) {
    return ask_angle(console, longitude_intro, longitude_degrees_field);
}

std::optional<double> ask_latitude(Console& console) {
    return ask_angle(console, latitude_intro, latitude_degrees_field);
}

std::optional<double> ask_longitude(Console& console, double default_degrees) {
    return ask_angle_from(console, longitude_intro, longitude_degrees_field, default_degrees);
}

std::optional<double> ask_latitude(Console& console, double default_degrees) {
    return ask_angle_from(console, latitude_intro, latitude_degrees_field, default_degrees);
}

}  // namespace velor
