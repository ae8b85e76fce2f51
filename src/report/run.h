#pragma once
#include <array>

#include "calendar/calendar_types.h"
#include "report/page.h"
#include "ephemeris/body_position.h"
#include "reckoning/observer.h"

namespace velor {

inline constexpr int subject_name_width = 58;

// Everything one run of the program owns, from start to exit: the entries,
// the page and every value the computation phase makes.
struct Run {
    // Entries and header (dialogue).
    char answer = '\n';
    CalendarTime entered{};
    Observer observer{};
    std::array<char, subject_name_width + 1> subject_name{};  // terminated text
    DayTime now{};
    CalendarTime gregorian{};
    Page page{};

    // Computation phase.
    CalendarTime tamil{};
    BodyPosition moon{};
    BodyPosition sun{};
    double phase = 0.0;
    DayTime n1{}, f1{}, n2{}, f2{};
    double thithi = 0.0;    // made non-negative
    int paksha_index = 1;   // 0 waning, 1 waxing
    double ayanamsa = 0.0;  // radians
    // The body table as it stands before the sidereal pass, after it, and at
    // the end, when the navaamsam transform has left its longitudes in it.
    BodyTable tropical{};
    BodyTable sidereal{};
    BodyTable bodies{};
};

}  // namespace velor
