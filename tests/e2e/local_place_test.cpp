// The dialogue in local time by place (velor --local) through the program:
// the place asked by name, a numbered list for an ambiguous or unknown
// name, the date and time on the place's clock, the place's coordinates as
// the fields' defaults, and the confirmation's local time; the page printed
// is that of the same entries on the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

// The five date and time fields with their defaults erased, as typed.
std::string date_fields(int year, int month, int day, int hour, int minute) {
    auto field = [](int erase, int value) {
        return std::string(static_cast<std::size_t>(erase), '\b') + std::to_string(value) + "\n";
    };
    return field(4, year) + field(1, month) + field(1, day) + field(2, hour) + field(1, minute);
}

// The place's defaults taken for the longitude and latitude, the name, the
// confirmation, P to print at the first view, Q at the second.
const std::string defaults_to_the_end = "\n\n\n\nRavi\n\np\nq\n";

// The printer stream of the same entries on the command line.
std::string printer_of(std::vector<std::string> entries) {
    entries.insert(entries.end(), {"--name", "Ravi", "--format", "printer"});
    const ProgramRun run = run_velor_with(entries);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

TEST(LocalPlace, ThePlacesClockAndCoordinatesGiveThePageOfTheSameEntries) {
    // GeoNames: Chennai 13.08784 N 80.27847 E (80:17, 13:05 in whole minutes
    // of arc), Asia/Kolkata; Springfield, Illinois 39.80172 N 89.64371 W
    // (39:48, and -89 degrees -39 minutes in the fields, -89:39 on the command
// line), America/Chicago, CDT in July; Kolkata's war time of 1943, +06:30,
// has no abbreviation.
    struct Case {
        std::string what, typed;
        std::vector<std::string> entries;
        std::string local_lines;
    } cases[] = {
        {"one place", "Chennai\n" + date_fields(1991, 9, 1, 17, 30),
         {"--date", "1991-09-01", "--time", "17:30", "--zone", "Asia/Kolkata", "--longitude",
          "80:17", "--latitude", "13:05"},
         "        Local time: 1991-09-01 17:30, Asia/Kolkata +05:30 (IST)\n"
         "        Place: Chennai, Tamil Nadu, IN\n"},
        {"an ambiguous name, the third chosen", "springfield\n\b3\n" + date_fields(2024, 7, 4, 21, 15),
         {"--date", "2024-07-04", "--time", "21:15", "--zone", "America/Chicago", "--longitude",
          "-89:39", "--latitude", "39:48"},
         "        Local time: 2024-07-04 21:15, America/Chicago -05:00 (CDT)\n"
         "        Place: Springfield, Illinois, US\n"},
        {"an unknown name, the closest taken", "Chenaii\n\n" + date_fields(1943, 6, 15, 10, 0),
         {"--date", "1943-06-15", "--time", "10:00", "--zone", "Asia/Kolkata", "--longitude",
          "80:17", "--latitude", "13:05"},
         "        Local time: 1943-06-15 10:00, Asia/Kolkata +06:30\n"
         "        Place: Chennai, Tamil Nadu, IN\n"},
        {"0 asks the name again", "Springfield\n\b0\n" + std::string(11, '\b') + "Madras\n" +
                                      date_fields(1991, 9, 1, 17, 30),
         {"--date", "1991-09-01", "--time", "17:30", "--zone", "Asia/Kolkata", "--longitude",
          "80:17", "--latitude", "13:05"},
         "        Local time: 1991-09-01 17:30, Asia/Kolkata +05:30 (IST)\n"
         "        Place: Chennai, Tamil Nadu, IN\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_velor_with({"--local"}, "\n" + c.typed + defaults_to_the_end);
        EXPECT_EQ(run.status, 0) << c.what << "\n" << run.err;
        EXPECT_EQ(run.err, "") << c.what;
        EXPECT_EQ(run.printer, printer_of(c.entries)) << c.what;
        EXPECT_NE(run.out.find(" deg.          \r\n\n" + c.local_lines),
                  std::string::npos)
            << c.what << "\n" << run.out;
    }
}

TEST(LocalPlace, TheDialogueTellsThePlaceTakenAndListsTheCandidates) {
    const ProgramRun run = run_velor_with(
        {"--local"}, "\nMadras\n" + date_fields(1991, 9, 1, 17, 30) + defaults_to_the_end);
    EXPECT_EQ(run.status, 0);
    for (const char* expected :
         {"\tThe time is the local clock time of Chennai (Asia/Kolkata).\n",
          "Enter the place of birth and <CR>:Madras\n\tTaken: Chennai, Tamil Nadu, IN; 13.08784, "
          "80.27847; Asia/Kolkata.\n\tThe name was taken as Chennai, Tamil Nadu, IN (population "
          "4681087, GeoNames 1264527), the most populous of 2 places of that name; the others: "
          "Madras, Oregon, US (6662).\n",
          // The place's coordinates are the fields' defaults, shown typed.
          "Enter longitude degree(-180 to +180) and <CR>:80\nEnter minutes(-59 to 59) and <CR>:17\n"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\nin\n" << run.out;
    }
    EXPECT_EQ(run.out.find("Universal Time (Almost same as GMT)"), std::string::npos);

    const ProgramRun ambiguous = run_velor_with({"--local"}, "\nSpringfield\n");
    EXPECT_NE(ambiguous.out.find(
                  "\t21 places have that name, none with 20 times the population of the next:\n"
                  " 1. Springfield, Missouri, US; 37.21533, -93.29824; America/Chicago; population "
                  "166810\n"),
              std::string::npos)
        << ambiguous.out;
    EXPECT_NE(ambiguous.out.find(" 8. Springfield, Tennessee, US;"), std::string::npos);
    EXPECT_NE(ambiguous.out.find("Enter the number of the place (0 to enter the name again) and "
                                 "<CR>:"),
              std::string::npos);

    // A name with no place near it is asked again, the text offered to edit.
    const ProgramRun unknown = run_velor_with({"--local"}, "\nQxzvwqxzvw\n");
    EXPECT_NE(unknown.out.find("\tNo place of that name in the atlas, nor one close to it; enter "
                               "it again.\nEnter the place of birth and <CR>:Qxzvwqxzvw"),
              std::string::npos)
        << unknown.out;
}

TEST(LocalPlace, TheEndOfInputAtThePlaceOrTheChoiceEndsWithTheNotice) {
    const std::string banner = "VELOR 1.01 Hindu horoscope casting program - free for personal use only";
    for (const char* typed : {"\n", "\nChenn", "\nSpringfield\n", "\nSpringfield\n\b0\n"}) {
        const ProgramRun run = run_velor_with({"--local"}, typed);
        EXPECT_EQ(run.status, 0) << typed;
        EXPECT_EQ(run.err, "") << typed;
        EXPECT_FALSE(run.printer_exists) << typed;
        ASSERT_GE(run.out.size(), banner.size());
        EXPECT_EQ(run.out.substr(run.out.size() - banner.size()), banner) << typed;
        EXPECT_NE(run.out.find("Enter the place of birth and <CR>:"), std::string::npos);
    }
}

TEST(LocalPlace, LocalStartsTheDialogueAndTakesOnlyTheFoldAndTheZodiac) {
    // The fold reads a doubled time (02:30 twice in Paris that night).
    const ProgramRun folded = run_velor_with(
        {"--local", "--fold", "later"},
        "\nParis\n" + date_fields(1983, 9, 25, 2, 30) + defaults_to_the_end);
    EXPECT_EQ(folded.status, 0) << folded.err;
    EXPECT_NE(folded.printer.find("1983 September 25,  1h30 UT(GMT)"), std::string::npos)
        << folded.printer;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--local", "--zone", "+05:30"},
          std::vector<std::string>{"--local", "--date", "1991-09-01"},
          std::vector<std::string>{"--local", "--place", "Chennai"}}) {
        const ProgramRun run = run_velor_with(arguments, "\n");
        EXPECT_EQ(run.status, 2) << arguments[1];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velor: --local cannot be combined with " + arguments[1] +
                               ": it starts the dialogue, which asks the place, the date and the "
                               "time; it takes --fold and --ayanamsa\n");
    }
}

}  // namespace
}  // namespace velor::e2e
