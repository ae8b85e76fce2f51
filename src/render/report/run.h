#pragma once
#include <array>

#include "calendar/calendar_types.h"
#include "report/page.h"
#include "horoscope/horoscope.h"
#include "reckoning/observer.h"
#include "request/entries.h"

namespace velor {

// Everything one run of the program owns, from start to exit: the entries,
// the page and the horoscope the computation phase casts.
struct Run {
    // Entries and header (dialogue).
    char answer = '\n';
    CalendarTime entered{};
    Observer observer{};
    std::array<char, subject_name_width + 1> subject_name{};  // terminated text
    DayTime now{};
    CalendarTime gregorian{};
    AyanamsaChoice ayanamsa = velor_ayanamsa();  // the zodiac the run is cast in
    Page page{};

    // Computation phase.
    Horoscope horoscope{};
};

}  // namespace velor
