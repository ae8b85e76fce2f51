// Batch lines: how they are read (bounded, line by line), which are skipped,
// how their fields are split, and a small batch from end to end in memory.
#include "commands/batch.h"

#include <gtest/gtest.h>

#include "support/captured_batch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace velor {
namespace {

// Opens the input as an in-memory stream and calls read_batch_line until it returns false. The
// flags in too_long run parallel to the returned lines, so too_long[i] belongs to lines[i]. When
// no stream can be opened the result is an empty vector. The const_cast is there because fmemopen
// takes a plain pointer; with mode "r" nothing is written through it.
std::vector<std::string> read_all(const std::string& input, std::vector<bool>* too_long = nullptr) {
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    std::vector<std::string> lines;
    // The same BatchLine is handed to each call, so text and length are copied out before the next
    // read.
    BatchLine line;
    while (in != nullptr && read_batch_line(in, line)) {
        // Built from pointer and length, since a string made from the pointer alone would end at
        // the first NUL and turn a\0b into a.
        lines.emplace_back(line.text.data(), line.length);
        if (too_long != nullptr) too_long->push_back(line.too_long);
    }
    if (in != nullptr) std::fclose(in);
    return lines;
}

TEST(ReadBatchLine, LinesWithoutTheirEndsTheLastOneUnended) {
    EXPECT_EQ(read_all("a\nb,c\r\n\n\r\nlast"),
              (std::vector<std::string>{"a", "b,c", "", "", "last"}));
    // No input means no line, not one empty line. Should fmemopen refuse a size of zero, the null
    // check in read_all gives the same result.
    EXPECT_EQ(read_all(""), std::vector<std::string>{});
    // The explicit lengths 4 and 3 keep the NUL; without them both strings would be cut to a.
    EXPECT_EQ(read_all(std::string("a\0b\n", 4)), (std::vector<std::string>{std::string("a\0b", 3)}))
        << "a NUL byte stays in the line, for the parsers to refuse";
}

TEST(ReadBatchLine, AnOverLongLineIsFlaggedAndSkippedToItsLineFeed) {
    const std::string longest(batch_line_limit, 'x');
    std::vector<bool> too_long;
    // Four lines: one of exactly the limit, one two bytes over it, a short one, and one a byte
    // over it that ends without a line feed. The remainder of an over-long line must be dropped;
    // returned as a line of its own it would break the count of four.
    const auto lines = read_all(longest + "\n" + longest + "yz\nnext\n" + longest + "y", &too_long);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(too_long, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(lines[0], longest);
    EXPECT_EQ(lines[2], "next") << "the line after an over-long one is read whole";
}

// A carriage return before the line feed is no part of the line, also when
// the line fills the whole limit.
TEST(ReadBatchLine, CarriageReturnLineFeedAfterALineOfTheFullLength) {
    // A carriage return counts towards the limit unless a line feed or the end of input follows
    // it. So 1024 bytes and CR LF fit, 1024 with CR and x make 1026, and of two CRs the first
    // stays in the line and makes it 1025.
    const std::string longest(batch_line_limit, 'x');
    struct Case {
        std::string input;
        bool too_long;
        const char* what;
    } cases[] = {
        {longest + "\r\nnext\n", false, "CR LF after 1024 bytes"},
        {longest + "\r", false, "CR and the end of input after 1024 bytes"},
        {longest + "\rx\nnext\n", true, "a CR inside a line of 1026 bytes"},
        {longest + "\r\r\nnext\n", true, "two CRs, one of them part of the line"},
    };
    for (const Case& c : cases) {
        std::vector<bool> too_long;
        const auto lines = read_all(c.input, &too_long);
        ASSERT_FALSE(lines.empty()) << c.what;
        EXPECT_EQ(too_long[0], c.too_long) << c.what;
        if (!c.too_long) {
            EXPECT_EQ(lines[0], longest) << c.what;
        }
        // The case that ends in a lone CR has no second line to look at.
        if (lines.size() > 1) {
            EXPECT_EQ(lines[1], "next") << c.what << ": the next line read whole";
        }
    }
}

// The byte-order mark some editors write at the start of a UTF-8 file.
TEST(ReadBatchLine, AByteOrderMarkAtTheStartIsSkipped) {
    const std::string mark = "\xEF\xBB\xBF";
    // Left in place, the mark would stand before the # and the line would no longer begin as a
    // comment.
    EXPECT_EQ(read_all(mark + "# header\nb\n"), (std::vector<std::string>{"# header", "b"}));
    // A mark alone still gives one empty line, unlike input of no bytes, which gives none.
    EXPECT_EQ(read_all(mark), (std::vector<std::string>{""}));
    EXPECT_EQ(read_all("a\n" + mark + "b\n"), (std::vector<std::string>{"a", mark + "b"}))
        << "only at the start of the input";
    // The literal is split because a hex escape takes in the hex digits after it, and the a would
    // become part of \xBB.
    EXPECT_EQ(read_all("\xEF\xBB" "a\n"), (std::vector<std::string>{"\xEF\xBB" "a"}))
        << "a mark cut short is kept";
    std::vector<bool> too_long;
    // The 3 bytes of the mark and 1024 more make 1027 before the line feed, yet the line is within
    // the limit.
    const auto lines = read_all(mark + std::string(batch_line_limit, 'x') + "\n", &too_long);
    EXPECT_EQ(too_long, std::vector<bool>{false}) << "the mark does not count towards the limit";
}

// The header is recognised in any case and with blanks around its fields. It must be the whole
// line: with a further field after name it is read as data, as the last case of
// ABadLineSaysWhichFieldAndWhatIsWrong shows.
TEST(ParseBatchLine, SkipsBlankCommentAndHeaderLines) {
    HoroscopeRequest request;
    for (const char* line : {"", "   ", "\t", "# date,time,zone,longitude,latitude,name", "#",
                             "  # indented comment", "date,time,zone,longitude,latitude,name",
                             "Date, Time, Zone, Longitude, Latitude, Name",
                             "DATE,TIME,ZONE,LONGITUDE,LATITUDE,NAME\t"}) {
        EXPECT_EQ(parse_batch_line(line, BatchSettings{}, request).kind, BatchLineKind::skipped)
            << "'" << line << "'";
    }
}

TEST(ParseBatchLine, TheNameIsAllAfterTheFifthComma) {
    HoroscopeRequest request;
    const BatchLineParse p = parse_batch_line(
        "2000-01-01,03:15,+05:30,80:16,-13.5,Kumar, Ravi, Chennai", BatchSettings{}, request);
    ASSERT_EQ(p.kind, BatchLineKind::horoscope) << p.problem;
    EXPECT_STREQ(request.name.data(), "Kumar, Ravi, Chennai");
    EXPECT_EQ(request.local.year, 2000);
    EXPECT_EQ(request.local.hour, 3);
    EXPECT_EQ(request.local.minute, 15);
    // The line gives no seconds, and 30 is what the request then holds.
    EXPECT_EQ(request.local.second, 30);
    EXPECT_EQ(request.zone_minutes, 330);
    // 03:15 less 5:30 is 21:45 of the day before, here also the year before.
    EXPECT_EQ(request.ut.year, 1999);
    EXPECT_EQ(request.ut.hour, 21);
    // Compared exactly, so the expected value is worked out as total minutes over 60, 4816 / 60.0;
    // adding 80 and 16 / 60.0 might round differently.
    EXPECT_EQ(request.longitude_degrees, (80 * 60 + 16) / 60.0);
    EXPECT_EQ(request.latitude_degrees, -13.5);

    // The request of the first line is used again on purpose, to show that its zone and name are
    // overwritten by empty fields.
    ASSERT_EQ(parse_batch_line("1991-09-01,12:00,,0,0,", BatchSettings{}, request).kind,
              BatchLineKind::horoscope);
    EXPECT_EQ(request.zone_minutes, 0) << "an empty zone is UT";
    EXPECT_STREQ(request.name.data(), "") << "an empty name; nothing left of the line before";
}

// The zone is spelt in several ways, but each line means 17:30 at +05:30, so UT must come out as
// 12:00. Quotes are syntax just when the name begins with one: they are then removed and a doubled
// quote becomes a single one, while Ravi "K" keeps its quotes.
TEST(ParseBatchLine, BlanksAroundFieldsAndQuotedNames) {
    struct Case {
        const char* line;
        const char* name;
    } cases[] = {
        {" 1991-9-1 , 17:30 , Asia/Kolkata , 80:16E , 13:05N , Ravi ", "Ravi"},
        {"1991-09-01,17:30,+0530,80:16,13:05,\"Ravi, K\"", "Ravi, K"},
        {"1991-09-01,17:30,+5:30,80:16,13:05, \"Ravi \"\"Kumar\"\"\" ", "Ravi \"Kumar\""},
        {"1991-09-01,17:30,+05:30,80:16,13:05,\"\"", ""},
        {"1991-09-01,17:30,+05:30,80:16,13:05,Ravi \"K\"", "Ravi \"K\""},
    };
    for (const Case& c : cases) {
        HoroscopeRequest request;
        const BatchLineParse p = parse_batch_line(c.line, BatchSettings{}, request);
        ASSERT_EQ(p.kind, BatchLineKind::horoscope) << c.line << ": " << p.problem;
        EXPECT_STREQ(request.name.data(), c.name) << c.line;
        EXPECT_EQ(request.ut.hour, 12) << c.line;
        EXPECT_EQ(request.ut.minute, 0) << c.line;
    }
}

// New York's clock shows 01:30 twice on this date. Without a fold the line is refused; the earlier
// reading gives 05:30 UT and the later 06:30.
TEST(ParseBatchLine, TheFoldOfTheBatchReadsEveryLine) {
    const char* line = "2024-11-03,01:30,America/New_York,-74,40:43,x";
    HoroscopeRequest request;
    EXPECT_EQ(parse_batch_line(line, BatchSettings{}, request).kind, BatchLineKind::bad);
    ASSERT_EQ(parse_batch_line(line, BatchSettings{Fold::earlier}, request).kind,
              BatchLineKind::horoscope);
    EXPECT_EQ(request.ut.hour, 5) << "EDT, -04:00";
    ASSERT_EQ(parse_batch_line(line, BatchSettings{Fold::later}, request).kind,
              BatchLineKind::horoscope);
    EXPECT_EQ(request.ut.hour, 6) << "EST, -05:00";
}

TEST(ParseBatchLine, ABadLineSaysWhichFieldAndWhatIsWrong) {
    // A problem names the field, quotes its text with control bytes escaped, and then gives the
    // reason. Where the fields are good one by one but fail together, date, time and zone are
    // quoted as one: 6000-12-31 23:00 at -05:00 is 04:00 UT on the first day of 6001.
    struct Case {
        std::string line;
        std::string problem;
    } cases[] = {
        {"1991-09-01", "expected date,time,zone,longitude,latitude,name, found 1 field"},
        {"1991-09-01,12:00,+05:30,80:16,13:05",
         "expected date,time,zone,longitude,latitude,name, found 5 fields"},
        {"1991-13-01,12:00,,0,0,x", "date '1991-13-01': the month must be 01 to 12"},
        {"1991-09-01 x,12:00,,0,0,x",
         "date '1991-09-01 x': expected YYYY-MM-DD, e.g. 1991-09-01 or 1991-9-1, or -YYYY-MM-DD "
         "before the era, e.g. -0044-03-15"},
        {"2023-02-29,12:00,,0,0,x", "date '2023-02-29': February has 28 days that year"},
        {"1991-09-01,24:00,,0,0,x", "time '24:00': the hour must be 00 to 23"},
        {"1991-09-01,12:00,Asia/Kolkatta,0,0,x",
         "zone 'Asia/Kolkatta': unknown zone name; the closest are Asia/Kolkata, Asia/Calcutta, "
         "Asia/Jakarta; or an offset such as +05:30, or LMT"},
        {"1991-09-01,12:00,,190,0,x", "longitude '190': the longitude must be -180 to 180 degrees"},
        {"1991-09-01,12:00,,0,-91,x", "latitude '-91': the latitude must be -90 to 90 degrees"},
        {"1991-09-01,12:00,,0,0,a\tb", "name 'a\\x09b': the name must hold no control characters"},
        {"1991-09-01,12:00,,0,0,\"Ravi, K", "name '\"Ravi, K': a quoted name ends in a quote, "
                                             "with \"\" for a quote inside"},
        {"1991-09-01,12:00,,0,0,\"Ravi\" K\"", "name '\"Ravi\" K\"': a quoted name ends in a "
                                                "quote, with \"\" for a quote inside"},
        {"1991-09-01,12:00,,0,0,a\xc2\x9b" "b", "name 'a\\xc2\\x9bb': the name must hold no control characters"},
        {"1991-09-01,12:00,,0,1" + std::string(308, '0') + ",x",
         "latitude '1" + std::string(308, '0') + "': the latitude must be -90 to 90 degrees"},
        {"6000-12-31,23:00,-05:00,0,0,x",
         "date, time and zone '6000-12-31,23:00,-05:00': the UT instant falls outside the years "
         "-6000 to 6000"},
        {"1983-09-25,02:30,Europe/Paris,2:20,48:52,x",
         "date, time and zone '1983-09-25,02:30,Europe/Paris': Europe/Paris shows this local time "
         "twice, at +02:00 (CEST) and at +01:00 (CET); --fold earlier or --fold later chooses"},
        {"date,time,zone,longitude,latitude,name,x",
         "date 'date': expected YYYY-MM-DD, e.g. 1991-09-01 or 1991-9-1, or -YYYY-MM-DD before "
         "the era, e.g. -0044-03-15"},
    };
    for (const Case& c : cases) {
        HoroscopeRequest request;
        const BatchLineParse p = parse_batch_line(c.line, BatchSettings{}, request);
        EXPECT_EQ(p.kind, BatchLineKind::bad) << c.line;
        EXPECT_EQ(p.problem, c.problem) << c.line;
    }
}

using Captured = test_support::CapturedBatch;

// Runs run_batch on streams that capture_batch supplies, and returns its status with what it wrote
// to each output.
Captured run_batch_on(const std::string& input) {
    return test_support::capture_batch(
        input, [](std::FILE* in, std::FILE* out, std::FILE* err) { return run_batch(in, out, err); });
}

TEST(RunBatch, OneOutputLinePerInputLineThatIsNotBlankCommentOrHeader) {
    const Captured c = run_batch_on(
        "date,time,zone,longitude,latitude,name\n"
        "# a comment\n"
        "1991-09-01,17:30,+05:30,80:16,13:05,Ravi\n"
        "\n"
        "1991-13-01,12:00,,0,0,Bad month\n"
        "2000-01-01,00:00,,0,0,Second\n" +
        std::string(2000, 'x') + "\n" + "-0044-03-15,12:00,+01:00,12:29,41:54,Third");
    EXPECT_EQ(c.status, 1) << "a line failed";
    EXPECT_EQ(c.err,
              "velor: line 5: date '1991-13-01': the month must be 01 to 12\n"
              "velor: line 7: longer than 1024 bytes; the line is skipped\n");
    std::vector<std::string> lines;
    // Cuts the output at its line feeds; text left after the last one fails the test.
    for (std::size_t at = 0; at < c.out.size();) {
        const std::size_t end = c.out.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "every object ends its line";
        lines.push_back(c.out.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 5u);
    // Just the start of a cast line is compared, up to the quote that opens the member after the
    // name.
    EXPECT_EQ(lines[0].substr(0, 25), "{\"line\":3,\"name\":\"Ravi\",\"");
    EXPECT_EQ(lines[1], "{\"line\":5,\"error\":\"date '1991-13-01': the month must be 01 to 12\"}");
    EXPECT_EQ(lines[2].substr(0, 27), "{\"line\":6,\"name\":\"Second\",\"");
    EXPECT_EQ(lines[3], "{\"line\":7,\"error\":\"longer than 1024 bytes; the line is skipped\"}");
    EXPECT_EQ(lines[4].substr(0, 26), "{\"line\":8,\"name\":\"Third\",\"");
}

TEST(RunBatch, TheDatabasesMeanTimeIsCastAndToldOnStandardError) {
    // At four minutes of time to a degree, longitude 80:16 would give +05:21:04, so the offset of
    // +05:53:28 checked below can't have come from the birthplace.
    const Captured c = run_batch_on("1850-03-10,02:30,Asia/Kolkata,80:16,13:05,x\n");
    EXPECT_EQ(c.status, 0) << "a notice, not a bad line";
    EXPECT_EQ(c.err,
              "velor: line 1: Asia/Kolkata keeps the local mean time of its reference city at that "
              "date (+05:53:28), not of the birthplace; --zone LMT takes the birthplace's "
              "longitude\n");
    EXPECT_NE(c.out.find("\"offset\":\"+05:53:28\""), std::string::npos) << c.out;
}

TEST(RunBatch, AllGoodIsStatusZero) {
    // An empty zone and an empty name are both accepted, so this line is good.
    const Captured c = run_batch_on("1991-09-01,12:00,,0,0,\n");
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.err, "");
    EXPECT_EQ(std::count(c.out.begin(), c.out.end(), '\n'), 1);
}

}  // namespace
}  // namespace velor
