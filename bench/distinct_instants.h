#pragma once
// Distinct instants and places spread over the whole range, for benchmarks
// that must not let the branch predictor learn a handful of cases: a run
// through eight instants costs the Moon 2.0 us, through 512 or more 4.8 us.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/angles.h"
#include "calendar/calendar_types.h"
#include "reckoning/observer.h"

namespace velor::bench {

inline constexpr int instant_count = 4096;

struct BenchEntry {
    CalendarTime ut;  // entries as the dialogue takes them (UT, second 30)
    int longitude_minutes = 0;  // east positive, -180:00 to 180:00
    int latitude_minutes = 0;   // north positive, -89:59 to 89:59
};

// A fixed 64-bit linear congruential generator: the same entries on every
// machine and library.
struct Draw {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    int below(int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
};

inline std::vector<BenchEntry> distinct_entries(int count = instant_count) {
    std::vector<BenchEntry> entries;
    Draw draw;
    for (int i = 0; i < count; ++i) {
        BenchEntry e;
        // Years -5999 to 5999 in strides, so every stretch of the range is met.
        const int year = -5999 + static_cast<int>((static_cast<long>(i) * 11999) / count) +
                         draw.below(3);
        e.ut.year = static_cast<std::int16_t>(year == 0 ? 1 : year);
        e.ut.month = static_cast<std::int16_t>(1 + draw.below(12));
        e.ut.day = static_cast<std::int16_t>(1 + draw.below(28));
        e.ut.hour = static_cast<std::int16_t>(draw.below(24));
        e.ut.minute = static_cast<std::int16_t>(draw.below(60));
        e.ut.second = 30;
        e.longitude_minutes = draw.below(2 * 180 * 60 + 1) - 180 * 60;
        e.latitude_minutes = draw.below(2 * 90 * 60 - 1) - (90 * 60 - 1);
        entries.push_back(e);
    }
    return entries;
}

inline Observer entry_place(const BenchEntry& e) {
    return Observer{deg_to_rad(e.longitude_minutes / 60.0), deg_to_rad(e.latitude_minutes / 60.0)};
}

// The same entries as batch lines (UT, the angles as D:M).
inline std::string angle_text(int minutes) {
    const int a = minutes < 0 ? -minutes : minutes;
    char text[16];
    std::snprintf(text, sizeof text, "%s%d:%02d", minutes < 0 ? "-" : "", a / 60, a % 60);
    return text;
}

inline std::vector<std::string> distinct_batch_lines(int count = instant_count) {
    std::vector<std::string> lines;
    int i = 0;
    for (const BenchEntry& e : distinct_entries(count)) {
        const int y = e.ut.year;
        char line[160];
        std::snprintf(line, sizeof line, "%s%04d-%02d-%02d,%02d:%02d,+00:00,%s,%s,Subject %d",
                      y < 0 ? "-" : "", y < 0 ? -y : y, e.ut.month, e.ut.day, e.ut.hour,
                      e.ut.minute, angle_text(e.longitude_minutes).c_str(),
                      angle_text(e.latitude_minutes).c_str(), ++i);
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace velor::bench
