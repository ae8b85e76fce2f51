// The parsers of the command-line entries: the forms they take, the bounds
// they keep (those of the dialogue) and the sentence each refusal gives.
#include "request/entries.h"

#include <gtest/gtest.h>

#include <string>

namespace velor {
namespace {

// The parsers report success with a null problem, and building a std::string from a null pointer
// is undefined behaviour, so null becomes "(accepted)" here. Returning a string also makes the
// comparisons below go by content rather than by pointer, and lets an unexpected acceptance show
// up as readable text in a failure.
std::string problem_text(const char* problem) { return problem == nullptr ? "(accepted)" : problem; }

// The year comes back exactly as entered, sign included: "-0044" gives -44 and "0000" stays 0,
// with no renumbering at this stage. Only the check of the day against the month's length has to
// convert, since 1 BC counts as year 0 for the leap rule, 45 BC as -44, and both divide by 4.
TEST(CommandLineDate, AcceptsFourDigitYearsWithTheDialoguesNumbering) {
    struct Case {
        const char* text;
        int year, month, day;
        // Printed with the text when a row is refused, so that a failure tells which rule the row
        // stands for.
        const char* why;
    } cases[] = {
        {"1991-09-01", 1991, 9, 1, "the dialogue's default date"},
        {"-0044-03-15", -44, 3, 15, "44 BC: the minus sign is the dialogue's BC sign"},
        {"0000-06-15", 0, 6, 15, "year 0 is kept; the calendar takes it as 1 BC"},
        {"-0000-06-15", 0, 6, 15, "minus zero is zero"},
        {"-6000-01-01", -6000, 1, 1, "lowest year of the dialogue"},
        {"6000-12-31", 6000, 12, 31, "highest year"},
        {"1991-9-1", 1991, 9, 1, "month and day in one digit"},
        {"1991-09-1", 1991, 9, 1, "one digit for the day alone"},
        {"2024-02-29", 2024, 2, 29, "a leap year"},
        {"2000-02-29", 2000, 2, 29, "a leap year of four hundred"},
        {"-0001-02-29", -1, 2, 29, "1 BC is the astronomers' year 0, a leap year"},
        {"-0045-02-29", -45, 2, 29, "45 BC is the astronomers' year -44, a leap year"},
        {"1991-04-30", 1991, 4, 30, "April's last day"},
    };
    for (const Case& c : cases) {
        const auto parse = parse_date(c.text);
        EXPECT_EQ(parse.problem, nullptr) << c.text << " (" << c.why << "): " << problem_text(parse.problem);
        EXPECT_EQ(parse.value.year, c.year) << c.text;
        EXPECT_EQ(parse.value.month, c.month) << c.text;
        EXPECT_EQ(parse.value.day, c.day) << c.text;
        // The parser fills in second 30 itself, since the text has no time. parse_time later keeps
        // that second unless its own text gives one, so a change here would move the instant of
        // every entry made without seconds.
        EXPECT_EQ(parse.value.second, 30) << c.text << ": the dialogue's second";
        EXPECT_EQ(parse.value.weekday, 0) << c.text << ": weekday left unset";
    }
}

// Three kinds of refusal are kept apart: a wrong shape, a number outside its fixed range, and a
// day the month does not have. "2024-02-30" passes the 01 to 31 range and fails only against the
// 29 days of that February. "-0002-02-29" fails because 2 BC is the astronomers' year -1, which is
// no leap year.
TEST(CommandLineDate, RefusesOtherFormsAndValuesOutsideTheDialoguesBounds) {
    const std::string form = "expected YYYY-MM-DD";
    struct Case {
        const char* text;
        std::string problem;  // the start of the sentence
    } cases[] = {
        {"91-09-01", form},      {"1991-009-01", form},   {"1991-09-001", form},
        {"1991--1", form},       {"1991-9", form},        {"1991-09-01-", form},
        {"1991/09/01", form},    {"+1991-09-01", form},   {"1991-09-01 ", form},
        {"", form},              {"--044-03-15", form},   {"1991-09-0x", form},
        {"19910-09-01", form},   {"-6001-01-01", "the year must be -6000 to 6000"},
        {"6001-01-01", "the year must be -6000 to 6000"},
        {"1991-00-01", "the month must be 01 to 12"},
        {"1991-13-01", "the month must be 01 to 12"},
        {"1991-09-00", "the day must be 01 to 31"},
        {"1991-09-32", "the day must be 01 to 31"},
        {"2023-02-29", "February has 28 days that year"},
        {"2024-02-30", "February has 29 days that year"},
        {"1900-02-29", "February has 28 days that year"},
        {"-0002-02-29", "February has 28 days that year"},
        {"1991-09-31", "September has 30 days"},
        {"1991-4-31", "April has 30 days"},
    };
    for (const Case& c : cases) {
        const std::string got = problem_text(parse_date(c.text).problem);
        // Only the start is compared, so a sentence may go on with an example or a hint. substr
        // cuts at the end of a shorter string instead of throwing, so an accepted date yields
        // "(accepted)" and fails the comparison normally.
        EXPECT_EQ(got.substr(0, c.problem.size()), c.problem) << "'" << c.text << "': got " << got;
    }
}

// parse_time returns the given date with the time filled in. It does not check that date: month
// and day are 0 here and the texts are still accepted, so a caller has to validate the date
// through parse_date.
TEST(CommandLineTime, HoursAndMinutesInOneOrTwoDigitsEach) {
    CalendarTime date{};
    date.year = 1991;
    const auto noon = parse_time("12:00", date);
    EXPECT_EQ(noon.problem, nullptr);
    EXPECT_EQ(noon.value.year, 1991) << "the date is kept";
    EXPECT_EQ(noon.value.hour, 12);
    const auto last = parse_time("23:59", date);
    EXPECT_EQ(last.value.hour, 23);
    EXPECT_EQ(last.value.minute, 59);
    // A single digit is the number itself, not the first of two: "5:3" is three minutes past five,
    // not half past.
    const auto short_form = parse_time("5:3", date);
    EXPECT_EQ(short_form.problem, nullptr);
    EXPECT_EQ(short_form.value.hour, 5);
    EXPECT_EQ(short_form.value.minute, 3);

    // The first element must be spelled std::pair: the type of the braced list is deduced from it,
    // and the bare braces after it add nothing to the deduction. It also turns the literals into
    // const char*, so texts of different lengths share one element type.
    for (const auto& [text, second] : {std::pair{"05:45:10", 10}, {"5:45:00", 0}, {"23:59:59", 59}}) {
        const auto with_seconds = parse_time(text, date);
        EXPECT_EQ(with_seconds.problem, nullptr) << text;
        EXPECT_EQ(with_seconds.value.second, second) << text;
    }
    // The second is 0 here because the date was value-initialised. With a date from parse_date the
    // same call would keep 30.
    EXPECT_EQ(parse_time("05:45", date).value.second, date.second) << "the date's second kept";

    // Hours and minutes may have one digit, but seconds need two, so "05:45:3" has the wrong form
    // while "5:45:00" is accepted. A text of the right form with a number out of range, such as
    // "24:00", gets the sentence of the field at fault instead.
    const char* form = "expected HH:MM or HH:MM:SS, e.g. 05:45, 5:45 or 05:45:10";
    struct Case {
        const char* text;
        const char* problem;
    } refused[] = {
        {"005:45", form}, {"05:045", form},   {"0545", form},
        {"05:45:3", form}, {"05:45:30:00", form}, {"-1:00", form},  {":45", form},
        {"05:45:", form}, {"05:45:60", "the second must be 00 to 59"},
        {"5:", form},     {"24:00", "the hour must be 00 to 23"},
        {"23:60", "the minute must be 00 to 59"},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(problem_text(parse_time(c.text, date).problem), c.problem) << c.text;
    }
}

// The result is in minutes, east positive, and the sign covers hours and minutes together:
// "-03:30" is -(3 * 60 + 30) = -210, not -150. The bounds are not symmetric: -720 and +840 are
// both accepted, and one minute beyond either is refused.
TEST(CommandLineZone, SignedOffsetsFromMinusTwelveToPlusFourteenHours) {
    struct Case {
        const char* text;
        int minutes;
    } accepted[] = {
        {"+05:30", 330}, {"-03:30", -210}, {"+00:00", 0}, {"-00:00", 0},
        {"-12:00", -720}, {"+14:00", 840}, {"+05:45", 345},
        {"+0530", 330},  {"+5:30", 330},   {"-0330", -210}, {"+5", 300},
        {"-09", -540},   {"+1245", 765},
    };
    for (const Case& c : accepted) {
        const auto parse = parse_zone(c.text);
        EXPECT_EQ(parse.problem, nullptr) << c.text;
        EXPECT_EQ(parse.value, c.minutes) << c.text;
    }
    // The sign is required, so "05:30" is no offset. Without a colon the digits must be one or two
    // for hours, or four for both fields, which leaves "+530" refused. Minutes of 60 are refused
    // too, not carried into the next hour.
    struct Refusal {
        const char* text;
        const char* problem;
    } refused[] = {
        {"05:30", "expected +HH:MM or -HH:MM, e.g. +05:30, +0530 or +5:30"},
        {"+5:3", "expected +HH:MM or -HH:MM, e.g. +05:30, +0530 or +5:30"},
        {"+530", "expected +HH:MM or -HH:MM, e.g. +05:30, +0530 or +5:30"},
        {"+05:30:00", "expected +HH:MM or -HH:MM, e.g. +05:30, +0530 or +5:30"},
        {"", "expected +HH:MM or -HH:MM, e.g. +05:30, +0530 or +5:30"},
        {"-12:01", "the offset must be -12:00 to +14:00"},
        {"+14:01", "the offset must be -12:00 to +14:00"},
        {"+15:00", "the offset must be -12:00 to +14:00"},
        {"+05:60", "the minutes must be 00 to 59"},
    };
    for (const Refusal& c : refused) {
        EXPECT_EQ(problem_text(parse_zone(c.text).problem), c.problem) << c.text;
    }
}

TEST(CommandLineZone, AnOffsetANameInAnyCaseOrLmt) {
    struct Case {
        const char* text;
        // The kind tells which other field counts. Minutes stay 0 unless it is offset, and the
        // name stays empty unless it is named. A matched name comes back in its listed spelling,
        // so "asia/KOLKATA" gives "Asia/Kolkata".
        ZoneChoice::Kind kind;
        int minutes;
        const char* name;
    } cases[] = {
        {"+05:30", ZoneChoice::Kind::offset, 330, ""},
        {"-0500", ZoneChoice::Kind::offset, -300, ""},
        {"LMT", ZoneChoice::Kind::mean_time, 0, ""},
        {"lmt", ZoneChoice::Kind::mean_time, 0, ""},
        {"Asia/Kolkata", ZoneChoice::Kind::named, 0, "Asia/Kolkata"},
        {"asia/KOLKATA", ZoneChoice::Kind::named, 0, "Asia/Kolkata"},
        {"Europe/Paris", ZoneChoice::Kind::named, 0, "Europe/Paris"},
        {"UTC", ZoneChoice::Kind::named, 0, "UTC"},
    };
    for (const Case& c : cases) {
        const ZoneParse parse = parse_zone_choice(c.text);
        // Success is an empty string here, not the null pointer of the other parsers, because this
        // problem is a built text that can list the closest names.
        EXPECT_EQ(parse.problem, "") << c.text;
        EXPECT_EQ(parse.value.kind, c.kind) << c.text;
        EXPECT_EQ(parse.value.offset_minutes, c.minutes) << c.text;
        EXPECT_EQ(parse.value.name, c.name) << c.text;
        // The zone text says nothing about a repeated local hour, so the fold stays none whatever
        // the kind.
        EXPECT_EQ(parse.value.fold, Fold::none) << c.text;
    }
    // A leading sign, or an empty text, gets the offset sentence. Other texts are looked up as
    // names, so "LMT2" is an unknown name and not a variant of LMT. The sign also decides ahead of
    // the length limit: the long text starting with "+05:30" is answered as an offset.
    struct Refusal {
        const char* text;
        const char* problem_start;
    } refused[] = {
        {"", "expected +HH:MM or -HH:MM"},
        {"+5:3", "expected +HH:MM or -HH:MM"},
        {"IST", "unknown zone name; the closest are "},
        {"Asia/Kolkatta", "unknown zone name; the closest are Asia/Kolkata, "},
        {"LMT2", "unknown zone name; the closest are "},
        // Up to the limit the closest names are searched; past it the text is
        // refused before the search, however long it is.
        {"Asia/Kolkata" "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
         "unknown zone name; the closest are Asia/Kolkata, "},
        {"Asia/Kolkata" "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
         "a zone name is at most 64 bytes, such as Asia/Kolkata; or an offset such as +05:30, or LMT"},
        {"+05:30" "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
         "expected +HH:MM or -HH:MM"},
    };
    // "Asia/Kolkata" is 12 bytes, so 52 letters more make 64 and 53 make 65. If the limit changes,
    // compilation stops here until both texts are resized; otherwise they would no longer sit on
    // either side of it.
    static_assert(zone_name_limit == 64, "the texts above are 64 and 65 bytes");
    for (const Refusal& c : refused) {
        const std::string problem = parse_zone_choice(c.text).problem;
        // rfind with position 0 can match only at the very start, which makes it a prefix test: it
        // gives 0 on a match and npos otherwise. The rest of the list of closest names is left
        // free.
        EXPECT_EQ(problem.rfind(c.problem_start, 0), 0u) << c.text << ": " << problem;
    }
    // A text of 1,048,576 bytes must get the length sentence, which shows that the limit is
    // applied before any comparison with the zone names.
    EXPECT_EQ(parse_zone_choice(std::string(1 << 20, 'B')).problem.rfind("a zone name is at most", 0), 0u);
}

TEST(CommandLineAngle, DegreesAndMinutesCountedAsTheDialogueCountsThem) {
    // The dialogue forms (degrees * 60 + minutes) / 60.0 from its two signed
    // fields; the same degrees and minutes must give the very same double.
    struct Case {
        const char* text;
        // Both fields carry the sign because an int has no minus zero: "-0:30" can only be written
        // as 0 degrees and -30 minutes. A parser that put the sign on the degrees alone would
        // return +0.5 for it.
        int dialogue_degrees, dialogue_minutes;
    } cases[] = {
        {"80:16", 80, 16},   {"-64:30", -64, -30}, {"-10:30", -10, -30}, {"-0:30", 0, -30},
        {"+13:05", 13, 5},   {"0:0", 0, 0},         {"180:00", 180, 0},   {"-180:0", -180, 0},
        {"013:5", 13, 5},    {"-33:55", -33, -55},
    };
    for (const Case& c : cases) {
        const auto parse = parse_longitude(c.text);
        // The sum is made in whole minutes and divided once, so it is rounded once: "80:16" is
        // 4816 / 60.0. Adding 16 / 60.0 to 80 rounds twice and can differ in the last bit, which
        // the exact EXPECT_EQ below would catch.
        const double dialogue = (c.dialogue_degrees * 60 + c.dialogue_minutes) / 60.0;
        EXPECT_EQ(parse.problem, nullptr) << c.text;
        EXPECT_EQ(parse.value, dialogue) << c.text << ": expected " << dialogue << ", got "
                                         << parse.value << ", difference " << parse.value - dialogue;
    }
    EXPECT_EQ(parse_longitude("-10:30").value, -10.5) << "the sign belongs to the whole angle";
}

TEST(CommandLineAngle, DecimalDegrees) {
    struct Case {
        const char* text;
        double degrees;
    } cases[] = {
        {"80.27", 80.27}, {"-64.5", -64.5}, {"+0.25", 0.25}, {"80", 80.0},
        {"180.0", 180.0}, {"-180", -180.0}, {"13.0833333333333333333", 13.0833333333333333333},
    };
    for (const Case& c : cases) {
        const auto parse = parse_longitude(c.text);
        EXPECT_EQ(parse.problem, nullptr) << c.text;
        // Exact equality asks for the double nearest to the decimal text, as the compiler picks it
        // for the literal. The row with more digits than a double can hold catches a parser that
        // builds up the value digit by digit with rounding errors.
        EXPECT_EQ(parse.value, c.degrees) << c.text;
    }
    // The bound itself is admitted; RefusedForms has "-90.0001" just beyond it.
    EXPECT_EQ(parse_latitude("-90").value, -90.0);
    EXPECT_EQ(parse_latitude("89.999").value, 89.999);
    // Below the smallest double: nearest to 0, and taken as 0.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    // The value is 1e-401, far under the smallest double of about 4.9e-324. Conversions such as
    // std::from_chars report underflow and overflow with the same error code, so the parser has to
    // tell them apart: this one is 0, while the 309 nines in RefusedForms are out of range.
    EXPECT_EQ(parse_latitude(tiny).problem, nullptr);
    EXPECT_EQ(parse_latitude(tiny).value, 0.0);
}

TEST(CommandLineAngle, SecondsOfArcAndTheLettersOfTheSides) {
    // Each value as its own arithmetic gives it: seconds of arc over 3600.0,
    // a letter's sign as a leading sign would give it.
    struct Case {
        const char* text;
        // 999 marks a refusal here as well. It lies outside both ranges, so it can never be a real
        // expected angle.
        double longitude;
        double latitude;  // 999: refused as a latitude
    } cases[] = {
        {"80:16:30", (80 * 3600 + 16 * 60 + 30) / 3600.0, 80.275},
        {"-13:05:30", -(13 * 3600 + 5 * 60 + 30) / 3600.0, -(13 * 3600 + 5 * 60 + 30) / 3600.0},
        {"80:16E", (80 * 60 + 16) / 60.0, 999},
        {"80:16e", (80 * 60 + 16) / 60.0, 999},
        {"64.5W", -64.5, 999},
        {"64:30w", -(64 * 60 + 30) / 60.0, 999},
        {"13:05:30n", 999, (13 * 3600 + 5 * 60 + 30) / 3600.0},
        {"33:52S", 999, -(33 * 60 + 52) / 60.0},
        {"13.08N", 999, 13.08},
        {"0:0:0", 0.0, 0.0},
        // The atlas form: the letter between degrees and minutes, the
        // seconds after an apostrophe; the same doubles as D:M and D:M:S.
        {"80E17", (80 * 60 + 17) / 60.0, 999},
        {"80w17", -(80 * 60 + 17) / 60.0, 999},
        {"80E17'30", (80 * 3600 + 17 * 60 + 30) / 3600.0, 999},
        {"80E17'30\"", (80 * 3600 + 17 * 60 + 30) / 3600.0, 999},
        {"13N05", 999, (13 * 60 + 5) / 60.0},
        {"33s52'", 999, -(33 * 60 + 52) / 60.0},
    };
    // Each text goes through both parsers, so that every letter is tried on the wrong axis too.
    // "80:16E" would fit a latitude by size, so its refusal there must come from the letter and
    // not from the bound. Texts without a letter are accepted by both when in range.
    for (const Case& c : cases) {
        const auto longitude = parse_longitude(c.text);
        if (c.longitude == 999) {
            EXPECT_NE(longitude.problem, nullptr) << c.text << " is no longitude";
        } else {
            EXPECT_EQ(longitude.problem, nullptr) << c.text;
            // The comparison is exact, so a form with seconds must be summed in whole seconds and
            // divided once: "80E17'30" is 289050 / 3600.0.
            EXPECT_EQ(longitude.value, c.longitude)
                << c.text << ": expected " << c.longitude << ", got " << longitude.value;
        }
        const auto latitude = parse_latitude(c.text);
        if (c.latitude == 999) {
            EXPECT_NE(latitude.problem, nullptr) << c.text << " is no latitude";
        } else {
            EXPECT_EQ(latitude.problem, nullptr) << c.text;
            EXPECT_EQ(latitude.value, c.latitude)
                << c.text << ": expected " << c.latitude << ", got " << latitude.value;
        }
    }
}

// A sign and a letter together are refused, as are exponents, hex, "inf" and "nan", which strtod
// would accept. A text that is well formed on one axis can still have the wrong form on the other:
// "80E16'60" fails on its seconds as a longitude, but on its letter as a latitude.
TEST(CommandLineAngle, RefusedForms) {
    const char* longitude_form = "expected D:M, D:M:S or decimal degrees, east positive, e.g. "
                                 "80:16, 80:16:30E, -64:30, 64.5W or 80E16";
    const char* latitude_form = "expected D:M, D:M:S or decimal degrees, north positive, e.g. "
                                "13:05, -33:52, 13.08N or 13N05";
    struct Form {
        const char* longitude;
        const char* latitude;
    } form{longitude_form, latitude_form};
    // 309 nines are just under 1e309 and overflow a double, whereas 308 nines would still fit.
    // Both strings must be named variables that outlive the table, since its rows keep only their
    // c_str() pointers.
    const std::string too_large = std::string(309, '9');
    const std::string too_large_negative = "-" + std::string(400, '1') + ".5";
    struct Case {
        const char* text;
        // Null means the text is accepted on that axis: "90:01" is a good longitude and only the
        // latitude refuses it.
        const char* longitude_problem;
        const char* latitude_problem;
    } cases[] = {
        {"", form.longitude, form.latitude},
        {"80:16:30:1", form.longitude, form.latitude},
        {"80::30", form.longitude, form.latitude},
        {"-80:16E", form.longitude, form.latitude},
        {"80:16EE", form.longitude, form.latitude},
        {"E", form.longitude, form.latitude},
        {"-80E16", form.longitude, form.latitude},
        {"80E16W", form.longitude, form.latitude},
        {"E16", form.longitude, form.latitude},
        {"80E16'30'", form.longitude, form.latitude},
        {"80E1", form.longitude, form.latitude},
        {"80E16'3", form.longitude, form.latitude},
        {"80E16'60", "the seconds must be 0 to 59", form.latitude},
        {"80:16:60", "the seconds must be 0 to 59", "the seconds must be 0 to 59"},
        {"180:00:01", "the longitude must be -180 to 180 degrees",
         "the latitude must be -90 to 90 degrees"},
        {"80:", form.longitude, form.latitude},
        {":16", form.longitude, form.latitude},
        {"80:-16", form.longitude, form.latitude},
        {"1000:00", form.longitude, form.latitude},
        {"80:160", form.longitude, form.latitude},
        {"8e1", form.longitude, form.latitude},
        {"inf", form.longitude, form.latitude},
        {"nan", form.longitude, form.latitude},
        {"0x50", form.longitude, form.latitude},
        {".5", form.longitude, form.latitude},
        {"5.", form.longitude, form.latitude},
        {"--5", form.longitude, form.latitude},
        {"80.2.7", form.longitude, form.latitude},
        {"80:60", "the minutes must be 0 to 59", "the minutes must be 0 to 59"},
        {"180:01", "the longitude must be -180 to 180 degrees", "the latitude must be -90 to 90 degrees"},
        {"-180.5", "the longitude must be -180 to 180 degrees", "the latitude must be -90 to 90 degrees"},
        {"90:01", nullptr, "the latitude must be -90 to 90 degrees"},
        {"-90.0001", nullptr, "the latitude must be -90 to 90 degrees"},
        // Too large for a double (above 1.8e308): once read as 0 degrees.
        {too_large.c_str(), "the longitude must be -180 to 180 degrees",
         "the latitude must be -90 to 90 degrees"},
        {too_large_negative.c_str(), "the longitude must be -180 to 180 degrees",
         "the latitude must be -90 to 90 degrees"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problem_text(parse_longitude(c.text).problem), problem_text(c.longitude_problem))
            << "longitude '" << c.text << "'";
        EXPECT_EQ(problem_text(parse_latitude(c.text).problem), problem_text(c.latitude_problem))
            << "latitude '" << c.text << "'";
    }
}

// The limit counts bytes, not letters: 28 + 3 * 2 + 24 = 58 passes, and 57 + 2 = 59 does not,
// although it shows only 58 letters.
TEST(CommandLineName, AtMost58BytesOfUtf8WithoutControlCharacters) {
    const std::string longest(58, 'a');
    const char* noncharacter =
        "the name must hold no noncharacter: U+FFFE, U+FFFF, U+FDD0 to U+FDEF, or the last two "
        "code points of another plane";
    struct Case {
        // A std::string with an explicit length carries the NUL row; as a const char* it would end
        // after "Ra" and be accepted. In the stray-byte row the literal is split after \x80
        // because a hex escape takes in every hex digit that follows, and "b" is one.
        std::string text;
        const char* problem;
        const char* why;
    } cases[] = {
        {"", nullptr, "empty, the default"},
        {"Ravi Kumar, Chennai", nullptr, "commas and blanks"},
        {longest, nullptr, "58 bytes, the width of the name field"},
        {longest + "a", "the name must be at most 58 bytes", "59 bytes"},
        {std::string(28, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9" + std::string(24, 'a'), nullptr,
         "58 bytes with three two-byte letters"},
        {std::string(57, 'a') + "\xc3\xa9", "the name must be at most 58 bytes",
         "a two-byte letter at the end makes 59 bytes"},
        {"\xe0\xae\xb0\xe0\xae\xb5\xe0\xae\xbf", nullptr, "three-byte letters"},
        {"\xf0\x9f\x8c\x99", nullptr, "a four-byte character"},
        {"\xc3", "the name must be valid UTF-8", "a sequence cut short"},
        {"a\x80" "b", "the name must be valid UTF-8", "a stray continuation byte"},
        {"\xc0\xaf", "the name must be valid UTF-8", "an overlong form"},
        {"\xe0\x80\xaf", "the name must be valid UTF-8", "an overlong three-byte form"},
        {"\xed\xa0\x80", "the name must be valid UTF-8", "a surrogate"},
        {"\xf4\x90\x80\x80", "the name must be valid UTF-8", "beyond U+10FFFF"},
        {"\xff", "the name must be valid UTF-8", "a byte UTF-8 never uses"},
        {"Ravi\tKumar", "the name must hold no control characters", "a tab"},
        {std::string("Ra\0vi", 5), "the name must hold no control characters", "a NUL byte"},
        {"Ravi\x7f", "the name must hold no control characters", "DEL"},
        {"Ravi\xc2\x85", "the name must hold no control characters", "a C1 control, U+0085"},
        {"Ravi\xef\xbf\xbe", noncharacter, "U+FFFE, which XML refuses"},
        {"\xef\xbf\xbfRavi", noncharacter, "U+FFFF, which XML refuses"},
        {"Ra\xef\xb7\x90vi", noncharacter, "U+FDD0"},
        {"Ravi\xf0\x9f\xbf\xbf", noncharacter, "U+1FFFF"},
        {"Ravi\xf4\x8f\xbf\xbe", noncharacter, "U+10FFFE"},
        {"Ravi\xef\xbf\xbd\xef\xb7\xaf", noncharacter, "U+FFFD kept, U+FDEF"},
        {"Ravi\xef\xbf\xbd\xef\xb7\xb0\xf0\x9f\xbf\xbd", nullptr, "U+FFFD, U+FDF0, U+1FFFD: characters"},
    };
    for (const Case& c : cases) {
        // The message uses the description and not the text, which may hold control bytes or
        // broken UTF-8.
        EXPECT_EQ(problem_text(name_problem(c.text)), problem_text(c.problem)) << c.why;
    }
}

}  // namespace
}  // namespace velor
