#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/calendar_types.h"

namespace velor::test_support {

// One row of a reference table, its fields by column name.
using FixtureRow = std::map<std::string, std::string>;

// A comma-separated reference table of tests/almanac/fixtures: lines starting
// with "#" describe it, the first other line names the columns.
inline std::vector<FixtureRow> read_fixture(const std::string& file) {
    const std::string path = std::string(VELOR_ALMANAC_FIXTURES) + "/" + file;
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<std::string> columns;
    std::vector<FixtureRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, ',')) fields.push_back(field);
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        if (columns.empty()) {
            columns = fields;
            continue;
        }
        FixtureRow row;
        for (std::size_t i = 0; i < columns.size() && i < fields.size(); ++i)
            row[columns[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

inline double number(const FixtureRow& row, const std::string& column) {
    return std::strtod(row.at(column).c_str(), nullptr);
}

// A Julian Day (UT) as the program's instant in whole seconds from its epoch.
inline std::int64_t seconds_of_julian_day(double jd) {
    return static_cast<std::int64_t>(std::llround((jd - 2415020.0) * 86400.0));
}

// A Julian Day (UT) that falls on a whole second as the program's DayTime.
inline DayTime day_time_of_julian_day(double jd) {
    const std::int64_t s = seconds_of_julian_day(jd);
    const std::int64_t day = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    return DayTime{static_cast<std::int32_t>(day), static_cast<std::int32_t>(s - day * 86400)};
}

// "YYYY-MM-DD" (year 1 to 9999) as a civil date.
inline CalendarTime civil_date(const std::string& text) {
    CalendarTime date{};
    date.year = static_cast<std::int16_t>(std::stoi(text.substr(0, 4)));
    date.month = static_cast<std::int16_t>(std::stoi(text.substr(5, 2)));
    date.day = static_cast<std::int16_t>(std::stoi(text.substr(8, 2)));
    return date;
}

// "+HH:MM" as minutes.
inline int zone_minutes(const std::string& text) {
    const int minutes = std::stoi(text.substr(1, 2)) * 60 + std::stoi(text.substr(4, 2));
    return text[0] == '-' ? -minutes : minutes;
}

// An angle difference brought into (-180, 180] degrees.
inline double degrees_apart(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

}  // namespace velor::test_support
