/*
 * Checks typed text for a birth's date, time, zone, place and name, and turns it into values. A
 * parser returns its value together with a problem text, and the value counts only while no
 * problem is set. Small digit and colon helpers settle the shape of the text first and ranges are
 * tested afterwards, so the message tells a misspelt entry from an impossible one. A date is
 * parsed before its time, because the time parser starts from the date's result and fills in the
 * clock fields.
 */
#include "request/entries.h"

#include <charconv>
#include <cstdint>

#include "base/utf8.h"
#include "request/entries.h"
#include "zones/zone_readings.h"

namespace velor {
namespace {

// A field of exactly `count` decimal digits.
bool fixed_digits(std::string_view text, std::size_t count, int& value) {
    // A wrong length leaves value untouched and a bad character leaves it half built, so callers
    // must not read it after false. There is no overflow check: the calls in this file ask for at
    // most four digits.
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
    return !text.empty() && text.size() <= most && fixed_digits(text, text.size(), value);
}

bool all_digits(std::string_view text) {
    // Refusing empty text is what makes "5." and ".5" malformed as decimal degrees, since each has
    // an empty side of the point.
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
    // A second colon would sit in the right part, so "5:30:00" fails here although both parts have
    // been set.
    return right.find(':') == std::string_view::npos;
}
// Splits "A:B" or "A:B:C" at its colons; false for other counts of colons.
bool split_colons(std::string_view text, std::string_view (&parts)[3], std::size_t& count) {
    count = 0;
    for (;;) {
        const std::size_t colon = text.find(':');
        // With two parts stored, another colon would mean a fourth part; stopping here also keeps
        // count++ inside the array.
        if (count == 2 && colon != std::string_view::npos) return false;
        parts[count++] = text.substr(0, colon);
        if (colon == std::string_view::npos) return count >= 2;
        text.remove_prefix(colon + 1);
    }
}

// The letters an angle may end in, for the positive and the negative side.
struct AngleLetters {
    char positive;
    char negative;
};

// The two letters in either case, for a search.
std::string atlas_letters(AngleLetters letters) {
    // Setting bit 0x20 turns an ASCII capital into its small letter, so E and W give the search
    // set "EWew".
    const auto small = [](char c) { return static_cast<char>(c | 0x20); };
    return {letters.positive, letters.negative, small(letters.positive), small(letters.negative)};
}

// Works in stages: a leading sign or a closing letter is taken off, an atlas form is rewritten
// with colons, and what remains is read as D:M, D:M:S or decimal degrees. The problem is form when
// the text cannot be read and range when the angle passes limit_degrees; the limit itself is
// allowed.
EntryParse<double> parse_angle(std::string_view text, int limit_degrees, AngleLetters letters,
                               const char* form, const char* range) {
    EntryParse<double> parse;
    int sign = 1;
    bool signed_text = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front() == '-' ? -1 : 1;
        signed_text = true;
        text.remove_prefix(1);
    }
    bool lettered = false;
    if (!text.empty()) {
        const char last = static_cast<char>(text.back() & ~0x20);  // upper case
        if (last == letters.positive || last == letters.negative) {
            if (signed_text) {  // a sign and a letter would say it twice
                parse.problem = form;
                return parse;
            }
            sign = last == letters.negative ? -1 : 1;
            text.remove_suffix(1);
            lettered = true;
        }
    }
    // The atlas form: the letter between the degrees and the minutes, the
    // seconds after an apostrophe (80E17, 13N05, 80E17'30, and a closing
    // apostrophe or quote), read as the same angle in the D:M or D:M:S form.
    std::string atlas_form;
    // Only a letter inside the text is left to find, as a closing one has been removed. One at
    // position 0, as in "E80", has no degrees before it and falls through to the decimal branch,
    // which refuses it.
    const std::size_t letter = text.find_first_of(atlas_letters(letters));
    if (letter != std::string_view::npos && letter > 0) {
        if (signed_text || lettered) {
            parse.problem = form;
            return parse;
        }
        sign = (text[letter] & ~0x20) == letters.negative ? -1 : 1;
        atlas_form = std::string(text.substr(0, letter)) + ":";
        std::string_view rest = text.substr(letter + 1);
        if (!rest.empty() && rest.back() == '"') rest.remove_suffix(1);
        // The first apostrophe is dropped only when nothing follows it, as in 80E17'; with seconds
        // after it, it stays as their separator.
        const std::size_t mark = rest.find('\'');
        if (mark != std::string_view::npos && mark + 1 == rest.size()) rest.remove_suffix(1);
        // Minutes (and seconds) in two digits each, as atlases write them,
        // so that "8e1" is not taken for 8 degrees 1 minute.
        const std::size_t seconds_mark = rest.find('\'');
        const std::size_t minutes_length = seconds_mark == std::string_view::npos ? rest.size() : seconds_mark;
        if (minutes_length != 2 ||
            (seconds_mark != std::string_view::npos && rest.size() - seconds_mark - 1 != 2)) {
            parse.problem = form;
            return parse;
        }
        for (const char c : rest) atlas_form.push_back(c == '\'' ? ':' : c);
        // For 80E17'30 the text is now "80:17:30". It is a view of atlas_form, which is declared
        // outside this block so that it lives through the parsing below.
        text = atlas_form;
    }
    std::string_view parts[3];
    std::size_t count = 0;
    if (text.find(':') != std::string_view::npos) {
        int degrees, arc_minutes, arc_seconds = 0;
        // The tests run left to right and stop at the first failure, so the branches after this
        // one see degrees and minutes that have been set. The limit is compared in whole seconds:
        // 180:00:01 is 648001, over the 648000 of 180 degrees.
        if (!split_colons(text, parts, count) || !some_digits(parts[0], 3, degrees) ||
            !some_digits(parts[1], 2, arc_minutes) ||
            (count == 3 && !some_digits(parts[2], 2, arc_seconds))) {
            parse.problem = form;
        } else if (arc_minutes > 59) {
            parse.problem = "the minutes must be 0 to 59";
        } else if (arc_seconds > 59) {
            parse.problem = "the seconds must be 0 to 59";
        } else if ((degrees * 60 + arc_minutes) * 60 + arc_seconds > limit_degrees * 3600) {
            parse.problem = range;
        } else if (count == 2) {
            // Whole minutes of arc over 60.0, as the dialogue forms its angle.
            const int total_minutes = sign * (degrees * 60 + arc_minutes);
            parse.value = total_minutes / 60.0;
        } else {
            // The sign multiplies the whole total rather than the degrees, so that -0:00:30 stays
            // negative although its degrees are 0.
            const int total_seconds = sign * ((degrees * 60 + arc_minutes) * 60 + arc_seconds);
            parse.value = total_seconds / 3600.0;
        }
        return parse;
    }
    // Decimal degrees: digits, optionally a point and more digits; no
    // exponent, no infinity, no hexadecimal form.
    const std::size_t point = text.find('.');
    const std::string_view integral = text.substr(0, point);
    const bool well_formed =
        all_digits(integral) &&
        (point == std::string_view::npos || all_digits(text.substr(point + 1)));
    double degrees = 0.0;
    // from_chars ignores the locale and leaves degrees at 0.0 when the result is out of range. It
    // would also accept an exponent, which well_formed rules out.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), degrees);
    // Out of a double's range: too large (309 digits or more before the
    // point) is beyond every limit; too small to tell from 0 is 0.
    const bool too_large = read.ec == std::errc::result_out_of_range &&
                           integral.find_first_not_of('0') != std::string_view::npos;
    if (!well_formed || read.ptr != text.data() + text.size()) {
        parse.problem = form;
    } else if (too_large || degrees > limit_degrees) {
        parse.problem = range;
    } else {
        parse.value = sign * degrees;
    }
    return parse;
}

// Proleptic Gregorian: the dialogue's year 0 and the years before the era
// are counted as astronomers count them (year -1, 1 BC, is their year 0).
bool leap_year(int year) {
    // Year -5 becomes -4, a leap year, while -4 becomes -3, which is not.
    const int astronomical = year < 0 ? year + 1 : year;
    return astronomical % 4 == 0 && (astronomical % 100 != 0 || astronomical % 400 == 0);
}

// The month indexes the table, so it must be 1 to 12; parse_date_within calls this only after its
// month test.
int month_length(int year, int month) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap_year(year) ? 29 : lengths[month - 1];
}

// Needs a month of 1 to 12 as well. The table's February text is for common years, and the
// leap-year text is chosen separately.
const char* month_length_problem(int year, int month) {
    static constexpr const char* problems[12] = {
        "January has 31 days",   "February has 28 days that year", "March has 31 days",
        "April has 30 days",     "May has 31 days",                "June has 30 days",
        "July has 31 days",      "August has 31 days",             "September has 30 days",
        "October has 31 days",   "November has 30 days",           "December has 31 days",
    };
    return month == 2 && leap_year(year) ? "February has 29 days that year" : problems[month - 1];
}

EntryParse<CalendarTime> parse_date_within(std::string_view text, int lowest, int highest,
                                           const char* range) {
    constexpr const char* form = "expected YYYY-MM-DD, e.g. 1991-09-01 or 1991-9-1, or -YYYY-MM-DD before the era, e.g. -0044-03-15";
    EntryParse<CalendarTime> parse;
    bool before_era = false;
    // The era's minus is removed first so that the next dash found is the one after the year:
    // "-0044-03-15" becomes "0044-03-15", with dashes at 4 and 7.
    if (!text.empty() && text.front() == '-') {
        before_era = true;
        text.remove_prefix(1);
    }
    const std::size_t first = text.find('-');
    // Without a first dash this is npos too, so the single test below covers a text with no dash
    // or only one.
    const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    int year, month, day;
    if (second == std::string_view::npos ||
        !fixed_digits(text.substr(0, first), 4, year) ||
        !some_digits(text.substr(first + 1, second - first - 1), 2, month) ||
        !some_digits(text.substr(second + 1), 2, day)) {
        parse.problem = form;
        return parse;
    }
    if (before_era) year = -year;
    if (year < lowest || year > highest) {
        parse.problem = range;
    } else if (month < 1 || month > 12) {
        parse.problem = "the month must be 01 to 12";
    } else if (day < 1 || day > 31) {
        parse.problem = "the day must be 01 to 31";
    } else if (day > month_length(year, month)) {
        parse.problem = month_length_problem(year, month);
    }
    // The fields are filled even when a range test has failed, so the caller must look at the
    // problem before using them.
    parse.value.year = static_cast<std::int16_t>(year);
    parse.value.month = static_cast<std::int16_t>(month);
    parse.value.day = static_cast<std::int16_t>(day);
    // The second starts at 30, and parse_time keeps it when the time is typed as HH:MM without
    // seconds.
    parse.value.second = 30;
    return parse;
}

}  // namespace

EntryParse<CalendarTime> parse_date(std::string_view text) {
    return parse_date_within(text, lowest_year, highest_year, "the year must be -6000 to 6000");
}

EntryParse<CalendarTime> parse_date_any_year(std::string_view text) {
    // Four digits with an optional minus cannot leave -9999 to 9999, so the range message passed
    // here is never reported.
    return parse_date_within(text, -9999, 9999, "");
}

EntryParse<CalendarTime> parse_time(std::string_view text, CalendarTime date) {
    // Starts from the date, which stays unchanged in the result when the time is refused.
    EntryParse<CalendarTime> parse{date};
    std::string_view hours, minutes, seconds;
    int hour, minute, second = date.second;
    // HH:MM:SS: the seconds in exactly two digits after a second colon.
    const std::size_t second_colon = text.find(':', text.find(':') + 1);
    const bool with_seconds = second_colon != std::string_view::npos && text.find(':') != std::string_view::npos;
    if (with_seconds) {
        // The seconds are cut off so that split_colon sees HH:MM alone. A third colon, as in
        // 05:45:10:3, lands in seconds and fails the two-digit test.
        seconds = text.substr(second_colon + 1);
        text = text.substr(0, second_colon);
    }
    if (!split_colon(text, hours, minutes) || !some_digits(hours, 2, hour) ||
        !some_digits(minutes, 2, minute) || (with_seconds && !fixed_digits(seconds, 2, second))) {
        parse.problem = "expected HH:MM or HH:MM:SS, e.g. 05:45, 5:45 or 05:45:10";
    } else if (hour > 23) {
        parse.problem = "the hour must be 00 to 23";
    } else if (minute > 59) {
        parse.problem = "the minute must be 00 to 59";
    } else if (second > 59) {
        parse.problem = "the second must be 00 to 59";
    } else {
        parse.value.hour = static_cast<std::int16_t>(hour);
        parse.value.minute = static_cast<std::int16_t>(minute);
        parse.value.second = static_cast<std::int16_t>(second);
    }
    return parse;
}

EntryParse<int> parse_zone(std::string_view text) {
    EntryParse<int> parse;
    int hour = 0, minute = 0;
    const char sign = text.empty() ? '\0' : text.front();
    // Calling substr(1) on an empty view would throw, so empty text keeps an empty rest and is
    // refused for lacking a sign.
    const std::string_view rest = text.substr(text.empty() ? 0 : 1);
    std::string_view hours, minutes;
    // +HH:MM, +H:MM, +HHMM or +HH (whole hours).
    const bool well_formed =
        (sign == '+' || sign == '-') &&
        (split_colon(rest, hours, minutes)
             ? some_digits(hours, 2, hour) && fixed_digits(minutes, 2, minute)
             : (rest.size() == 4 ? fixed_digits(rest.substr(0, 2), 2, hour) &&
                                       fixed_digits(rest.substr(2), 2, minute)
                                 : some_digits(rest, 2, hour)));
    // Three digits, as in +530, fit neither the four-digit nor the whole-hour form and are refused
    // rather than guessed at.
    if (!well_formed) {
        parse.problem = "expected +HH:MM or -HH:MM, e.g. +05:30, +0530 or +5:30";
        return parse;
    }
    // The sign covers hours and minutes together: -05:30 gives -330, not -270.
    const int offset = (sign == '-' ? -1 : 1) * (hour * 60 + minute);
    if (minute > 59) {
        parse.problem = "the minutes must be 00 to 59";
    } else if (offset < -12 * 60 || offset > 14 * 60) {
        parse.problem = "the offset must be -12:00 to +14:00";
    } else {
        parse.value = offset;
    }
    return parse;
}

ZoneParse parse_zone_choice(std::string_view text) {
    ZoneParse parse;
    ZoneChoice& zone = parse.value;
    // Empty text goes this way too, so that it gets the message about offsets instead of a search
    // for a zone name.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        const auto offset = parse_zone(text);
        // The problem here is a string, while parse_zone gives a pointer that is null on success;
        // a string must not be assigned from null.
        if (offset.problem != nullptr) parse.problem = offset.problem;
        zone.offset_minutes = offset.value;
        return parse;
    }
    // Clearing bit 0x20 makes the test blind to case. It comes before the database lookup, so
    // "lmt" is never searched for as a zone name.
    if (text.size() == 3 && (text[0] & ~0x20) == 'L' && (text[1] & ~0x20) == 'M' &&
        (text[2] & ~0x20) == 'T') {
        zone.kind = ZoneChoice::Kind::mean_time;
        return parse;
    }
    zone.kind = ZoneChoice::Kind::named;
    // Every database name is far shorter; a longer text is refused before
    // the search for the closest names, whose work grows with its length.
    if (text.size() > zone_name_limit) {
        parse.problem = "a zone name is at most " + std::to_string(zone_name_limit) +
                        " bytes, such as Asia/Kolkata; or an offset such as +05:30, or LMT";
        return parse;
    }
    // The name kept is the one the lookup returns, not the typed text; an empty one means that
    // nothing matched.
    zone.name = database_zone_name(text);
    if (zone.name.empty()) {
        parse.problem = "unknown zone name";
        const std::vector<std::string> closest = closest_zone_names(text, 3);
        for (std::size_t i = 0; i < closest.size(); ++i)
            parse.problem += (i == 0 ? "; the closest are " : ", ") + closest[i];
        parse.problem += "; or an offset such as +05:30, or LMT";
    }
    return parse;
}

EntryParse<Fold> parse_fold(std::string_view text) {
    EntryParse<Fold> parse;
    // The whole word is needed, in either case: "Later" is accepted, "late" is not.
    if (same_letters(text, "earlier")) {
        parse.value = Fold::earlier;
    } else if (same_letters(text, "later")) {
        parse.value = Fold::later;
    } else {
        parse.problem = "expected earlier or later";
    }
    return parse;
}

// Only text is folded, so lower_case must already be in small letters or its capitals would never
// match. Folding covers A to Z alone; other bytes must be identical.
bool same_letters(std::string_view text, std::string_view lower_case) {
    if (text.size() != lower_case.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower_case[i])
            return false;
    }
    return true;
}

EntryParse<double> parse_longitude(std::string_view text) {
    // West is the negative side, so 64.5W gives -64.5.
    return parse_angle(text, 180, AngleLetters{'E', 'W'},
                       "expected D:M, D:M:S or decimal degrees, east positive, e.g. 80:16, "
                       "80:16:30E, -64:30, 64.5W or 80E16",
                       "the longitude must be -180 to 180 degrees");
}

EntryParse<double> parse_latitude(std::string_view text) {
    // North is the positive side: 13N05 is read as 13:05, which is 785 minutes over 60.0, about
    // 13.083.
    return parse_angle(text, 90, AngleLetters{'N', 'S'},
                       "expected D:M, D:M:S or decimal degrees, north positive, e.g. 13:05, "
                       "-33:52, 13.08N or 13N05",
                       "the latitude must be -90 to 90 degrees");
}

// Returns null for an acceptable name, and the empty name is one, since the loop then has nothing
// to check.
const char* name_problem(std::string_view text) {
    // The limit counts bytes, not letters: a Tamil letter takes three bytes in UTF-8, so 19 of
    // them already fill 57.
    if (text.size() > static_cast<std::size_t>(subject_name_width))
        return "the name must be at most 58 bytes";
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length = utf8_sequence(text, at, code);
        // This test must come before the step at the end of the loop, because a length of 0 would
        // never move it forward.
        if (length == 0) return "the name must be valid UTF-8";
        // The decoded code point is tested, not the bytes, since 0x80 to 0x9F also occur as
        // continuation bytes within ordinary letters.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            return "the name must hold no control characters";
        // XML refuses U+FFFE and U+FFFF (the SVG document holds the name);
        // the other noncharacters are refused with them.
        if ((code & 0xFFFEu) == 0xFFFEu || (code >= 0xFDD0 && code <= 0xFDEF))
            return "the name must hold no noncharacter: U+FFFE, U+FFFF, U+FDD0 to U+FDEF, "
                   "or the last two code points of another plane";
        at += length;
    }
    return nullptr;
}

}  // namespace velor
