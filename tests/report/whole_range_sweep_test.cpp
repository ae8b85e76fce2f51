// Whole horoscopes, header and computation phase, for instants spread over
// 6000 BC to AD 6000 and places over every admitted longitude and latitude,
// bounds included. Each page is checked for what every report must be: the
// printer's 4799 characters in 60 rows, printable text, body longitudes in
// [0, 360] degrees, per-cents 0 to 99, the ten codes in each chart and no
// number that is not a number.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "report/header.h"
#include "report/cast.h"
#include "report/page.h"
#include "report/run.h"
#include "base/angles.h"

namespace velor {
namespace {

// What the dialogue admits, as it asks for it: degrees and minutes, each
// with its own sign.
struct Place {
    int longitude_degrees;
    int longitude_minutes;
    int latitude_degrees;
    int latitude_minutes;
};

struct Entry {
    int year, month, day, hour, minute;
    Place place;
};

double dialogue_angle(int degrees, int minutes) { return deg_to_rad((degrees * 60 + minutes) / 60.0); }

Run cast(const Entry& e) {
    Run run;
    clear_page(run.page, page_rows);
    run.entered = CalendarTime{0,
                               static_cast<std::int16_t>(e.year),
                               static_cast<std::int16_t>(e.month),
                               static_cast<std::int16_t>(e.day),
                               static_cast<std::int16_t>(e.hour),
                               static_cast<std::int16_t>(e.minute),
                               30};
    run.observer.longitude = dialogue_angle(e.place.longitude_degrees, e.place.longitude_minutes);
    run.observer.latitude = dialogue_angle(e.place.latitude_degrees, e.place.latitude_minutes);
    const std::string_view name = "Sweep";
    name.copy(run.subject_name.data(), name.size());
    compose_header(run);
    cast_horoscope(run);
    return run;
}

std::string describe(const Entry& e) {
    std::ostringstream s;
    s << e.year << "-" << e.month << "-" << e.day << " " << e.hour << "h" << e.minute
      << " at longitude " << e.place.longitude_degrees << " deg " << e.place.longitude_minutes
      << "', latitude " << e.place.latitude_degrees << " deg " << e.place.latitude_minutes << "'";
    return s.str();
}

std::string_view row_text(const Page& page, int row) {
    return std::string_view(page.cells.data() + cell(row, 0), page_text_columns);
}

constexpr std::string_view chart_codes[] = {"LG", "SU", "MO", "MA", "ME",
                                            "JU", "VE", "SA", "RA", "KE"};

// How often each code stands in the chart whose base is (row 8, column).
// A ninth code in one sign stands over a border crossing, still inside the
// chart's 33 x 21 cells, so scanning the whole area finds it too.
std::vector<int> code_counts(const Page& page, int base_column) {
    std::vector<int> counts(std::size(chart_codes), 0);
    for (int row = 8; row <= 28; ++row) {
        const std::string_view area = row_text(page, row).substr(base_column, 33);
        for (std::size_t c = 0; c + 1 < area.size(); ++c) {
            for (std::size_t k = 0; k < std::size(chart_codes); ++k) {
                if (area.substr(c, 2) == chart_codes[k]) ++counts[k];
            }
        }
    }
    return counts;
}

// Every fault of one page, in words; empty when the page is sound.
std::vector<std::string> page_faults(const Page& page) {
    std::vector<std::string> faults;
    const auto fault = [&](int row, const std::string& what) {
        faults.push_back("row " + std::to_string(row) + ": " + what + "\n  |" +
                         std::string(row_text(page, row)) + "|");
    };

    const std::string_view text = page_text(page);
    if (text.size() != 4799) faults.push_back("page text is " + std::to_string(text.size()) + " bytes");
    if (page.cells[page_size - 1] != '\0') faults.push_back("no terminator after the page text");
    for (int row = 0; row < page_rows; ++row) {
        const char* end = page.cells.data() + cell(row, page_text_columns);
        if (end[0] != '\r' || (row < page_rows - 1 && end[1] != '\n')) fault(row, "row end is not CR LF");
        for (const char c : row_text(page, row)) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 32 || u > 126) {
                fault(row, "character " + std::to_string(u) + " is not printable");
                break;
            }
        }
    }

    // Words made only of letters: printf writes "nan", "-nan", "inf" and
    // "-inf" as words of their own, while names such as "Aanandha" merely
    // contain the letters.
    for (int row = 0; row < page_rows; ++row) {
        const std::string_view r = row_text(page, row);
        for (std::size_t i = 0; i < r.size();) {
            if (!std::isalpha(static_cast<unsigned char>(r[i]))) {
                ++i;
                continue;
            }
            std::size_t j = i;
            std::string word;
            while (j < r.size() && std::isalpha(static_cast<unsigned char>(r[j])))
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(r[j++])));
            if (word == "nan" || word == "inf" || word == "infinity") fault(row, "not a number: " + word);
            i = j;
        }
    }

    // Every per-cent on the page, wherever it stands.
    for (int row = 0; row < page_rows; ++row) {
        const std::string_view r = row_text(page, row);
        for (std::size_t at = r.find('%'); at != std::string_view::npos; at = r.find('%', at + 1)) {
            std::size_t start = at;
            while (start > 0 && (std::isdigit(static_cast<unsigned char>(r[start - 1])) || r[start - 1] == '-'))
                --start;
            const std::string digits(r.substr(start, at - start));
            const long value = digits.empty() ? -1 : std::strtol(digits.c_str(), nullptr, 10);
            if (digits.empty() || digits.front() == '-' || value < 0 || value > 99)
                fault(row, "per-cent '" + digits + "' outside 0 to 99");
        }
    }

    // The ten body lines: "%7.3f deg., ..." from column 31.
    for (int row = 30; row <= 39; ++row) {
        const std::string value(row_text(page, row).substr(31, 7));
        char* end = nullptr;
        const double degrees = std::strtod(value.c_str(), &end);
        if (end == value.c_str() || row_text(page, row).substr(38, 5) != " deg.")
            fault(row, "no longitude in degrees at column 31");
        else if (!(degrees >= 0.0 && degrees <= 360.0))
            fault(row, "longitude " + value + " outside [0, 360]");
    }

    for (const int base_column : {7, 40}) {
        const std::vector<int> counts = code_counts(page, base_column);
        for (std::size_t k = 0; k < counts.size(); ++k) {
            if (counts[k] != 1)
                faults.push_back("chart at column " + std::to_string(base_column) + ": " +
                                 std::string(chart_codes[k]) + " stands " +
                                 std::to_string(counts[k]) + " times");
        }
    }
    return faults;
}

// The checks above find what they look for: a sound page, spoilt in one
// way at a time, is no longer sound.
TEST(WholeRangeSweep, TheInvariantsCatchSpoiltPages) {
    const velor::Run sound = cast(Entry{1991, 9, 1, 12, 0, {0, 0, 0, 0}});
    ASSERT_TRUE(page_faults(sound.page).empty());
    struct Spoiling {
        const char* what;
        int row, column;
        std::string_view text;
    };
    const int lagnam_code_row = [&] {
        for (int row = 8; row <= 28; ++row)
            if (row_text(sound.page, row).substr(7, 33).find("LG") != std::string_view::npos) return row;
        return -1;
    }();
    const int lagnam_code_column = static_cast<int>(row_text(sound.page, lagnam_code_row).substr(7, 33).find("LG")) + 7;
    const Spoiling spoilings[] = {
        {"a longitude that is not a number", 30, 31, "   -nan deg."},
        {"a longitude of a whole turn and more", 31, 31, "360.001"},
        {"a per-cent of 100", 6, 8, "Nakshatram: Aswini 100%"},
        {"a code missing", lagnam_code_row, lagnam_code_column, "  "},
        {"a code twice", 20, 57, "SU"},
        {"a control character", 57, 60, "\t"},
        {"a line feed out of place", 12, 78, "\n"},
    };
    for (const Spoiling& s : spoilings) {
        velor::Run spoilt = sound;
        s.text.copy(spoilt.page.cells.data() + cell(s.row, s.column), s.text.size());
        EXPECT_FALSE(page_faults(spoilt.page).empty()) << s.what;
    }
}

void expect_sound(const Entry& e) {
    const velor::Run run = cast(e);
    const std::vector<std::string> faults = page_faults(run.page);
    if (faults.empty()) return;
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    ADD_FAILURE() << describe(e) << ":\n" << all << "page:\n" << page_text(run.page);
}

// The corners of what the dialogue admits: the first and last admitted
// instants, and the bounds of both angles, with minutes of either sign. 180
// degrees with 59 minutes lies just west of the date line, 90 degrees with
// 59 minutes beyond the pole.
constexpr Place bound_places[] = {
    {-180, 0, 0, 0},    {180, 0, 0, 0},     {180, 59, 0, 0},    {-180, -59, 0, 0},
    {-180, 59, 0, 0},   {180, -59, 0, 0},   {0, 0, 90, 0},      {0, 0, -90, 0},
    {0, 0, 90, 59},     {0, 0, -90, -59},   {0, 0, 90, -59},    {0, 0, -90, 59},
    {180, 59, 90, 59},  {-180, -59, -90, -59}, {180, 59, -90, -59}, {-180, -59, 90, 59},
    {0, 0, 89, 59},     {0, 0, -89, -59},   {0, 0, 66, 34},     {0, 0, -66, -34},
};

constexpr Entry bound_instants[] = {
    {-6000, 1, 1, 0, 0, {}},     {-6000, 12, 32, 23, 59, {}}, {-1, 12, 31, 23, 59, {}},
    {0, 1, 1, 0, 0, {}},         {1, 1, 1, 0, 0, {}},         {1900, 1, 1, 0, 0, {}},
    {2000, 2, 29, 12, 0, {}},    {6000, 1, 1, 0, 0, {}},      {6000, 12, 32, 23, 59, {}},
};

TEST(WholeRangeSweep, BoundsOfTheInstantsAndPlaces) {
    for (const Entry& instant : bound_instants) {
        for (const Place& place : bound_places) {
            Entry e = instant;
            e.place = place;
            expect_sound(e);
        }
    }
}

// A deterministic spread: every year from 6000 BC to AD 6000, with the
// month, day, time and place drawn from a fixed linear congruential sequence,
// so that the longitudes -180 to 180 and latitudes -90 to 90, each with
// minutes of both signs, are all visited.
TEST(WholeRangeSweep, SixThousandBCToAD6000OverThePlaces) {
    std::uint32_t state = 20240611u;
    const auto draw = [&state](int lowest, int highest) {
        state = state * 1664525u + 1013904223u;
        return lowest + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(highest - lowest + 1));
    };
    for (int year = -6000; year <= 6000; ++year) {
        Entry e{year, draw(1, 12), draw(1, 32), draw(0, 23), draw(0, 59),
                {draw(-180, 180), draw(-59, 59), draw(-90, 90), draw(-59, 59)}};
        expect_sound(e);
    }
}

std::string lagnam_line(const Page& page) { return std::string(row_text(page, 30).substr(31, 46)); }

// The ascendant has no meaning at a pole; the Lagnam is taken as it is at 89
// degrees 59 minutes, the nearest latitude where the horizon still cuts the
// ecliptic at two points, and a latitude written beyond the pole (90 degrees
// 59 minutes) is taken the same way.
TEST(WholeRangeSweep, AtThePolesTheLagnamIsThatOf89Degrees59Minutes) {
    for (const Entry& instant : bound_instants) {
        for (const int sign : {1, -1}) {
            Entry near = instant;
            near.place = {80, 16, sign * 89, sign * 59};
            const std::string expected = lagnam_line(cast(near).page);
            for (const Place pole : {Place{80, 16, sign * 90, 0}, Place{80, 16, sign * 90, sign * 59}}) {
                Entry e = instant;
                e.place = pole;
                const velor::Run run = cast(e);
                EXPECT_TRUE(page_faults(run.page).empty()) << describe(e);
                EXPECT_EQ(lagnam_line(run.page), expected) << describe(e);
            }
        }
    }
}

}  // namespace
}  // namespace velor
