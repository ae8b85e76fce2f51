// The options as getopt_long reads them: what a full command line fills in,
// and the one-line message of every kind of bad argument.
#include "commands/options.h"
#include "commands/version.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "report/notice.h"

namespace velor {
namespace {

// The parse keeps pointers into the arguments (the batch path), so they are
// held until the next parse.
CommandLineParse parse(std::initializer_list<const char*> arguments) {
    // The strings are static so that pointers kept in the result stay good after the return. A
    // second call replaces them, so whatever a test reads through such a pointer has to be read
    // before it parses again.
    static std::vector<std::string> held;
    held.assign({"velor"});
    for (const char* a : arguments) held.emplace_back(a);
    std::vector<char*> argv;
    // Pointers are taken in a second loop, after the last string is in place: a growing vector
    // moves its strings, and a short string keeps its characters inside itself.
    for (std::string& a : held) argv.push_back(a.data());
    // The argument list of a C program ends in a null pointer, and the count passed below leaves
    // it out, just as argc does.
    argv.push_back(nullptr);
    return parse_command_line(static_cast<int>(held.size()), argv.data());
}

TEST(CommandLineOptions, AFullCommandLineFillsTheRequest) {
    const CommandLineParse p =
        parse({"--date", "2000-01-01", "--time", "03:15", "--zone", "+05:30", "--longitude",
               "80:16", "--latitude", "-13.5", "--name", "Ravi, Kumar", "--format", "json", "--print"});
    ASSERT_EQ(p.error, "");
    const CommandLine& c = p.command;
    EXPECT_EQ(c.action, CommandAction::cast);
    EXPECT_EQ(c.format, OutputFormat::json);
    EXPECT_TRUE(c.print);
    const HoroscopeRequest& r = c.request;
    EXPECT_EQ(r.local.year, 2000);
    EXPECT_EQ(r.local.month, 1);
    EXPECT_EQ(r.local.day, 1);
    EXPECT_EQ(r.local.hour, 3);
    EXPECT_EQ(r.local.minute, 15);
    // The time was given without seconds, and the request then holds 30. An explicit 05:45:10 is
    // also an accepted form.
    EXPECT_EQ(r.local.second, 30);
    EXPECT_EQ(r.zone_minutes, 330);
    EXPECT_EQ(r.ut.year, 1999) << "the UT entries are set";
    EXPECT_EQ(r.ut.month, 12);
    EXPECT_EQ(r.ut.day, 31);
    EXPECT_EQ(r.ut.hour, 21);
    // 03:15 at +05:30 is 21:45 UT on the last day of the year before, so each UT entry from the
    // year to the minutes differs from its local one.
    EXPECT_EQ(r.ut.minute, 45);
    // An exact comparison, which is why the expected value is computed as total minutes over 60
    // and not as 80 plus a fraction.
    EXPECT_EQ(r.longitude_degrees, (80 * 60 + 16) / 60.0);
    EXPECT_EQ(r.latitude_degrees, -13.5);
    EXPECT_STREQ(r.name.data(), "Ravi, Kumar");
}

TEST(CommandLineOptions, DefaultsEqualsFormsAndAbbreviations) {
    // Mixes the two ways to give a value, after = and as the next argument, with names cut short.
    // --lat and --lon are long enough to be unique; --l is not, and is refused as ambiguous in the
    // table of bad arguments.
    const CommandLineParse p = parse({"--time=12:00", "--lat=0", "--date=1991-09-01", "--lon", "0"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.command.format, OutputFormat::page);
    EXPECT_FALSE(p.command.print);
    EXPECT_EQ(p.command.request.zone_minutes, 0) << "UT by default";
    EXPECT_STREQ(p.command.request.name.data(), "") << "no name by default";
    EXPECT_EQ(p.command.request.ut.hour, 12);

    // A value that looks like an option is still the value.
    const CommandLineParse negative =
        parse({"--date", "-0044-03-15", "--time", "12:00", "--longitude", "-10:30", "--latitude",
               "-0:30", "--zone", "-05:00"});
    ASSERT_EQ(negative.error, "");
    // The date begins with a dash, as an option does, but it follows an option that takes a value
    // and is read as that value.
    EXPECT_EQ(negative.command.request.local.year, -44);
    EXPECT_EQ(negative.command.request.longitude_degrees, -10.5);
    // The sign belongs to the whole angle. In -0:30 the degrees are zero, and a sign carried by
    // the degrees alone as an integer would be lost, giving 0.5.
    EXPECT_EQ(negative.command.request.latitude_degrees, -0.5);
    // 12:00 at -05:00 is 17:00 UT.
    EXPECT_EQ(negative.command.request.ut.hour, 17);
}

TEST(CommandLineOptions, DasaOptions) {
    // The same four entries are given in each cast of this test because a single horoscope is
    // refused without a date, time, longitude and latitude.
    const CommandLineParse none = parse({"--date", "1991-09-01", "--time", "12:00", "--longitude", "0",
                                         "--latitude", "0"});
    ASSERT_EQ(none.error, "");
    EXPECT_FALSE(none.command.dasa.wanted);

    const CommandLineParse defaults = parse({"--date", "1991-09-01", "--time", "12:00",
                                             "--longitude", "0", "--latitude", "0", "--dasa"});
    ASSERT_EQ(defaults.error, "");
    EXPECT_TRUE(defaults.command.dasa.wanted);
    // --dasa adds to the run without changing its format, whereas --format dasa does both, as the
    // next parse shows.
    EXPECT_EQ(defaults.command.format, OutputFormat::page);
    EXPECT_EQ(defaults.command.dasa.depth, 2);
    EXPECT_EQ(defaults.command.dasa.year_days, 365.25);
    EXPECT_FALSE(defaults.command.dasa.at_given);

    const CommandLineParse all =
        parse({"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
               "--format", "dasa", "--dasa-depth", "3", "--dasa-year", "365.256363", "--dasa-at",
               "6100-3-1"});
    ASSERT_EQ(all.error, "");
    const DasaRequest& d = all.command.dasa;
    EXPECT_TRUE(d.wanted) << "--format dasa asks for it";
    EXPECT_EQ(all.command.format, OutputFormat::dasa);
    EXPECT_EQ(d.depth, 3);
    EXPECT_EQ(d.year_days, 365.256363);
    EXPECT_TRUE(d.at_given);
    // --date ends at the year 6000 and refuses 7000, but --dasa-at takes 6100, since periods run
    // on after a birth late in that range.
    EXPECT_EQ(d.at.year, 6100) << "past the years of a birth";
    EXPECT_EQ(d.at.month, 3);
    EXPECT_EQ(d.at.day, 1) << "month and day in one digit, as --date takes them";

    // These four spellings are the accepted values. The option is matched as text, not as a
    // number: 360.0 is refused in the table of bad arguments although it equals 360.
    for (const char* year : {"365.25", "365.2422", "365.256363", "360"}) {
        const CommandLineParse y = parse({"--date", "1991-09-01", "--time", "12:00", "--longitude",
                                          "0", "--latitude", "0", "--dasa", "--dasa-year", year});
        ASSERT_EQ(y.error, "") << year;
        // std::stod reads the same digits, so the two doubles can be compared exactly.
        EXPECT_EQ(y.command.dasa.year_days, std::stod(year));
    }
    const CommandLineParse bc = parse({"--date", "1991-09-01", "--time", "12:00", "--longitude", "0",
                                       "--latitude", "0", "--dasa", "--dasa-at", "-9999-01-01"});
    ASSERT_EQ(bc.error, "");
    // The other end of the wider range: --date goes back no further than -6000.
    EXPECT_EQ(bc.command.dasa.at.year, -9999);
}

TEST(CommandLineOptions, BatchHelpAndVersion) {
    const CommandLineParse batch = parse({"--batch", "-"});
    ASSERT_EQ(batch.error, "");
    EXPECT_EQ(batch.command.action, CommandAction::batch);
    EXPECT_EQ(batch.command.batch_path, "-");
    // 0 can't be typed, as --jobs 0 is refused, so it is free to mean that no number was given.
    EXPECT_EQ(batch.command.jobs, 0) << "no --jobs: one per available processor";
    // 1 and 1024 are the two ends of the range; 0 and 1025 are refused in the table of bad
    // arguments. The first entry is written out as std::pair so that the type of the list can be
    // deduced.
    for (const auto& [text, jobs] : {std::pair{"1", 1}, {"8", 8}, {"1024", 1024}}) {
        const CommandLineParse p = parse({"--jobs", text, "--batch", "-"});
        ASSERT_EQ(p.error, "") << text;
        EXPECT_EQ(p.command.jobs, jobs) << text;
    }
    EXPECT_EQ(parse({"--help"}).command.action, CommandAction::help);
    EXPECT_EQ(parse({"--version"}).command.action, CommandAction::version);
    EXPECT_EQ(parse({"-h"}).command.action, CommandAction::help);
    // A stray argument is an error even after -h, so help doesn't hide everything that follows it.
    // An unknown option after --help, in contrast, goes unreported, as the next check shows.
    EXPECT_EQ(parse({"-h", "stray"}).error,
              "velor: unexpected argument 'stray'; the values are given with their options, see velor --help");
    EXPECT_EQ(parse({"--date", "1991-09-01", "--help", "--bogus"}).command.action,
              CommandAction::help)
        << "taken as soon as met";
    // The same two options as above the other way round: the unknown one is met first, and its
    // message wins over the help.
    EXPECT_EQ(parse({"--bogus", "--help"}).error, "velor: unknown option '--bogus'; see velor --help")
        << "a problem before it comes first";
}

TEST(CommandLineOptions, TheAyanamsaGoesWithEveryKindOfRun) {
    const CommandLineParse cast =
        parse({"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
               "--ayanamsa", "lahiri", "--sunrise", "visible"});
    ASSERT_EQ(cast.error, "");
    EXPECT_EQ(cast.command.action, CommandAction::cast);
    EXPECT_EQ(cast.command.request.ayanamsa.model, AyanamsaModel::lahiri);
    // The value of --sunrise is kept in the request's member sunset.
    EXPECT_EQ(cast.command.request.sunset, SunriseDefinition::visible);

    // --p could begin either --print or --panchangam. It is not treated as ambiguous in the way
    // --l is, so a new option in p must not take this short form away.
    const CommandLineParse plain =
        parse({"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0", "--p"});
    EXPECT_EQ(plain.command.request.ayanamsa.model, AyanamsaModel::velor) << "the page's own";
    EXPECT_TRUE(plain.command.print) << "--p is still --print beside --panchangam";

    // A batch refuses most options of a single horoscope, such as --name or --format, but the
    // ayanamsa holds for the whole run and is let through. The user form carries a date and the
    // degrees on that date, parted by a colon.
    const CommandLineParse batch = parse({"--ayanamsa", "user:2000-01-01:23.5", "--batch", "-"});
    ASSERT_EQ(batch.error, "");
    EXPECT_EQ(batch.command.action, CommandAction::batch);
    EXPECT_EQ(batch.command.request.ayanamsa.model, AyanamsaModel::user);

    // With no birth entries, the ayanamsa alone starts the dialogue. --print or --sunrise alone
    // does not: those ask for --date, as the table of bad arguments shows.
    const CommandLineParse dialogue = parse({"--ayanamsa", "raman"});
    ASSERT_EQ(dialogue.error, "");
    EXPECT_EQ(dialogue.command.action, CommandAction::dialogue);
    EXPECT_EQ(dialogue.command.request.ayanamsa.model, AyanamsaModel::raman);
}

TEST(CommandLineOptions, KeywordValuesInAnyCase) {
    // Besides being read in any case, a keyword may be a second name for a model: Chitrapaksha
    // gives the lahiri model, and KP below gives krishnamurti.
    const CommandLineParse p =
        parse({"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
               "--ayanamsa", "Chitrapaksha", "--sunrise", "Visible", "--chart", "North",
               "--format", "SVG", "--zone", "asia/kolkata", "--fold", "Later"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.command.request.ayanamsa.model, AyanamsaModel::lahiri);
    // The name stored is the model's main name, not the one typed, so output that shows it is the
    // same whichever was used.
    EXPECT_STREQ(p.command.request.ayanamsa.name.data(), "lahiri");
    EXPECT_EQ(p.command.request.sunset, SunriseDefinition::visible);
    EXPECT_EQ(p.command.chart, ChartStyle::north);
    EXPECT_EQ(p.command.format, OutputFormat::svg);
    // The fold is kept although 12:00 on this date occurs once in this zone; an unneeded choice is
    // no error.
    EXPECT_EQ(p.command.request.zone.fold, Fold::later);
    EXPECT_EQ(parse({"--ayanamsa", "KP"}).command.request.ayanamsa.model, AyanamsaModel::krishnamurti);
}

TEST(CommandLineOptions, ThePanchangamTakesADayAndAPlace) {
    // No --time is given, and here that is right: the almanac covers a day, and --time beside
    // --panchangam is refused.
    const CommandLineParse p = parse({"--panchangam", "--date", "2026-12-20", "--zone", "+05:30",
                                      "--longitude", "80:16", "--latitude", "13:05"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.command.action, CommandAction::panchangam);
    EXPECT_EQ(p.command.format, OutputFormat::text);
    // A cast defaults to the velor ayanamsa instead, so the default depends on the kind of run.
    EXPECT_EQ(p.command.request.ayanamsa.model, AyanamsaModel::lahiri) << "the almanacs' own";
    EXPECT_EQ(p.command.request.zone_minutes, 330);

    // --panchangam comes last here. Its own defaults, text and lahiri, must not replace a format
    // and an ayanamsa given earlier, so they can be applied just where nothing was chosen.
    const CommandLineParse json = parse({"--date", "2026-12-20", "--longitude", "0", "--latitude",
                                         "0", "--format", "json", "--ayanamsa", "velor",
                                         "--panchangam"});
    ASSERT_EQ(json.error, "");
    EXPECT_EQ(json.command.format, OutputFormat::json);
    EXPECT_EQ(json.command.request.ayanamsa.model, AyanamsaModel::velor);
}

TEST(CommandLineOptions, NamedZonesFoldsAndTheDialogueInAZone) {
    // The name of the zone is in small letters and the date has single digits; both are accepted.
    // In July New York is at -04:00, so 21:15 on the 4th is 01:15 UT on the 5th.
    const CommandLineParse named =
        parse({"--date", "2024-7-4", "--time", "21:15", "--zone", "america/new_york",
               "--longitude", "74W", "--latitude", "40:43N", "--format", "JSON"});
    ASSERT_EQ(named.error, "");
    EXPECT_EQ(named.command.format, OutputFormat::json) << "formats in any case";
    const HoroscopeRequest& r = named.command.request;
    EXPECT_EQ(r.zone.kind, ZoneChoice::Kind::named);
    EXPECT_EQ(r.zone.name, "America/New_York") << "the database's own spelling";
    EXPECT_EQ(r.zone_used.offset_seconds, -4 * 3600);
    EXPECT_EQ(r.zone_used.abbreviation, "EDT");
    // The offset is held twice, in seconds in zone_used and in minutes here; the two must agree.
    EXPECT_EQ(r.zone_minutes, -240);
    EXPECT_EQ(r.ut.day, 5);
    EXPECT_EQ(r.ut.hour, 1);
    EXPECT_EQ(r.ut.minute, 15);
    // W makes the longitude negative, as east is positive.
    EXPECT_EQ(r.longitude_degrees, -74.0);

    // Paris shows 02:30 twice on this date. The later pass is at +01:00 and gives 01:30 UT; the
    // earlier, at +02:00, would give 00:30. --fold stands before the zone and the time it applies
    // to, so it can't be judged until the whole line is read.
    const CommandLineParse doubled =
        parse({"--fold", "Later", "--date", "1983-09-25", "--time", "02:30", "--zone",
               "Europe/Paris", "--longitude", "2:20", "--latitude", "48:52"});
    ASSERT_EQ(doubled.error, "");
    EXPECT_EQ(doubled.command.request.zone_used.offset_seconds, 3600) << "the later, CET";
    EXPECT_EQ(doubled.command.request.ut.hour, 1);

    // A zone and a fold without birth entries leave the rest to be asked, so the dialogue starts
    // with both already in the request.
    const CommandLineParse dialogue = parse({"--zone", "Asia/Kolkata", "--fold", "earlier"});
    ASSERT_EQ(dialogue.error, "");
    EXPECT_EQ(dialogue.command.action, CommandAction::dialogue);
    EXPECT_EQ(dialogue.command.request.zone.name, "Asia/Kolkata");
    EXPECT_EQ(dialogue.command.request.zone.fold, Fold::earlier);

    const CommandLineParse batch = parse({"--fold", "later", "--batch", "-"});
    ASSERT_EQ(batch.error, "") << "a batch takes the fold for its lines";
    // For a batch the fold is read from the command itself, where the dialogue above has it in the
    // request's zone. A batch line brings its own zone, and the fold is applied to each.
    EXPECT_EQ(batch.command.fold, Fold::later);
}

TEST(CommandLineOptions, TheSvgOptions) {
    // --format svg and --svg FILE may stand together, and either one is enough to allow --chart.
    const CommandLineParse cast =
        parse({"--date", "1991-09-01", "--time", "12:00", "--lon", "0", "--lat", "0", "--format",
               "svg", "--svg", "out.svg", "--chart", "north"});
    ASSERT_EQ(cast.error, "");
    EXPECT_EQ(cast.command.format, OutputFormat::svg);
    EXPECT_EQ(cast.command.svg_path, "out.svg");
    EXPECT_EQ(cast.command.chart, ChartStyle::north);
    // --chart is left out here, so this is the default. Naming a style without any SVG output is
    // refused, even though the default is set in each run.
    EXPECT_EQ(parse({"--date", "1991-09-01", "--time", "12:00", "--lon", "0", "--lat", "0"})
                  .command.chart,
              ChartStyle::south)
        << "the default style";

    // The style given equals the default, so what this shows is that the option is accepted beside
    // --svg-dir. With a batch and no --svg-dir the same option is an error.
    const CommandLineParse batch = parse({"--chart=south", "--batch", "-", "--svg-dir", "charts"});
    ASSERT_EQ(batch.error, "") << "--svg-dir and --chart go with a batch";
    EXPECT_EQ(batch.command.action, CommandAction::batch);
    EXPECT_EQ(batch.command.svg_dir, "charts");
    EXPECT_EQ(batch.command.chart, ChartStyle::south);
}

TEST(CommandLineOptions, VersionIsTheBannersVersion) {
    // "velor 1.01 (release 2.0.0)": the banner's version, then the release.
    const std::string version = program_version();
    ASSERT_EQ(version.substr(0, 6), "velor ");
    // Cuts the text before the release: from the example above this leaves velor 1.01.
    const std::string title = version.substr(0, version.find(" (release "));
    // If the release part is not found, find returns npos, substr returns the whole string and the
    // sizes are equal. The check turns that into a failure instead of a misleading comparison
    // below.
    ASSERT_NE(title.size(), version.size()) << version;
    // One character more than the title is compared, and it must be a space. Otherwise 1.01 would
    // also match a banner that says 1.012.
    EXPECT_EQ(std::string(banner_line.substr(0, title.size() + 1)), "VELOR " + title.substr(6) + " ");
}

// The cases fix the order of the checks as well as the wording. A value is judged when its option
// is read, so a bad date is reported even though the time and place are missing. Required options
// are looked for after that, the date first. Last come checks on the entries together: 20:00 at
// -04:00 on the last day of 6000 is midnight UT in 6001, and 02:30 on 2024-03-10 is skipped by New
// York's clock.
TEST(CommandLineOptions, EveryBadArgumentIsOneLineNamingTheOptionAndTheForm) {
    // A misspelt name gets a suggestion when a known option is near, as with --tme, and otherwise
    // a pointer to --help. Values of the wrong shape are told the accepted form, such as 12.30 for
    // a time, while values of the right shape are told the range, such as 25:00. Numbers of a
    // fixed set must be spelt plainly: 02, 04 and +4 are refused. The year 6100 has no 29
    // February, since it divides by 100 but not by 400.
    struct Case {
        // The arguments without the program name, which the loop below puts in front. After a bare
        // -- even --time is a plain argument, and so unexpected. Where a hex escape is followed by
        // 2J the literal is split, because the 2 would otherwise be read as part of the escape.
        std::vector<const char*> arguments;
        // The complete message, compared as a whole. Control bytes and bytes that are not valid
        // UTF-8 are shown as \x escapes, so a message can't carry them raw to the terminal.
        // Options that don't go together are named in a fixed way: --batch comes first in its
        // messages, whichever of the two was typed first.
        std::string error;
    } cases[] = {
        {{"--bogus"}, "velor: unknown option '--bogus'; see velor --help"},
        {{"--bogus=1"}, "velor: unknown option '--bogus'; see velor --help"},
        {{"--tme", "17:30"}, "velor: unknown option '--tme'; did you mean --time?"},
        {{"--latitute", "13:05"}, "velor: unknown option '--latitute'; did you mean --latitude?"},
        {{"-d", "1991-09-01"}, "velor: unknown option '-d'; see velor --help"},
        {{"--l", "0"}, "velor: ambiguous option '--l': --longitude, --latitude"},
        {{"--date"}, "velor: --date needs a value: YYYY-MM-DD"},
        {{"--zone"}, "velor: --zone needs a value: +HH:MM, -HH:MM, a zone name such as Asia/Kolkata, or LMT"},
        {{"--fold"}, "velor: --fold needs a value: earlier or later"},
        {{"--fold", "first"}, "velor: --fold 'first': expected earlier or later"},
        {{"--date", "1991-09-01", "--time"}, "velor: --time needs a value: HH:MM"},
        {{"--batch"}, "velor: --batch needs a value: a file, or - for standard input"},
        {{"--print=yes"}, "velor: --print takes no value"},
        {{"--date", "1991/9/1"},
         "velor: --date '1991/9/1': expected YYYY-MM-DD, e.g. 1991-09-01 or 1991-9-1, or "
         "-YYYY-MM-DD before the era, e.g. -0044-03-15"},
        {{"--date", "2023-02-29"}, "velor: --date '2023-02-29': February has 28 days that year"},
        {{"--date", "7000-01-01"}, "velor: --date '7000-01-01': the year must be -6000 to 6000"},
        {{"--date", "1991-13-01"}, "velor: --date '1991-13-01': the month must be 01 to 12"},
        {{"--date", "1991-09-33"}, "velor: --date '1991-09-33': the day must be 01 to 31"},
        {{"--time", "25:00"}, "velor: --time '25:00': the hour must be 00 to 23"},
        {{"--time", "12.30"}, "velor: --time '12.30': expected HH:MM or HH:MM:SS, e.g. 05:45, 5:45 or 05:45:10"},
        {{"--zone", "+5:3"},
         "velor: --zone '+5:3': expected +HH:MM or -HH:MM, e.g. +05:30, +0530 or +5:30"},
        {{"--zone", "Asia/Kolkatta"},
         "velor: --zone 'Asia/Kolkatta': unknown zone name; the closest are Asia/Kolkata, "
         "Asia/Calcutta, Asia/Jakarta; or an offset such as +05:30, or LMT"},
        {{"--zone", "-13:00"}, "velor: --zone '-13:00': the offset must be -12:00 to +14:00"},
        {{"--longitude", "east"},
         "velor: --longitude 'east': expected D:M, D:M:S or decimal degrees, east positive, e.g. "
         "80:16, 80:16:30E, -64:30, 64.5W or 80E16"},
        {{"--latitude", "13:05E"},
         "velor: --latitude '13:05E': expected D:M, D:M:S or decimal degrees, north positive, "
         "e.g. 13:05, -33:52, 13.08N or 13N05"},
        {{"--longitude", "181"}, "velor: --longitude '181': the longitude must be -180 to 180 degrees"},
        {{"--latitude", "91:00"}, "velor: --latitude '91:00': the latitude must be -90 to 90 degrees"},
        {{"--latitude", "45:75"}, "velor: --latitude '45:75': the minutes must be 0 to 59"},
        {{"--name", "a\tb"}, "velor: --name 'a\\x09b': the name must hold no control characters"},
        {{"--name", "\xff"}, "velor: --name '\\xff': the name must be valid UTF-8"},
        {{"--format", "html"}, "velor: --format 'html': expected page, printer, json, dasa, svg or table"},
        {{"--batch", ""}, "velor: --batch '': expected a file, or - for standard input"},
        {{"--dasa=2"}, "velor: --dasa takes no value"},
        {{"--dasa-depth"}, "velor: --dasa-depth needs a value: 1, 2 or 3"},
        {{"--dasa-depth", "4"}, "velor: --dasa-depth '4': expected 1, 2 or 3"},
        {{"--dasa-depth", "02"}, "velor: --dasa-depth '02': expected 1, 2 or 3"},
        {{"--dasa-year", "365"},
         "velor: --dasa-year '365': expected 365.25, 365.2422, 365.256363 or 360"},
        {{"--dasa-year", "360.0"},
         "velor: --dasa-year '360.0': expected 365.25, 365.2422, 365.256363 or 360"},
        {{"--dasa-at", "2000/1/1"},
         "velor: --dasa-at '2000/1/1': expected YYYY-MM-DD, e.g. 1991-09-01 or 1991-9-1, or "
         "-YYYY-MM-DD before the era, e.g. -0044-03-15"},
        {{"--dasa-at", "6100-02-29"},
         "velor: --dasa-at '6100-02-29': February has 28 days that year"},
        {{"--dasa-at", "2000-13-01"}, "velor: --dasa-at '2000-13-01': the month must be 01 to 12"},
        {{"--dasa", "--dasa"}, "velor: --dasa given twice"},
        {{"--batch", "-", "--dasa"},
         "velor: --batch cannot be combined with --dasa: a batch takes every horoscope from its lines"},
        {{"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
          "--dasa-depth", "3"},
         "velor: --dasa-depth needs --dasa or --format dasa"},
        {{"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
          "--format", "json", "--dasa-at", "2000-01-01"},
         "velor: --dasa-at needs --dasa or --format dasa"},
        {{"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
          "--format", "printer", "--dasa"},
         "velor: --dasa cannot be combined with --format printer: the printer stream is the page "
         "alone"},
        {{"--batch", "-", "--jobs"}, "velor: --jobs needs a value: a number of threads, 1 to 1024"},
        {{"--batch", "-", "--jobs", "0"}, "velor: --jobs '0': expected a number of threads, 1 to 1024"},
        {{"--batch", "-", "--jobs", "1025"},
         "velor: --jobs '1025': expected a number of threads, 1 to 1024"},
        {{"--batch", "-", "--jobs", "+4"}, "velor: --jobs '+4': expected a number of threads, 1 to 1024"},
        {{"--batch", "-", "--jobs", "04"}, "velor: --jobs '04': expected a number of threads, 1 to 1024"},
        {{"--batch", "-", "--jobs", "2", "--jobs", "3"}, "velor: --jobs given twice"},
        {{"--jobs", "4", "--date", "1991-09-01", "--time", "12:00", "--longitude", "0",
          "--latitude", "0"},
         "velor: --jobs goes with --batch: it sets how many lines are worked on at once"},
        {{"--chart", "east"}, "velor: --chart 'east': expected south or north"},
        {{"--svg"}, "velor: --svg needs a value: a file to write the SVG document to"},
        {{"--svg", ""}, "velor: --svg '': expected a file to write the SVG document to"},
        {{"--svg-dir", ""}, "velor: --svg-dir '': expected a directory for the batch's SVG files"},
        {{"--sv", "x"}, "velor: ambiguous option '--sv': --svg, --svg-dir"},
        {{"--vargas", "D5"}, "velor: --vargas 'D5': expected divisional charts such as D9,D10 (D1 D2 "
                             "D3 D4 D7 D9 D10 D12 D16 D20 D24 D27 D30 D40 D45 D60) or all"},
        {{"--vargas", "D9,d9"}, "velor: --vargas 'D9,d9': a chart named twice"},
        {{"--node", "osculating"}, "velor: --node 'osculating': expected mean or true"},
        {{"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
          "--node", "true"},
         "velor: --node true cannot be combined with the page (--format page or printer, "
         "--print): the page casts the mean node"},
        {{"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
          "--node", "true", "--format", "printer"},
         "velor: --node true cannot be combined with the page (--format page or printer, "
         "--print): the page casts the mean node"},
        {{"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
          "--node", "true", "--format", "json", "--print"},
         "velor: --node true cannot be combined with the page (--format page or printer, "
         "--print): the page casts the mean node"},
        {{"--script", "grantha"}, "velor: --script 'grantha': expected latin or tamil"},
        {{"--svg-dir", "d", "--svg-dir", "e", "--batch", "-"}, "velor: --svg-dir given twice"},
        {{"--batch", "-", "--svg", "x.svg"},
         "velor: --batch cannot be combined with --svg: a batch takes every horoscope from its "
         "lines"},
        {{"--svg-dir", "d", "--date", "1991-09-01", "--time", "12:00", "--lon", "0", "--lat", "0"},
         "velor: --svg-dir DIR is for --batch FILE; one horoscope takes --svg FILE"},
        {{"--chart", "north", "--date", "1991-09-01", "--time", "12:00", "--lon", "0", "--lat",
          "0"},
         "velor: --chart draws the SVG charts; give it with --format svg, --svg FILE or --svg-dir "
         "DIR"},
        {{"--chart", "north", "--batch", "-"},
         "velor: --chart draws the SVG charts; give it with --format svg, --svg FILE or --svg-dir "
         "DIR"},
        {{"--date", "1991-09-01", "--time", "12:00", "--longitude", "0", "--latitude", "0",
          "--format", "svg", "--dasa"},
         "velor: --dasa cannot be combined with --format svg: the SVG document holds the charts "
         "alone"},
        {{"--date", "1991-09-01", "--date", "1991-09-02"}, "velor: --date given twice"},
        {{"--print", "--print"}, "velor: --print given twice"},
        {{"--batch", "a", "--batch", "b"}, "velor: --batch given twice"},
        {{"--batch", "-", "--name", "x"},
         "velor: --batch cannot be combined with --name: a batch takes every horoscope from its lines"},
        {{"--format", "json", "--batch", "-"},
         "velor: --batch cannot be combined with --format: a batch takes every horoscope from its "
         "lines"},
        {{"--date", "1991-09-01", "1991"},
         "velor: unexpected argument '1991'; the values are given with their options, see velor "
         "--help"},
        {{"--name", "Ravi\xc2\x9b" "2J"},
         "velor: --name 'Ravi\\xc2\\x9b2J': the name must hold no control characters"},
        {{"--name", "Ravi\x9b" "2J\xc3("}, "velor: --name 'Ravi\\x9b2J\\xc3(': the name must be valid UTF-8"},
        {{"--help", "x"},
         "velor: unexpected argument 'x'; the values are given with their options, see velor --help"},
        {{"--version", "--name", "Ravi", "x"},
         "velor: unexpected argument 'x'; the values are given with their options, see velor --help"},
        {{"--date", "1991-09-01", "--", "--time"},
         "velor: unexpected argument '--time'; the values are given with their options, see velor "
         "--help"},
        {{"--time", "12:00", "--longitude", "0", "--latitude", "0"},
         "velor: --date YYYY-MM-DD is required; see velor --help"},
        {{"--date", "1991-09-01", "--time", "12:00", "--latitude", "0"},
         "velor: --longitude D:M or decimal degrees is required; see velor --help"},
        {{"--print"}, "velor: --date YYYY-MM-DD is required; see velor --help"},
        {{"--ayanamsa", "lahri"},
         "velor: --ayanamsa 'lahri': expected velor, lahiri, raman, krishnamurti, fagan-bradley, "
         "tropical or user:YYYY-MM-DD:DEGREES"},
        {{"--ayanamsa"},
         "velor: --ayanamsa needs a value: velor, lahiri, raman, krishnamurti, fagan-bradley, "
         "tropical or user:YYYY-MM-DD:DEGREES"},
        {{"--sunrise", "apparent"}, "velor: --sunrise 'apparent': expected hindu or visible"},
        {{"--ayanamsa", "lahiri", "--ayanamsa", "raman"}, "velor: --ayanamsa given twice"},
        {{"--sunrise", "visible"}, "velor: --date YYYY-MM-DD is required; see velor --help"},
        {{"--panchangam", "--time", "12:00"},
         "velor: --panchangam cannot be combined with --time: it takes --date, --longitude, "
         "--latitude, --zone, --ayanamsa, --sunrise and --format text or json"},
        {{"--name", "x", "--panchangam"},
         "velor: --panchangam cannot be combined with --name: it takes --date, --longitude, "
         "--latitude, --zone, --ayanamsa, --sunrise and --format text or json"},
        {{"--panchangam", "--batch", "-"}, "velor: --batch cannot be combined with --panchangam"},
        {{"--panchangam", "--date", "2026-12-20", "--latitude", "0"},
         "velor: --panchangam needs --longitude D:M or decimal degrees; see velor --help"},
        {{"--panchangam", "--format", "page", "--date", "2026-12-20", "--longitude", "0",
          "--latitude", "0"},
         "velor: --format 'page': expected text or json with --panchangam"},
        {{"--format", "text", "--date", "1991-09-01", "--time", "12:00", "--longitude", "0",
          "--latitude", "0"},
         "velor: --format 'text': expected page, printer, json, dasa, svg or table"},
        {{"--date", "-6000-01-01", "--time", "05:00", "--zone", "+05:30", "--longitude", "0",
          "--latitude", "0"},
         "velor: --date -6000-01-01 --time 05:00 --zone +05:30: the UT instant falls outside the "
         "years -6000 to 6000"},
        {{"--date", "6000-12-31", "--time", "20:00", "--zone", "-04:00", "--longitude", "0",
          "--latitude", "0"},
         "velor: --date 6000-12-31 --time 20:00 --zone -04:00: the UT instant falls outside the "
         "years -6000 to 6000"},
        {{"--date", "2024-03-10", "--time", "2:30", "--zone", "America/New_York", "--longitude",
          "-74", "--latitude", "40:43"},
         "velor: --date 2024-03-10 --time 2:30 --zone America/New_York: America/New_York skips "
         "this local time: its clock went from -05:00 (EST) to -04:00 (EDT); --fold earlier or "
         "--fold later chooses"},
    };
    // Builds the argument list here, in the same way as parse above, because that function takes
    // an initializer_list and can't be given the vector of a case.
    for (const Case& c : cases) {
        // Declared before p and alive until the end of the turn, so pointers that the parse keeps
        // into these strings stay good while p is read.
        std::vector<std::string> held = {"velor"};
        for (const char* a : c.arguments) held.emplace_back(a);
        std::vector<char*> argv;
        // Taken after the last string was added, as adding another could move the ones before it.
        for (std::string& a : held) argv.push_back(a.data());
        argv.push_back(nullptr);
        const CommandLineParse p = parse_command_line(static_cast<int>(held.size()), argv.data());
        // The arguments joined with blanks, so that a failure shows the command line that caused
        // it. Quoting is not added: an empty argument appears as a mere blank.
        std::string shown;
        for (const char* a : c.arguments) shown += std::string(" ") + a;
        EXPECT_EQ(p.error, c.error) << "velor" << shown;
        // Checked apart from the text above, so the rule of one line still holds if an expected
        // message is ever changed to contain a line feed.
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << "velor" << shown << ": one line";
    }
}

}  // namespace
}  // namespace velor
