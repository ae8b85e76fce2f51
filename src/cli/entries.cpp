/*
 * Turns the text of single entries (date, time, zone, angles, name) into values, or into a fixed
 * message that says what is wrong. The numeric parsers check the form first and the range after
 * it, so a message about range means that the text could be read. A null problem means success,
 * and the value counts only then. The functions share no state and write no output; parse_time
 * builds on an earlier result, the date it is given to complete.
 */
#include "cli/entries.h"

#include <charconv>
#include <cstdint>

#include "report/run.h"

namespace velor {
namespace {

// A field of exactly `count` decimal digits.
bool fixed_digits(std::string_view text, std::size_t count, int& value) {
    // The exact length also bounds the value: the callers here ask for at most four digits, so the
    // int cannot overflow.
    if (text.size() != count) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// A field of one to `most` decimal digits.
bool some_digits(std::string_view text, std::size_t most, int& value) {
    // The test for empty text is needed because fixed_digits with a count of 0 would succeed and
    // give 0.
    return !text.empty() && text.size() <= most && fixed_digits(text, text.size(), value);
}

bool all_digits(std::string_view text) {
    // Without this test an empty piece would pass, and "80." or ".5" would count as well formed.
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Splits "A:B" at its only colon.
bool split_colon(std::string_view text, std::string_view& left, std::string_view& right) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    left = text.substr(0, colon);
    right = text.substr(colon + 1);
    // A second colon, as in 80:16:30, makes the split fail. Both parts are already set by then and
    // must not be used.
    return right.find(':') == std::string_view::npos;
}

// The length of the UTF-8 sequence that starts at text[at], 0 when it is not
// a well-formed one (stray continuation byte, overlong form, surrogate, beyond
// U+10FFFF, or cut short), with the code point it encodes.
std::size_t utf8_sequence(std::string_view text, std::size_t at, std::uint32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    std::uint32_t lowest;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // Comes before the continuation bytes are read, as the loop below does not check the end of
    // the text itself.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3 from the lead byte, then 3 * 64 +
        // 0x29 = 0xE9.
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // The lead byte alone does not settle these cases: E0 80 80 gives 0, below 0x800 and so
    // overlong, ED A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

EntryParse<double> parse_angle(std::string_view text, int limit_degrees, const char* range) {
    EntryParse<double> parse;
    int sign = 1;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        // The sign is kept apart and applied last. Taken from the degrees as a number it would be
        // lost in -0:30, which gives -0.5.
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    std::string_view whole, minutes;
    if (split_colon(text, whole, minutes)) {
        int degrees, arc_minutes;
        if (!some_digits(whole, 3, degrees) || !some_digits(minutes, 2, arc_minutes)) {
            parse.problem = "expected D:M or decimal degrees, e.g. 80:16, -64:30 or 80.27";
        } else if (arc_minutes > 59) {
            parse.problem = "the minutes must be 0 to 59";
        } else if (degrees * 60 + arc_minutes > limit_degrees * 60) {
            // The comparison is in whole minutes: with a limit of 180, 180:00 is 10800 and passes,
            // while 180:01 is 10801 and does not.
            parse.problem = range;
        } else {
            // Whole minutes of arc over 60.0, as the dialogue forms its angle.
            const int total_minutes = sign * (degrees * 60 + arc_minutes);
            parse.value = total_minutes / 60.0;
        }
        return parse;
    }
    // Decimal degrees: digits, optionally a point and more digits; no
    // exponent, no infinity, no hexadecimal form.
    const std::size_t point = text.find('.');
    // Without a point, find gives npos and substr takes the whole text.
    const std::string_view integral = text.substr(0, point);
    const bool well_formed =
        all_digits(integral) &&
        (point == std::string_view::npos || all_digits(text.substr(point + 1)));
    double degrees = 0.0;
    if (!well_formed ||
        std::from_chars(text.data(), text.data() + text.size(), degrees).ptr !=
            text.data() + text.size()) {
        parse.problem = "expected D:M or decimal degrees, e.g. 80:16, -64:30 or 80.27";
    } else if (degrees > limit_degrees) {
        parse.problem = range;
    } else {
        parse.value = sign * degrees;
    }
    return parse;
}

EntryParse<CalendarTime> parse_date_within(std::string_view text, int lowest, int highest,
                                           const char* range) {
    constexpr const char* form = "expected YYYY-MM-DD, e.g. 1991-09-01, or -YYYY-MM-DD before the era, e.g. -0044-03-15";
    EntryParse<CalendarTime> parse;
    bool before_era = false;
    if (!text.empty() && text.front() == '-') {
        before_era = true;
        text.remove_prefix(1);
    }
    int year, month, day;
    // The size is tested first, which makes the indexes 4 and 7 valid. Ten characters hold for
    // years before the era too, as their sign has been removed.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !fixed_digits(text.substr(0, 4), 4, year) || !fixed_digits(text.substr(5, 2), 2, month) ||
        !fixed_digits(text.substr(8, 2), 2, day)) {
        parse.problem = form;
        return parse;
    }
    // -0044 becomes -44, while -0000 gives the same year as 0000.
    if (before_era) year = -year;
    if (year < lowest || year > highest) {
        parse.problem = range;
    } else if (month < 1 || month > 12) {
        parse.problem = "the month must be 01 to 12";
    } else if (day < 1 || day > 32) {
        parse.problem = "the day must be 01 to 32";
    }
    // Filled in even after a range problem, so callers must look at the problem first. Four digits
    // keep the year within 16 bits.
    parse.value.year = static_cast<std::int16_t>(year);
    parse.value.month = static_cast<std::int16_t>(month);
    parse.value.day = static_cast<std::int16_t>(day);
    // The entries have no seconds; parse_time starts from the date's value and so carries this 30
    // along.
    parse.value.second = 30;
    return parse;
}

}  // namespace

EntryParse<CalendarTime> parse_date(std::string_view text) {
    return parse_date_within(text, lowest_year, highest_year, "the year must be -6000 to 6000");
}

EntryParse<CalendarTime> parse_date_any_year(std::string_view text) {
    // Four digits cannot leave this range, so the range message is never used.
    return parse_date_within(text, -9999, 9999, "");
}

EntryParse<CalendarTime> parse_time(std::string_view text, CalendarTime date) {
    EntryParse<CalendarTime> parse{date};
    std::string_view hours, minutes;
    int hour, minute;
    if (!split_colon(text, hours, minutes) || !fixed_digits(hours, 2, hour) ||
        !fixed_digits(minutes, 2, minute)) {
        parse.problem = "expected HH:MM, e.g. 05:45";
    } else if (hour > 23) {
        parse.problem = "the hour must be 00 to 23";
    } else if (minute > 59) {
        parse.problem = "the minute must be 00 to 59";
    } else {
        parse.value.hour = static_cast<std::int16_t>(hour);
        parse.value.minute = static_cast<std::int16_t>(minute);
    }
    return parse;
}

EntryParse<int> parse_zone(std::string_view text) {
    EntryParse<int> parse;
    std::string_view hours, minutes;
    int hour, minute;
    // The zero byte stands for empty text. Being no sign, it ends the condition below before
    // substr(1), which would throw on an empty view.
    const char sign = text.empty() ? '\0' : text.front();
    if ((sign != '+' && sign != '-') || !split_colon(text.substr(1), hours, minutes) ||
        !fixed_digits(hours, 2, hour) || !fixed_digits(minutes, 2, minute)) {
        parse.problem = "expected +HH:MM or -HH:MM, e.g. +05:30";
        return parse;
    }
    // The sign covers hours and minutes alike: -05:30 is -330.
    const int offset = (sign == '-' ? -1 : 1) * (hour * 60 + minute);
    if (minute > 59) {
        parse.problem = "the minutes must be 00 to 59";
    } else if (offset < -12 * 60 || offset > 14 * 60) {
        // The bounds are not symmetric: +13:00 is 780 and passes, -13:00 is -780 and does not.
        parse.problem = "the offset must be -12:00 to +14:00";
    } else {
        parse.value = offset;
    }
    return parse;
}

EntryParse<double> parse_longitude(std::string_view text) {
    return parse_angle(text, 180, "the longitude must be -180 to 180 degrees");
}

EntryParse<double> parse_latitude(std::string_view text) {
    return parse_angle(text, 90, "the latitude must be -90 to 90 degrees");
}

const char* name_problem(std::string_view text) {
    // Counts bytes, not characters: 30 letters of two bytes each make 60 and are refused. An empty
    // name passes.
    if (text.size() > static_cast<std::size_t>(subject_name_width))
        return "the name must be at most 58 bytes";
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length = utf8_sequence(text, at, code);
        if (length == 0) return "the name must be valid UTF-8";
        // Tests the code point, not the bytes: 0x80 is a control character as a code point, but as
        // a byte it also ends C3 80, an ordinary letter.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            return "the name must hold no control characters";
        at += length;
    }
    return nullptr;
}

}  // namespace velor
