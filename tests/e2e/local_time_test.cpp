// Birth data as people have it: local clock times in named zones with their
// history, local mean time, the forgiving entry forms, batches that line up
// with their input, the dialogue in a zone's clock, and CR LF scripts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

// Runs the built program in a child process with birth data in local time and checks its exit
// status, output, standard error and, for the dialogue, the printer file. Expected results are
// either written out here or taken from a second run that must agree byte for byte. A clock time
// given to the minute is cast at its thirtieth second, so the UT in the JSON ends in 30 s wherever
// the offset has no seconds. The keystroke scripts depend on the order of the prompts and on the
// width of the defaults they erase.
std::vector<std::string> cast(std::initializer_list<const char*> when,
                              std::initializer_list<const char*> more = {}) {
    std::vector<std::string> arguments(when.begin(), when.end());
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The part of a JSON line from a member's key to the end of its object.
std::string member(const std::string& json, const std::string& key) {
    // The needle holds both quotes and the colon, so that the key ut is not found inside
    // ut_instant.
    const std::size_t at = json.find("\"" + key + "\":");
    // An absent member gives a readable text that equals no expected value, where substr would
    // throw on npos.
    if (at == std::string::npos) return "(no " + key + ")";
    // The cut ends at the first closing brace after the key, so this serves only objects with no
    // object inside, such as zone and ut.
    return json.substr(at, json.find('}', at) - at + 1);
}

// The offset follows from zone and date together: noon in Asia/Kolkata is 05:30:30 UT in 1943, at
// +06:30, but 06:30:30 UT in 1950, at +05:30. The cases also cover a UT date on the next day, a
// zone name typed in small letters, and both readings of a doubled and of a skipped hour.
TEST(LocalTime, TheOffsetInForceComesFromTheZonesHistory) {
    struct Case {
        std::vector<std::string> arguments;
        std::string zone;  // the "zone" member
        std::string ut;    // the "ut" member
    } cases[] = {
        {cast({"--date", "1943-06-01", "--time", "12:00", "--zone", "Asia/Kolkata"}),
         "\"zone\":{\"name\":\"Asia/Kolkata\",\"abbreviation\":null,\"offset\":\"+06:30\","
         "\"offset_seconds\":23400,\"ut_instant\":\"1943-06-01T05:30:30Z\"}",
         "\"ut\":{\"year\":1943,\"month\":6,\"day\":1,\"hour\":5,\"minute\":30,\"second\":30}"},
        {cast({"--date", "1950-06-01", "--time", "12:00", "--zone", "Asia/Kolkata"}),
         "\"zone\":{\"name\":\"Asia/Kolkata\",\"abbreviation\":\"IST\",\"offset\":\"+05:30\","
         "\"offset_seconds\":19800,\"ut_instant\":\"1950-06-01T06:30:30Z\"}",
         "\"ut\":{\"year\":1950,\"month\":6,\"day\":1,\"hour\":6,\"minute\":30,\"second\":30}"},
        {cast({"--date", "2024-07-04", "--time", "21:15", "--zone", "America/New_York"}),
         "\"zone\":{\"name\":\"America/New_York\",\"abbreviation\":\"EDT\",\"offset\":\"-04:00\","
         "\"offset_seconds\":-14400,\"ut_instant\":\"2024-07-05T01:15:30Z\"}",
         "\"ut\":{\"year\":2024,\"month\":7,\"day\":5,\"hour\":1,\"minute\":15,\"second\":30}"},
        {cast({"--date", "2024-01-15", "--time", "12:00", "--zone", "america/new_york"}),
         "\"zone\":{\"name\":\"America/New_York\",\"abbreviation\":\"EST\",\"offset\":\"-05:00\","
         "\"offset_seconds\":-18000,\"ut_instant\":\"2024-01-15T17:00:30Z\"}",
         "\"ut\":{\"year\":2024,\"month\":1,\"day\":15,\"hour\":17,\"minute\":0,\"second\":30}"},
        {cast({"--date", "1983-09-25", "--time", "02:30", "--zone", "Europe/Paris", "--fold",
               "earlier"}),
         "\"zone\":{\"name\":\"Europe/Paris\",\"abbreviation\":\"CEST\",\"offset\":\"+02:00\","
         "\"offset_seconds\":7200,\"ut_instant\":\"1983-09-25T00:30:30Z\"}",
         "\"ut\":{\"year\":1983,\"month\":9,\"day\":25,\"hour\":0,\"minute\":30,\"second\":30}"},
        {cast({"--date", "1983-09-25", "--time", "02:30", "--zone", "Europe/Paris", "--fold",
               "later"}),
         "\"zone\":{\"name\":\"Europe/Paris\",\"abbreviation\":\"CET\",\"offset\":\"+01:00\","
         "\"offset_seconds\":3600,\"ut_instant\":\"1983-09-25T01:30:30Z\"}",
         "\"ut\":{\"year\":1983,\"month\":9,\"day\":25,\"hour\":1,\"minute\":30,\"second\":30}"},
        // In the gap "earlier" applies the offset before it, "later" the one
        // after: the earlier UT instant.
        {cast({"--date", "2024-03-10", "--time", "02:30", "--zone", "America/New_York", "--fold",
               "earlier"}),
         "\"zone\":{\"name\":\"America/New_York\",\"abbreviation\":\"EST\",\"offset\":\"-05:00\","
         "\"offset_seconds\":-18000,\"ut_instant\":\"2024-03-10T07:30:30Z\"}",
         "\"ut\":{\"year\":2024,\"month\":3,\"day\":10,\"hour\":7,\"minute\":30,\"second\":30}"},
        {cast({"--date", "2024-03-10", "--time", "02:30", "--zone", "America/New_York", "--fold",
               "later"}),
         "\"zone\":{\"name\":\"America/New_York\",\"abbreviation\":\"EDT\",\"offset\":\"-04:00\","
         "\"offset_seconds\":-14400,\"ut_instant\":\"2024-03-10T06:30:30Z\"}",
         "\"ut\":{\"year\":2024,\"month\":3,\"day\":10,\"hour\":6,\"minute\":30,\"second\":30}"},
        // Local mean time of the birthplace, 80:16 E: 5 h 21 min 4 s.
        {cast({"--date", "1850-03-10", "--time", "02:30", "--zone", "LMT"}),
         "\"zone\":{\"name\":\"LMT\",\"abbreviation\":\"LMT\",\"offset\":\"+05:21:04\","
         "\"offset_seconds\":19264,\"ut_instant\":\"1850-03-09T21:09:26Z\"}",
         "\"ut\":{\"year\":1850,\"month\":3,\"day\":9,\"hour\":21,\"minute\":9,\"second\":26}"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // The place is the same for every case, but only the LMT case draws its offset from it:
        // 80:16 is 80.2667 degrees, at 240 s a degree 19264 s, and 02:30:30 less 5:21:04 is
        // 21:09:26 on the day before.
        arguments.insert(arguments.end(),
                         {"--longitude", "80:16", "--latitude", "13:05", "--format", "json"});
        std::string shown = "velor";
        for (const std::string& a : arguments) shown += " " + a;
        const ProgramRun run = run_velor_with(arguments);
        EXPECT_EQ(run.status, 0) << shown << "\n" << run.err;
        EXPECT_EQ(run.err, "") << shown;
        EXPECT_EQ(member(run.out, "zone"), c.zone) << shown;
        EXPECT_EQ(member(run.out, "ut"), c.ut) << shown;
    }
}

// The page shows no trace of how the offset was given: America/New_York in July and a plain -04:00
// must print the same bytes, both for 2024-07-05 01:15 UT.
TEST(LocalTime, ANamedZoneGivesThePageOfItsOffsetAndNoZoneThePageOfToday) {
    const std::vector<std::string> place = {"--longitude", "-74:00", "--latitude", "40:43",
                                            "--name", "Ravi"};
    for (const char* format : {"page", "printer"}) {
        std::vector<std::string> named = {"--date", "2024-07-04", "--time", "21:15", "--zone",
                                          "America/New_York", "--format", format};
        std::vector<std::string> fixed = {"--date", "2024-07-04", "--time", "21:15", "--zone",
                                          "-04:00", "--format", format};
        named.insert(named.end(), place.begin(), place.end());
        fixed.insert(fixed.end(), place.begin(), place.end());
        const ProgramRun by_name = run_velor_with(named);
        const ProgramRun by_offset = run_velor_with(fixed);
        // Two runs that failed alike could also have equal output, so the status is checked as
        // well.
        EXPECT_EQ(by_name.status, 0) << by_name.err;
        EXPECT_EQ(by_name.out, by_offset.out) << format << ": the page stays the UT page";
    }
    // --zone +00:00 is no zone at all, in every format.
    for (const char* format : {"page", "printer", "json"}) {
        std::vector<std::string> none = {"--date", "1991-09-01", "--time", "12:00", "--format",
                                         format};
        none.insert(none.end(), place.begin(), place.end());
        std::vector<std::string> zero = none;
        zero.insert(zero.end(), {"--zone", "+00:00"});
        EXPECT_EQ(run_velor_with(none).out, run_velor_with(zero).out) << format;
    }
}

// Without --fold such a time is refused with status 2 and no output. Paris set its clock back from
// 03:00 to 02:00 that night, so 02:30 is both 00:30 UT and 01:30 UT; New York went from 02:00
// straight to 03:00, so its clocks never showed 02:30.
TEST(LocalTime, DoubledAndMissingLocalTimesAreErrorsThatNameTheReadingsAndTheFold) {
    const std::vector<std::string> place = {"--longitude", "2:20", "--latitude", "48:52"};
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {cast({"--date", "1983-09-25", "--time", "02:30", "--zone", "Europe/Paris"}),
         "velor: --date 1983-09-25 --time 02:30 --zone Europe/Paris: Europe/Paris shows this "
         "local time twice, at +02:00 (CEST) and at +01:00 (CET); --fold earlier or --fold later "
         "chooses\n"},
        {cast({"--date", "2024-03-10", "--time", "02:30", "--zone", "America/New_York"}),
         "velor: --date 2024-03-10 --time 02:30 --zone America/New_York: America/New_York skips "
         "this local time: its clock went from -05:00 (EST) to -04:00 (EDT); --fold earlier or "
         "--fold later chooses\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), place.begin(), place.end());
        const ProgramRun run = run_velor_with(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.error);
        EXPECT_EQ(run.out, "");
    }
    const ProgramRun unknown = run_velor_with({"--date", "2024-03-10", "--time", "02:30",
                                               "--zone", "Amerika/New_York", "--longitude", "0",
                                               "--latitude", "0"});
    EXPECT_EQ(unknown.status, 2);
    // A backward search from position 0 can match only at the start, so this is a prefix test: it
    // pins the first suggestion and leaves open which names follow.
    EXPECT_EQ(unknown.err.rfind("velor: --zone 'Amerika/New_York': unknown zone name; the closest "
                                "are America/New_York, ",
                                0),
              0u)
        << unknown.err;
    EXPECT_EQ(unknown.out, "");
}

// Mean time from the zone's history brings a notice, not an error, and the status stays 0.
// Asia/Kolkata gives +05:53:28 for 1850, while the birthplace at 80:16 E would have +05:21:04,
// which is 32 min 24 s less.
TEST(LocalTime, TheDatabasesMeanTimeIsCastAsItSaysWithOneLineOnStandardError) {
    const ProgramRun kolkata =
        run_velor_with({"--date", "1850-03-10", "--time", "02:30", "--zone", "Asia/Kolkata",
                        "--longitude", "80:16", "--latitude", "13:05", "--format", "json"});
    EXPECT_EQ(kolkata.status, 0);
    EXPECT_EQ(kolkata.err,
              "velor: Asia/Kolkata keeps the local mean time of its reference city at that date "
              "(+05:53:28), not of the birthplace; --zone LMT takes the birthplace's longitude\n");
    EXPECT_NE(kolkata.out.find("\"abbreviation\":\"LMT\",\"offset\":\"+05:53:28\""),
              std::string::npos)
        << kolkata.out;
    // Before 1883-11-18 12:03:58 local time New York kept its own mean time.
    const ProgramRun new_york =
        run_velor_with({"--date", "1883-11-18", "--time", "11:00", "--zone", "America/New_York",
                        "--longitude", "-74", "--latitude", "40:43"});
    // 11:00 is 1 h 3 min 58 s before the change, so the date alone could not tell this birth from
    // one in standard time later that day.
    EXPECT_EQ(new_york.status, 0);
    EXPECT_NE(new_york.err.find("America/New_York keeps the local mean time"), std::string::npos)
        << new_york.err;
    // The database's named mean times are its standard times.
    const ProgramRun paris =
        run_velor_with({"--date", "1900-01-01", "--time", "12:00", "--zone", "Europe/Paris",
                        "--longitude", "2:20", "--latitude", "48:52"});
    EXPECT_EQ(paris.status, 0);
    // The status is 0 with the notice too, so the empty standard error is what tells this case
    // from the two above.
    EXPECT_EQ(paris.err, "");
}

// The first form is the canonical one. The others drop leading zeros and the colon of the offset,
// give the sign of an angle as a letter of either case, so that 13:05s is -13:05, and add seconds
// of arc. The last also names the default format, with a capital.
TEST(LocalTime, ForgivingFormsGiveThePageOfTheCanonicalOnes) {
    const std::vector<std::string> forms[] = {
        {"--date", "1991-09-01", "--time", "05:30", "--zone", "+05:30", "--longitude", "80:16",
         "--latitude", "-13:05"},
        {"--date", "1991-9-1", "--time", "5:30", "--zone", "+0530", "--longitude", "80:16E",
         "--latitude", "13:05s"},
        {"--date", "1991-09-1", "--time", "05:30", "--zone", "+5:30", "--longitude", "80:16:00e",
         "--latitude", "13:05S", "--format", "Page"},
    };
    const std::string expected = run_velor_with(forms[0]).out;
    // An empty page would equal the empty output of failed runs, so the test stops here if there
    // is none.
    ASSERT_FALSE(expected.empty());
    for (const std::vector<std::string>& f : forms) {
        const ProgramRun run = run_velor_with(f);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected) << f[1] << " " << f[3] << " " << f[5];
    }
}

// Line numbers count the physical lines of the input, including the header, comment and blank
// lines, which give no output. Of the eight lines here 3, 5, 7 and 8 give one JSON line apiece, in
// input order.
TEST(LocalTime, ABatchLinesUpWithItsInput) {
    const std::string input =
        "Date,Time,Zone,Longitude,Latitude,Name\n"  // 1: header
        "# births of the family\n"                  // 2: comment
        " 1991-9-1 , 17:30 , Asia/Kolkata , 80:16E , 13:05N , \"Ravi, K\"\n"  // 3
        "\n"                                                                    // 4: blank
        "2024-02-30,12:00,,0,0,no such day\n"                                   // 5: bad
        "   \t\n"                                                               // 6: blank
        "1983-09-25,02:30,Europe/Paris,2:20,48:52,twice\n"                      // 7: bad
        "2024-07-04,21:15,America/New_York,74W,40:43N,\"Say \"\"hi\"\"\"\n";    // 8
    const ProgramRun run = run_velor_with({"--batch", "-"}, input);
    EXPECT_EQ(run.status, 1) << "two bad lines";
    EXPECT_EQ(run.err,
              "velor: line 5: date '2024-02-30': February has 29 days that year\n"
              "velor: line 7: date, time and zone '1983-09-25,02:30,Europe/Paris': Europe/Paris "
              "shows this local time twice, at +02:00 (CEST) and at +01:00 (CET); --fold earlier "
              "or --fold later chooses\n");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < run.out.size();) {
        const std::size_t end = run.out.find('\n', at);
        lines.push_back(run.out.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0].rfind("{\"line\":3,\"name\":\"Ravi, K\",\"local\":", 0), 0u) << lines[0];
    EXPECT_EQ(member(lines[0], "ut"),
              "\"ut\":{\"year\":1991,\"month\":9,\"day\":1,\"hour\":12,\"minute\":0,\"second\":30}");
    // The error stands in the output as well, worded as on standard error but with the line number
    // in a member of its own.
    EXPECT_EQ(lines[1], "{\"line\":5,\"error\":\"date '2024-02-30': February has 29 days that year\"}");
    EXPECT_EQ(lines[2].substr(0, 19), "{\"line\":7,\"error\":\"");
    // The doubled quotes of the CSV field become single ones in the name and are then escaped with
    // backslashes for JSON.
    EXPECT_EQ(lines[3].rfind("{\"line\":8,\"name\":\"Say \\\"hi\\\"\",\"local\":", 0), 0u)
        << lines[3];
    EXPECT_NE(lines[3].find("\"abbreviation\":\"EDT\""), std::string::npos);

    // --fold reads every line of the batch.
    const ProgramRun folded = run_velor_with({"--fold", "later", "--batch", "-"}, input);
    EXPECT_EQ(folded.err, "velor: line 5: date '2024-02-30': February has 29 days that year\n");
    EXPECT_NE(folded.out.find("{\"line\":7,\"name\":\"twice\""), std::string::npos);
}

// Title, the five date and time fields with their defaults erased, as typed.
std::string date_fields(int year, int month, int day, int hour, int minute) {
    // The offered default must be erased first, one backspace for each of its characters: a width
    // of 4 and the value 1983 give four backspaces, 1983 and Enter. With fewer, the rest of the
    // default would stand before the typed digits, so the widths below have to change with the
    // defaults.
    auto field = [](int erase, int value) {
        return std::string(static_cast<std::size_t>(erase), '\b') + std::to_string(value) + "\n";
    };
    return field(4, year) + field(1, month) + field(1, day) + field(2, hour) + field(1, minute);
}

// A doubled time is refused before the place is asked, and the five fields are asked again, so the
// script holds two sets of them but one place. After the name come Enter to confirm, p to print
// and q to quit.
TEST(LocalTime, TheDialogueInAZoneAsksTheLocalClockTimeAndCastsTheUtInstant) {
    // 02:30 came twice in Paris that night: asked again, then 04:30 CET.
    const std::string place = "\b2\n\b20\n\b48\n\b52\n";
    const std::string script = "\n" + date_fields(1983, 9, 25, 2, 30) +
                               date_fields(1983, 9, 25, 4, 30) + place + "Ravi\n\np\nq\n";
    const ProgramRun dialogue = run_velor_with({"--zone", "Europe/Paris"}, script);
    EXPECT_EQ(dialogue.status, 0) << dialogue.err;
    EXPECT_NE(dialogue.out.find("\tThe time is the local clock time of Europe/Paris.\n"),
              std::string::npos);
    EXPECT_EQ(dialogue.out.find("Universal Time (Almost same as GMT)"), std::string::npos);
    EXPECT_NE(dialogue.out.find("\n\tEurope/Paris shows this local time twice, at +02:00 (CEST) "
                                "and at +01:00 (CET); enter it again, or start velor with --fold "
                                "earlier or later.\n"),
              std::string::npos)
        << dialogue.out;
    const ProgramRun command =
        run_velor_with({"--date", "1983-09-25", "--time", "04:30", "--zone", "Europe/Paris",
                        "--longitude", "2:20", "--latitude", "48:52", "--name", "Ravi", "--format",
                        "printer"});
    // Dialogue and command line must give the same page to the byte: 04:30 at +01:00 is 03:30 UT
    // either way.
    EXPECT_EQ(dialogue.printer, command.out) << "the UT page of the same instant, 03:30 UT";
    EXPECT_NE(dialogue.printer.find("1983 September 25,  3h30 UT(GMT)"), std::string::npos);

    // With a fold chosen, the doubled time is taken at once.
    const std::string folded_script =
        "\n" + date_fields(1983, 9, 25, 2, 30) + place + "Ravi\n\np\nq\n";
    const ProgramRun folded =
        run_velor_with({"--zone", "Europe/Paris", "--fold", "later"}, folded_script);
    EXPECT_EQ(folded.status, 0);
    // The later 02:30 is at +01:00, hence 01:30 UT; the earlier one would be 00:30 UT.
    EXPECT_NE(folded.printer.find("1983 September 25,  1h30 UT(GMT)"), std::string::npos);
}

// A carriage return left in the input would make an empty answer, such as the Enter at the
// confirmation, no longer empty, and would become part of the name.
TEST(LocalTime, AKeystrokeScriptWithCrLfIsTheSameDialogueAsWithLf) {
    const std::string lf = "\n" + date_fields(1991, 9, 1, 17, 30) + "\b80\n\b16\n\b13\n\b5\n" +
                           "Ravi\n\n\nh\nq\nq\n";
    std::string crlf;
    for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const ProgramRun by_lf = run_velor(lf);
    const ProgramRun by_crlf = run_velor(crlf);
    EXPECT_EQ(by_crlf.status, 0);
    EXPECT_EQ(by_crlf.out, by_lf.out);
    // Equal transcripts could both come from a dialogue that broke off early; the name shows that
    // the answers were taken.
    EXPECT_NE(by_lf.out.find("Name: Ravi"), std::string::npos);
}

}  // namespace
}  // namespace velor::e2e
