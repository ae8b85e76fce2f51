// The program run with arguments: its page is the page of the dialogue for
// the same UT entries, its printer format is the printed page, its JSON reads
// back with a real parser and agrees with the page, a batch gives one object
// per good line and names the bad ones, and every bad argument exits 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "json_reader.h"
#include "program_run.h"

namespace velor::e2e {
namespace {

// What the dialogue is typed for the same horoscope: the UT entries and the
// degrees and minutes of the angles, each field's default erased first.
struct Typed {
    // UT values, already converted from the zone by hand: 17:30 at +05:30 is entered as 12 and 0.
    // The year is signed, so -0044 is -44.
    int year, month, day, hour, minute;
    // The sign goes on both parts of a west or south angle: -74.25 is -74 and -15. With zero
    // degrees the minutes alone carry it, as -0:30 is 0 and -30, because an int has no negative
    // zero.
    int longitude_degrees, longitude_minutes, latitude_degrees, latitude_minutes;
};

// Builds one numeric entry: `erase` backspaces, the digits, then Enter. The count has to cover the
// whole default, or its leading characters would stay in front of the new value. field(4, 1991)
// gives four backspaces, then 1991 and a newline.
std::string field(int erase, int value) {
    return std::string(static_cast<std::size_t>(erase), '\b') + std::to_string(value) + "\n";
}

// Title, the nine fields, the name, confirmation, P at the pause, Q.
std::string dialogue_script(const Typed& t, const std::string& name) {
    // The erase counts follow the widths of the defaults: four for the year, two for the hour, one
    // for each other number. The name is typed with no backspaces before it. Of the two newlines
    // after it, the first ends the name and the second answers the confirmation, so an empty name
    // still sends both.
    return "\n" + field(4, t.year) + field(1, t.month) + field(1, t.day) + field(2, t.hour) +
           field(1, t.minute) + field(1, t.longitude_degrees) + field(1, t.longitude_minutes) +
           field(1, t.latitude_degrees) + field(1, t.latitude_minutes) + name + "\n" + "\n" +
           "p\n" + "q\n";
}

// The printed page as --format page writes it.
std::string page_lines(const std::string& printed) {
    // Expects the raw page of 60 rows at a stride of 80 bytes, 78 of text and two for the row's
    // end. The input must reach the start of the last row at byte 4720, because substr throws when
    // its position is past the end.
    std::string lines;
    for (int row = 0; row < 60; ++row) {
        std::string text = printed.substr(static_cast<std::size_t>(row) * 80, 78);
        // Trailing spaces go. For a row of nothing but spaces find_last_not_of gives npos, and
        // npos + 1 wraps to 0, so the whole row is erased and becomes an empty line.
        text.erase(text.find_last_not_of(' ') + 1);
        lines += text + "\n";
    }
    return lines;
}

// One horoscope told in two ways, as command-line arguments in local time and as dialogue entries
// in UT. The two must describe the same instant and place, since the tests compare the outputs
// they lead to.
struct SameHoroscope {
    // Labels the case in failure messages; it is not passed to the program.
    const char* what;
    std::vector<std::string> arguments;  // --date, --time, --zone, angles, --name
    Typed typed;
    // Held apart from the arguments because the dialogue script types it and the JSON summary is
    // checked against it. It has to match the value after --name, and is empty when that option is
    // absent.
    std::string name;
};

// Some tests pick cases by position: the first is also written out as a batch line, the second is
// used for --print, and the first four are run with other zodiacs. Add new cases at the end, or
// check those tests when the order changes.
const std::vector<SameHoroscope>& same_horoscopes() {
    // Built once, on the first call, and kept until the program ends, so references to its
    // elements stay valid. To work out a case, subtract the offset from the local time: 2000-01-01
    // 03:15 at +05:30 is 21:45 on 1999-12-31, and 22:00 at -05:00 on 1999-12-31 is 03:00 on
    // 2000-01-01.
    static const std::vector<SameHoroscope> cases = {
        {"India, the same day",
         {"--date", "1991-09-01", "--time", "17:30", "--zone", "+05:30", "--longitude", "80:16",
          "--latitude", "13:05", "--name", "Ravi"},
         {1991, 9, 1, 12, 0, 80, 16, 13, 5}, "Ravi"},
        {"back across a year end",
         {"--date", "2000-01-01", "--time", "03:15", "--zone", "+05:30", "--longitude", "80:16",
          "--latitude", "13:05", "--name", "New Year"},
         {1999, 12, 31, 21, 45, 80, 16, 13, 5}, "New Year"},
        {"back across 1 March of a leap year",
         {"--date", "2024-03-01", "--time", "04:00", "--zone", "+09:00", "--longitude", "139:41",
          "--latitude", "35:41", "--name", "Leap"},
         {2024, 2, 29, 19, 0, 139, 41, 35, 41}, "Leap"},
        {"forward across a year end, west and a decimal angle that is whole minutes",
         {"--date", "1999-12-31", "--time", "22:00", "--zone", "-05:00", "--longitude", "-74.25",
          "--latitude", "40:43", "--name", "West"},
         {2000, 1, 1, 3, 0, -74, -15, 40, 43}, "West"},
        {"44 BC, minus sign of the era",
         {"--date", "-0044-03-15", "--time", "10:00", "--zone", "+01:00", "--longitude", "12:29",
          "--latitude", "41:54", "--name", "Ides"},
         {-44, 3, 15, 9, 0, 12, 29, 41, 54}, "Ides"},
        {"zone -12:00 forward a day, south-west, a sign for the whole angle",
         {"--date", "1991-09-01", "--time", "13:00", "--zone", "-12:00", "--longitude", "-10:30",
          "--latitude", "-33:55", "--name", "South"},
         {1991, 9, 2, 1, 0, -10, -30, -33, -55}, "South"},
        {"zone +14:00 back a year",
         {"--date", "2024-01-01", "--time", "05:00", "--zone", "+14:00", "--longitude", "-157:51",
          "--latitude", "1:52", "--name", "Kiritimati"},
         {2023, 12, 31, 15, 0, -157, -51, 1, 52}, "Kiritimati"},
        {"UT, one-digit month, day and hour, no name",
         {"--date", "1990-2-1", "--time", "5:07", "--longitude", "0", "--latitude", "0"},
         {1990, 2, 1, 5, 7, 0, 0, 0, 0}, ""},
        {"6000 BC, the first minute",
         {"--date", "-6000-01-01", "--time", "00:00", "--zone", "+00:00", "--longitude", "0:1",
          "--latitude", "-0:30", "--name", "First"},
         {-6000, 1, 1, 0, 0, 0, 1, 0, -30}, "First"},
        {"AD 6000, the last minute, from the day before",
         {"--date", "6000-12-31", "--time", "04:59", "--zone", "-12:00", "--longitude", "180:00",
          "--latitude", "90:00", "--name", "Last"},
         {6000, 12, 31, 16, 59, 180, 0, 90, 0}, "Last"},
        {"a UTF-8 name",
         {"--date", "1991-09-01", "--time", "12:00", "--longitude", "80:16", "--latitude", "13:05",
          "--name", "Kum\xc3\xa1r \xe0\xae\xb0\xe0\xae\xb5\xe0\xae\xbf"},
         {1991, 9, 1, 12, 0, 80, 16, 13, 5}, "Kum\xc3\xa1r \xe0\xae\xb0\xe0\xae\xb5\xe0\xae\xbf"},
    };
    return cases;
}

// Takes the arguments by value, so the shared case they come from is left unchanged. The additions
// go at the end, after the case's own options.
std::vector<std::string> with(std::vector<std::string> arguments,
                              std::initializer_list<const char*> more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The dialogue's printer output is the reference for both formats. The page format is compared
// after page_lines has trimmed it, the printer format byte for byte, with its trailing spaces and
// row ends.
TEST(CommandLine, PageAndPrinterPageEqualTheDialoguesForTheSameUtEntries) {
    for (const SameHoroscope& c : same_horoscopes()) {
        const ProgramRun dialogue = run_velor(dialogue_script(c.typed, c.name));
        expect_quit(dialogue, c.what);
        // 4799 is 60 rows of 80 bytes less one, as the last row lacks the final byte of its end.
        // This is an ASSERT because page_lines below would throw on a short page.
        ASSERT_EQ(dialogue.printer.size(), 4799u) << c.what << ": the dialogue printed its page";

        const ProgramRun page = run_velor_with(c.arguments);
        expect_success(page, c.what);
        EXPECT_EQ(page.out, page_lines(dialogue.printer))
            << c.what << "\n--- dialogue:\n" << page_lines(dialogue.printer) << "--- command line:\n"
            << page.out;
        EXPECT_FALSE(page.printer_exists) << c.what << ": nothing printed without --print";

        // Compared without page_lines, so a difference in padding or in a carriage return shows
        // here though the page format would hide it.
        const ProgramRun printer = run_velor_with(with(c.arguments, {"--format", "printer"}));
        expect_success(printer, c.what);
        EXPECT_EQ(printer.out, dialogue.printer) << c.what << ": --format printer";
    }
}

// With --print the two outputs take different forms in one run: standard output gets the trimmed
// page, while the printer file gets the same raw bytes as the dialogue prints.
TEST(CommandLine, PrintAppendsThePrintedPageOfTheDialogue) {
    const SameHoroscope& c = same_horoscopes()[1];
    const ProgramRun dialogue = run_velor(dialogue_script(c.typed, c.name));
    const ProgramRun printed = run_velor_with(with(c.arguments, {"--print"}));
    expect_success(printed, "--print");
    EXPECT_EQ(printed.out, page_lines(dialogue.printer)) << "the page still goes to standard output";
    // Stops here when no printer file was made, so that the comparison of its contents is not
    // reported as a second failure.
    ASSERT_TRUE(printed.printer_exists);
    EXPECT_EQ(printed.printer, dialogue.printer);
}

TEST(CommandLine, APrinterFailureIsToldAndTheStatusIsOne) {
    const SameHoroscope& c = same_horoscopes()[0];
    // The empty string is standard input and the last argument places the printer file in a
    // directory that is expected not to exist. Opening it then fails, and the system's text for
    // that error ends the expected message.
    const ProgramRun run =
        run_velor_with(with(c.arguments, {"--print", "--format", "printer"}), "", "missing/velor.prn");
    // A failure while running gives status 1, where a bad argument gives 2. The page is still
    // written in full to standard output, as the size check below shows.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velor: cannot print to " + run.printer_path + ": No such file or directory\n");
    EXPECT_EQ(run.out.size(), 4799u) << "the page was written all the same";
}

TEST(CommandLine, JsonParsesAndAgreesWithThePage) {
    // GTEST_SKIP returns from the test, so without Python none of the JSON checks below run.
    if (!have_python) GTEST_SKIP() << "no Python interpreter was found to read the JSON";
    for (const SameHoroscope& c : same_horoscopes()) {
        const ProgramRun page = run_velor_with(c.arguments);
        const ProgramRun json = run_velor_with(with(c.arguments, {"--format", "json"}));
        expect_success(json, c.what);
        // The first newline must also be the last byte, so the object takes one line and ends with
        // its newline.
        ASSERT_EQ(json.out.find('\n'), json.out.size() - 1) << c.what << ": one line";
        // The Python script is given paths, so both outputs are first written to files. They are
        // removed at the end of the pass, after both the check and the summary have read them.
        const std::string page_file = temporary_file(page.out);
        const std::string json_file = temporary_file(json.out);
        const PythonRun check = python("check " + page_file + " " + json_file);
        EXPECT_EQ(check.status, 0) << c.what << ":\n" << check.output;

        const PythonRun summary = python("summary " + json_file);
        const Typed& t = c.typed;
        char ut[64];
        // The seconds are 30 because an entry in hours and minutes stands for the middle of that
        // minute, in the dialogue and here alike. The year is printed without padding, so the case
        // of -0044 looks for |-44-03-15 09:00:30|.
        std::snprintf(ut, sizeof ut, "|%d-%02d-%02d %02d:%02d:30|", t.year, t.month, t.day, t.hour,
                      t.minute);
        EXPECT_EQ(summary.status, 0) << summary.output;
        EXPECT_NE(summary.output.find(ut), std::string::npos)
            << c.what << ": UT entries " << ut << " in " << summary.output;
        // The summary starts with the name and a bar. Taking one character more than the name
        // tests that the name ends there; for an empty name the output must start with the bar
        // itself.
        EXPECT_EQ(summary.output.substr(0, c.name.size() + 1), c.name + "|") << c.what;
        std::remove(page_file.c_str());
        std::remove(json_file.c_str());
    }
}

// With --ayanamsa velor everything is as without it; with another zodiac the
// header rows stay, the body lines, the nakshatra line and both charts follow
// it, the JSON agrees with that page and names it, the dialogue started with
// it prints the same page, and a batch casts every line in it.
TEST(CommandLine, TheAyanamsaChoiceMovesTheBodiesAndTheChartsOnly) {
    // The first four cases each run the program several times, once for each form of output that
    // the zodiac can change.
    for (std::size_t i = 0; i < 4; ++i) {
        const SameHoroscope& c = same_horoscopes()[i];
        const ProgramRun plain = run_velor_with(c.arguments);
        const ProgramRun own = run_velor_with(with(c.arguments, {"--ayanamsa", "velor"}));
        expect_success(own, c.what);
        // Naming the program's own zodiac must give the same bytes as leaving the option out.
        EXPECT_EQ(own.out, plain.out) << c.what;

        const ProgramRun lahiri = run_velor_with(with(c.arguments, {"--ayanamsa", "lahiri"}));
        expect_success(lahiri, c.what);
        const std::vector<std::string> plain_rows = split_lines(plain.out);
        const std::vector<std::string> lahiri_rows = split_lines(lahiri.out);
        // The rows are indexed up to 41 below, so the count is asserted first.
        ASSERT_EQ(lahiri_rows.size(), 60u) << c.what;
        // Rows 0 to 5 are the header, which must not depend on the zodiac.
        for (std::size_t row = 0; row < 6; ++row)
            EXPECT_EQ(lahiri_rows[row], plain_rows[row]) << c.what << ": header row " << row;
        int moved = 0;
        // Counts the body rows, 30 to 39, whose text changed; each comparison adds 0 or 1. A sum
        // of 10 means that not one row kept its old text.
        for (std::size_t row = 30; row < 40; ++row) moved += lahiri_rows[row] != plain_rows[row];
        EXPECT_EQ(moved, 10) << c.what << ": Lahiri is about 1.4 degrees from the program's own";
        EXPECT_EQ(plain_rows[41], "");
        // Row 41 is blank in the program's own zodiac and names the chosen one otherwise. The 26
        // characters stop just before the value in degrees, which differs from case to case.
        EXPECT_EQ(lahiri_rows[41].substr(0, 26), "        AYANAMSA: lahiri, ") << c.what;

        // The condition covers the JSON part alone, so the dialogue below is still tested when
        // there is no Python.
        if (have_python) {
            const ProgramRun json =
                run_velor_with(with(c.arguments, {"--ayanamsa", "lahiri", "--format", "json"}));
            // The text searched for ends at the colon, so it fixes the zodiac's name and the order
            // of the two keys but leaves the number of degrees open. The script then checks the
            // object against the page.
            EXPECT_NE(json.out.find("\"ayanamsa\":\"lahiri\",\"ayanamsa_degrees\":"),
                      std::string::npos)
                << c.what;
            const std::string page_file = temporary_file(lahiri.out);
            const std::string json_file = temporary_file(json.out);
            const PythonRun check = python("check " + page_file + " " + json_file);
            EXPECT_EQ(check.status, 0) << c.what << ":\n" << check.output;
            std::remove(page_file.c_str());
            std::remove(json_file.c_str());
        }

        // With --ayanamsa as the sole option the program still runs the dialogue, reading the
        // script from standard input. Its printed page, once trimmed, must equal the page from the
        // command line.
        const ProgramRun dialogue =
            run_velor_with({"--ayanamsa", "lahiri"}, dialogue_script(c.typed, c.name));
        EXPECT_EQ(dialogue.status, 0) << c.what;
        EXPECT_EQ(page_lines(dialogue.printer), lahiri.out) << c.what << ": the dialogue in Lahiri";
    }

    // The batch line below spells out this case's arguments field by field, so the two have to be
    // changed together.
    const SameHoroscope& first = same_horoscopes()[0];
    const ProgramRun single =
        run_velor_with(with(first.arguments, {"--ayanamsa", "raman", "--format", "json"}));
    const ProgramRun batch = run_velor_with({"--ayanamsa", "raman", "--batch", "-"},
                                            "1991-09-01,17:30,+05:30,80:16,13:05,Ravi\n");
    expect_success(batch, "a batch in Raman's zodiac");
    // substr(1) drops the opening brace of the single object, and the text put before it supplies
    // a new one with the line number as first key. The newline at the end comes from the single
    // output.
    EXPECT_EQ(batch.out, "{\"line\":1," + single.out.substr(1)) << "the batch's line first";

    const ProgramRun dasa =
        run_velor_with(with(first.arguments, {"--ayanamsa", "lahiri", "--format", "dasa"}));
    expect_success(dasa, "the dasa in Lahiri's zodiac");
    // The 35 characters end after the comma and space, before the value in degrees.
    EXPECT_EQ(dasa.out.substr(0, 35), "Vimshottari dasa: ayanamsa lahiri, ");
    const ProgramRun svg =
        run_velor_with(with(first.arguments, {"--ayanamsa", "lahiri", "--format", "svg"}));
    expect_success(svg, "the SVG charts in Lahiri's zodiac");
    // The two bytes after 23 are the degree sign in UTF-8. Ending there leaves the minutes
    // untested.
    EXPECT_NE(svg.out.find("Ayanamsa:</tspan> lahiri, 23\xc2\xb0"), std::string::npos);
}

// Line `number` (from 1) of a generated batch: dates over the whole range,
// every kind of zone and angle, names with commas.
std::string batch_line(int i) {
    // The empty entry leaves the zone field blank, which the comparison with single runs treats as
    // no --zone option.
    static const char* const zones[] = {"+05:30", "-05:00", "", "+14:00", "-12:00", "+00:00", "+09:45"};
    // Valid for i from 0 to 999, which gives the years -5999 to 5989; i = 1000 would give 6001,
    // beyond the accepted 6000. The steps of 12 pass from -11 at i = 499 to 1 at i = 500.
    const int year = -5999 + i * 12;
    // The remainder is taken before the sign, so whole degrees stay within 179 either way and the
    // minutes added later cannot pass 180. Latitude likewise stays within 89 and its one decimal.
    // For i = 1 they are -37 and 13.
    const int longitude = (i * 37) % 180 * (i % 2 == 0 ? 1 : -1);
    const int latitude = (i * 13) % 90 * (i % 3 == 0 ? -1 : 1);
    char text[128];
    // The minus is written apart because %04d counts it in the width: -11 would come out as -011
    // instead of -0011. Days stop at 28, so they fit any month. For i = 1 the line is
    // -5987-02-02,01:07,-05:00,-37:01,13.1,n1, of 1.
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d,%02d:%02d,%s,%d:%02d,%d.%d,n%d, of %d",
                  year < 0 ? "-" : "", year < 0 ? -year : year, 1 + i % 12, 1 + i % 28, i % 24,
                  (i * 7) % 60, zones[i % 7], longitude, i % 60, latitude, i % 10, i, i % 5);
    return text;
}

// The input is built together with what it should produce: the good lines, the numbers of good and
// bad lines, and the error messages in input order. The batch is then run from a file, from
// standard input and with several thread counts, and its objects are compared with single runs.
TEST(CommandLine, ABatchOfAThousandLinesGivesAThousandObjectsAndNamesItsBadLines) {
    std::string input = "# date,time,zone,longitude,latitude,name\n";
    std::vector<std::string> good;
    int number = 1;
    std::vector<std::string> expected_errors;
    std::vector<int> good_lines, bad_lines;  // line numbers in the input
    for (int i = 0; i < 1000; ++i) {
        if (i % 250 == 125) {
            input += "\n";
            ++number;
            input += "1991-13-01,12:00,,0,0,bad month\n";
            ++number;
            expected_errors.push_back("velor: line " + std::to_string(number) +
                                      ": date '1991-13-01': the month must be 01 to 12");
            bad_lines.push_back(number);
        }
        good.push_back(batch_line(i));
        input += good.back() + "\n";
        ++number;
        good_lines.push_back(number);
    }
    // 1500 digits exceed the limit of 1024 bytes. As the last line, number 1010, it also shows
    // that an over-long line gets its message and its error object at the end of the input.
    input += std::string(1500, '9') + "\n";
    ++number;
    expected_errors.push_back("velor: line " + std::to_string(number) +
                              ": longer than 1024 bytes; the line is skipped");

    const std::string input_file = temporary_file(input);
    const ProgramRun from_file = run_velor_with({"--batch", input_file});
    EXPECT_EQ(from_file.status, 1) << "bad lines make the status 1";
    std::string errors;
    for (const std::string& e : expected_errors) errors += e + "\n";
    EXPECT_EQ(from_file.err, errors);
    // One output line for each line that is neither blank nor a comment, in
    // input order, each naming its line: the horoscopes, and an error object
    // for each bad line.
    const std::vector<std::string> outputs = split_lines(from_file.out);
    // 1000 horoscopes, four bad dates and one over-long line make 1005; the comment line and the
    // four blank lines give no output.
    ASSERT_EQ(outputs.size(), 1005u);
    std::vector<std::string> objects;
    for (const std::string& o : outputs) {
        // Error objects are passed over here and checked below. The test on the size keeps
        // good_lines from being read past its end if there are more horoscopes than expected.
        if (o.find("\"error\":") == std::string::npos && objects.size() < good_lines.size()) {
            const std::string line = "{\"line\":" + std::to_string(good_lines[objects.size()]) + ",";
            EXPECT_EQ(o.substr(0, line.size()), line);
            // Takes the line number out and puts the brace back, which leaves the object as a
            // single run would write it. The position in `objects` is then the i given to
            // batch_line.
            objects.push_back("{" + o.substr(line.size()));
        }
    }
    ASSERT_EQ(objects.size(), 1000u);
    // The first bad line is 128. Taking off the comment line, the blank line and one for counting
    // from 0 gives index 125, right after the first 125 horoscopes.
    EXPECT_EQ(outputs[static_cast<std::size_t>(bad_lines[0] - 3)],
              "{\"line\":" + std::to_string(bad_lines[0]) +
                  ",\"error\":\"date '1991-13-01': the month must be 01 to 12\"}");
    EXPECT_EQ(outputs.back(), "{\"line\":" + std::to_string(number) +
                                  ",\"error\":\"longer than 1024 bytes; the line is skipped\"}");

    const ProgramRun from_input = run_velor_with({"--batch", "-"}, input);
    EXPECT_EQ(from_input.status, 1);
    EXPECT_EQ(from_input.out, from_file.out) << "standard input and a file alike";
    // Without --jobs the lines are worked on by one thread per processor; one
    // thread, or many more than lines per block, write the same.
    for (const char* jobs : {"1", "3", "200"}) {
        const ProgramRun run = run_velor_with({"--batch", "-", "--jobs", jobs}, input);
        EXPECT_EQ(run.status, 1) << "--jobs " << jobs;
        EXPECT_EQ(run.err, errors) << "--jobs " << jobs;
        // Comparing inside EXPECT_TRUE keeps a failure to its short message; EXPECT_EQ would print
        // both outputs of a thousand objects.
        EXPECT_TRUE(run.out == from_file.out) << "--jobs " << jobs << ": the JSON lines differ";
    }

    // Each object is what the single-horoscope JSON of its line is.
    for (const int i : {0, 1, 2, 499, 500, 998, 999}) {
        std::vector<std::string> fields;
        std::string rest = good[static_cast<std::size_t>(i)];
        // Takes the text before each of the first five commas. What is left is the name, which
        // holds a comma of its own and so must not be split further.
        for (int f = 0; f < 5; ++f) {
            fields.push_back(rest.substr(0, rest.find(',')));
            rest.erase(0, rest.find(',') + 1);
        }
        std::vector<std::string> arguments = {"--date", fields[0], "--time", fields[1],
                                              "--longitude", fields[3], "--latitude", fields[4],
                                              "--name", rest, "--format", "json"};
        // A blank zone field has to mean the same as no zone at all, so the option is left out
        // instead of being given an empty value.
        if (!fields[2].empty()) arguments.insert(arguments.end(), {"--zone", fields[2]});
        const ProgramRun single = run_velor_with(arguments);
        expect_success(single, good[static_cast<std::size_t>(i)]);
        // split_lines took the newline off the batch's objects, so it is put back to match the
        // whole output of the single run.
        EXPECT_EQ(objects[static_cast<std::size_t>(i)] + "\n", single.out)
            << "line of object " << i << ": " << good[static_cast<std::size_t>(i)];
    }

    if (have_python) {
        const std::string output_file = temporary_file(from_file.out);
        const PythonRun summary = python("summary " + output_file);
        EXPECT_EQ(summary.status, 0) << summary.output.substr(0, 2000);
        const std::vector<std::string> read = split_lines(summary.output);
        // The file read here holds 1005 objects, and the summary is expected to give one line for
        // each horoscope and none for the error objects.
        ASSERT_EQ(read.size(), 1000u) << "every line a JSON object";
        for (std::size_t i = 0; i < read.size(); ++i) {
            // Names carry their index, so a line out of place is found at once: object 7 must
            // start with n7, of 2 and the bar.
            const std::string name = "n" + std::to_string(i) + ", of " + std::to_string(i % 5) + "|";
            ASSERT_EQ(read[i].substr(0, name.size()), name) << "object " << i << " in input order";
        }
        std::remove(output_file.c_str());
    }
    std::remove(input_file.c_str());
}

// The counterpart of the large batch: with no bad line the status is 0 instead of 1. The second
// line has a blank zone, which is not an error.
TEST(CommandLine, AnAllGoodBatchEndsWithStatusZero) {
    const ProgramRun run = run_velor_with({"--batch", "-"}, batch_line(1) + "\n" + batch_line(2) + "\n");
    expect_success(run, "two good lines");
    EXPECT_EQ(split_lines(run.out).size(), 2u);
}

// Many cases give one bad option and leave out required ones, so the expected message also fixes
// which error comes first: a bad date is told before the absent time. The limits are tried just
// outside: a name of 59 bytes, a zone of +14:30, and a UT instant one minute before the year -6000
// or after 6000.
TEST(CommandLine, EveryBadArgumentExitsTwoWithOneLineAndNothingOnStandardOutput) {
    // A valid place, for the cases whose error is found once the place is known to be given, such
    // as a local time shown twice or a required date left out.
    const std::vector<std::string> place = {"--longitude", "80:16", "--latitude", "13:05"};
    struct Case {
        std::vector<std::string> arguments;
        // The whole of standard error without its newline, which the loop adds. Comparing it in
        // full means that a second message fails the test as well.
        std::string error;
    } cases[] = {
        {{"--colour"}, "velor: unknown option '--colour'; see velor --help"},
        {{"-x"}, "velor: unknown option '-x'; see velor --help"},
        {{"--l", "13:05"}, "velor: ambiguous option '--l': --longitude, --latitude"},
        {{"--date"}, "velor: --date needs a value: YYYY-MM-DD"},
        {{"--date", "91-09-01"},
         "velor: --date '91-09-01': expected YYYY-MM-DD, e.g. 1991-09-01 or 1991-9-1, or "
         "-YYYY-MM-DD before the era, e.g. -0044-03-15"},
        {{"--date", "-6001-01-01"}, "velor: --date '-6001-01-01': the year must be -6000 to 6000"},
        {{"--date", "1991-00-01"}, "velor: --date '1991-00-01': the month must be 01 to 12"},
        {{"--date", "1991-01-33"}, "velor: --date '1991-01-33': the day must be 01 to 31"},
        {{"--date", "2024-02-30"}, "velor: --date '2024-02-30': February has 29 days that year"},
        {{"--date", "2023-02-29"}, "velor: --date '2023-02-29': February has 28 days that year"},
        {{"--time", "7h30"}, "velor: --time '7h30': expected HH:MM or HH:MM:SS, e.g. 05:45, 5:45 or 05:45:10"},
        {{"--time", "12:60"}, "velor: --time '12:60': the minute must be 00 to 59"},
        {{"--zone", "+14:30"}, "velor: --zone '+14:30': the offset must be -12:00 to +14:00"},
        {{"--zone", "Asia/Kolkatta"},
         "velor: --zone 'Asia/Kolkatta': unknown zone name; the closest are Asia/Kolkata, "
         "Asia/Calcutta, Asia/Jakarta; or an offset such as +05:30, or LMT"},
        {{"--fold", "both"}, "velor: --fold 'both': expected earlier or later"},
        {{"--longitude", "80:16N"},
         "velor: --longitude '80:16N': expected D:M, D:M:S or decimal degrees, east positive, e.g. "
         "80:16, 80:16:30E, -64:30, 64.5W or 80E16"},
        {{"--latitude", "north"},
         "velor: --latitude 'north': expected D:M, D:M:S or decimal degrees, north positive, e.g. "
         "13:05, -33:52, 13.08N or 13N05"},
        {with(place, {"--date", "1983-09-25", "--time", "02:30", "--zone", "Europe/Paris"}),
         "velor: --date 1983-09-25 --time 02:30 --zone Europe/Paris: Europe/Paris shows this local "
         "time twice, at +02:00 (CEST) and at +01:00 (CET); --fold earlier or --fold later "
         "chooses"},
        {with(place, {"--date", "2024-03-10", "--time", "02:30", "--zone", "America/New_York"}),
         "velor: --date 2024-03-10 --time 02:30 --zone America/New_York: America/New_York skips "
         "this local time: its clock went from -05:00 (EST) to -04:00 (EDT); --fold earlier or "
         "--fold later chooses"},
        {{"--longitude", "-180.01"},
         "velor: --longitude '-180.01': the longitude must be -180 to 180 degrees"},
        {{"--latitude", "13:60"}, "velor: --latitude '13:60': the minutes must be 0 to 59"},
        {{"--latitude", "90.5"}, "velor: --latitude '90.5': the latitude must be -90 to 90 degrees"},
        {{"--name", std::string(59, 'x')},
         "velor: --name '" + std::string(59, 'x') + "': the name must be at most 58 bytes"},
        {{"--name", "\xc3("}, "velor: --name '\\xc3(': the name must be valid UTF-8"},
        {{"--name", "two\nlines"}, "velor: --name 'two\\x0alines': the name must hold no control characters"},
        {{"--format", "text"}, "velor: --format 'text': expected page, printer, json, dasa, svg or table"},
        {with(place, {"--date", "1991-09-01", "--time", "12:00", "--dasa-year", "365"}),
         "velor: --dasa-year '365': expected 365.25, 365.2422, 365.256363 or 360"},
        {with(place, {"--date", "1991-09-01", "--time", "12:00", "--dasa-at", "2000-01-01"}),
         "velor: --dasa-at needs --dasa or --format dasa"},
        {{"--print", "--print"}, "velor: --print given twice"},
        {{"--help=me"}, "velor: --help takes no value"},
        {{"--zone", "+01:00", "--zone", "+02:00"}, "velor: --zone given twice"},
        {{"--batch", "-", "--date", "1991-09-01"},
         "velor: --batch cannot be combined with --date: a batch takes every horoscope from its lines"},
        {{"--print", "--batch", "-"},
         "velor: --batch cannot be combined with --print: a batch takes every horoscope from its lines"},
        {{"--batch", "/nonexistent/batch.csv"},
         "velor: --batch '/nonexistent/batch.csv': cannot open it: No such file or directory"},
        {{"--batch", "/tmp"}, "velor: --batch '/tmp': cannot open it: Is a directory"},
        {{"1991-09-01"},
         "velor: unexpected argument '1991-09-01'; the values are given with their options, see "
         "velor --help"},
        {{"--help", "me"},
         "velor: unexpected argument 'me'; the values are given with their options, see velor --help"},
        {{"--version", "--name", "x", "1.01"},
         "velor: unexpected argument '1.01'; the values are given with their options, see velor "
         "--help"},
        {{"--longitude", std::string(309, '1')},
         "velor: --longitude '" + std::string(309, '1') + "': the longitude must be -180 to 180 degrees"},
        {{"--name", "Ravi\xc2\x9b" "31m"},
         "velor: --name 'Ravi\\xc2\\x9b31m': the name must hold no control characters"},
        {with(place, {"--time", "12:00"}), "velor: --date YYYY-MM-DD is required; see velor --help"},
        {with(place, {"--date", "1991-09-01"}), "velor: --time HH:MM is required; see velor --help"},
        {{"--date", "1991-09-01", "--time", "12:00", "--longitude", "0"},
         "velor: --latitude D:M or decimal degrees is required; see velor --help"},
        {with(place, {"--date", "-6000-01-01", "--time", "00:00", "--zone", "+00:01"}),
         "velor: --date -6000-01-01 --time 00:00 --zone +00:01: the UT instant falls outside the "
         "years -6000 to 6000"},
        {with(place, {"--date", "6000-12-31", "--time", "23:59", "--zone", "-00:01"}),
         "velor: --date 6000-12-31 --time 23:59 --zone -00:01: the UT instant falls outside the "
         "years -6000 to 6000"},
    };
    for (const Case& c : cases) {
        // The command as typed, shown with each failure. Arguments are joined by spaces without
        // quotes, so it is for reading and not for pasting into a shell.
        std::string shown = "velor";
        for (const std::string& a : c.arguments) shown += " " + a;
        const ProgramRun run = run_velor_with(c.arguments);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.err, c.error + "\n") << shown;
        // Nothing may be written before the arguments have been accepted. This holds for --help
        // and --version too: with a stray argument they print the error and not their text.
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_FALSE(run.printer_exists) << shown;
    }
}

// The horoscope's almanac Tamil date is the almanacs' (Lahiri) in the
// program's own zodiac, and the chosen zodiac's otherwise; Delta T is 0 in
// the program's own zodiac and Espenak and Meeus's value in the others.
// 2024-04-14 at Chennai is Chitthirai 1 in the almanacs (the sankranti of
// 13 April falls after sunset).
TEST(CommandLine, TheJsonAlmanacDateAndDeltaT) {
    const std::vector<std::string> chennai = {"--date", "2024-04-14", "--time", "12:00", "--zone",
                                              "+05:30", "--longitude", "80.27", "--latitude",
                                              "13.08", "--format", "json"};
    // Ends at the last key, so each check can add the zodiac it expects as the value.
    const std::string chitthirai_1 =
        "\"tamil_almanac\":{\"year\":5125,\"year_name\":\"Krodhi\",\"month\":1,"
        "\"month_name\":\"Chitthirai\",\"day\":1,\"ayanamsa\":";
    const ProgramRun own = run_velor_with(chennai);
    expect_success(own, "the program's own zodiac");
    EXPECT_NE(own.out.find(chitthirai_1 + "\"lahiri\"}"), std::string::npos) << own.out;
    // The key that follows is part of the text, so the number must be exactly 0 and not the start
    // of a longer one such as 0.5.
    EXPECT_NE(own.out.find(",\"delta_t_seconds\":0,\"bodies\":"), std::string::npos) << own.out;
    const ProgramRun raman = run_velor_with(with(chennai, {"--ayanamsa", "raman"}));
    expect_success(raman, "Raman's zodiac");
    // Raman's Mesha begins two days before Lahiri's.
    EXPECT_NE(raman.out.find("\"month_name\":\"Chitthirai\",\"day\":3,\"ayanamsa\":\"raman\"}"),
              std::string::npos)
        << raman.out;
    // Espenak and Meeus's 2005-2050 expression at 2024.3: 74 s (observed 69).
    EXPECT_NE(raman.out.find(",\"delta_t_seconds\":74,\"bodies\":"), std::string::npos)
        << raman.out;
}

// The JSON and the SVG spell "Capricorn" and "Aayilyam"; the page keeps its
// own texts. 500 BC at Athens has the Moon's sign in Capricorn and Saturn in
// Aayilyam.
TEST(CommandLine, TheOutputsBesideThePageSpellTheNames) {
    // No --zone is given, so the time is taken as UT, as in the case of a UT entry above.
    const std::vector<std::string> athens = {"--date", "-0500-10-15", "--time", "18:45",
                                             "--longitude", "23:43", "--latitude", "37:58"};
    const ProgramRun page = run_velor_with(athens);
    EXPECT_NE(page.out.find("Capricon(Velor Makaram)"), std::string::npos) << page.out;
    EXPECT_NE(page.out.find("Aayilyam  28%"), std::string::npos) << page.out;
    const ProgramRun json = run_velor_with(with(athens, {"--format", "json"}));
    EXPECT_NE(json.out.find("\"english_sign\":\"Capricorn\""), std::string::npos) << json.out;
    // The closing quote right after the name shows that the page's padding has not been carried
    // into the JSON.
    EXPECT_NE(json.out.find("\"nakshatra\":\"Aayilyam\""), std::string::npos) << json.out;
    // This spelling is not contained in Capricorn, as the two part at the eighth letter, so the
    // search finds the page's text and not the right one.
    EXPECT_EQ(json.out.find("Capricon"), std::string::npos) << json.out;
    const ProgramRun svg = run_velor_with(with(athens, {"--format", "svg"}));
    EXPECT_NE(svg.out.find("Capricorn"), std::string::npos);
    EXPECT_EQ(svg.out.find("Capricon"), std::string::npos);
    // The space at the end is what is looked for: the name may appear in the SVG, but not with the
    // padding it has on the page.
    EXPECT_EQ(svg.out.find("Aayilyam "), std::string::npos);
}

TEST(CommandLine, HelpAndVersion) {
    const ProgramRun help = run_velor_with({"--help"});
    expect_success(help, "--help");
    EXPECT_EQ(help.out.substr(0, 13), "Usage: velor\n");
    EXPECT_NE(help.out.find("Examples:\n  velor --date "), std::string::npos);
    // The two spaces before and the one after make each option match as an entry of the list; an
    // option that merely begins with the same letters does not count.
    for (const char* option : {"--date", "--time", "--zone", "--fold", "--longitude",
                               "--latitude", "--name", "--format", "--print", "--batch"})
        EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    const ProgramRun version = run_velor_with({"--version"});
    expect_success(version, "--version");
    // Compared in full, so a change to the version, the release or the credit for the place data
    // has to be made here as well.
    EXPECT_EQ(version.out,
              "velor 1.01 (release 2.0.0)\nPlace data from GeoNames (geonames.org), CC BY 4.0\n");
}

}  // namespace
}  // namespace velor::e2e
