// The SVG document from the command line: it reads back as XML with every
// body in the square of its sign (checked against the JSON of the same
// horoscope), renders with librsvg, comes beside any other format and, in a
// batch, as one safely named file per line.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "temporary_directory.h"

namespace velor::e2e {
namespace {

// Runs the program to make SVG charts and judges them with outside tools and against its other
// outputs. A shared table of horoscopes supplies options, to which tests append the format, style
// or script they need. A Python checker compares a chart with the JSON of the same horoscope, and
// rsvg-convert turns charts into pictures; tests whose tool was not configured at build time are
// skipped. The remaining tests compare bytes, messages and directory listings, each inside its own
// temporary directory.
void write_file(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// The result of a shell command. The status stays -1 when the command could not be started or did
// not exit by itself, so a check for 0 fails in both cases.
struct CommandRun {
    int status = -1;
    std::string output;
};

// Hands the text to the shell as it stands, so the caller must build words the shell splits
// correctly. Standard error joins the output, so a failing check can show the tool's own
// complaint.
CommandRun run_command(const std::string& command) {
    CommandRun run;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // Closed only after reading to the end, so the command can finish writing first. pclose waits
    // for it and returns a wait status, which needs decoding.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// One row of the table below: a label for failure messages and the options of a cast, without a
// format. Some tests pick rows by index, so reordering the table changes what they cover.
struct Horoscope {
    const char* what;
    std::vector<std::string> arguments;
};

// Horoscopes whose charts differ in the ways that matter: bodies spread or
// nine in one sign, the Lagnam in each kind of house, dates before the era,
// the far south, and names that are markup or not Latin.
const Horoscope horoscopes[] = {
    {"Chennai 1991, the README's example",
     {"--date", "1991-09-01", "--time", "17:30", "--zone", "+05:30", "--longitude", "80:16",
      "--latitude", "13:05", "--name", "Ravi"}},
    {"1962 February 4, nine bodies in Makaram with the Lagnam",
     {"--date", "1962-02-04", "--time", "00:00", "--longitude", "80:16", "--latitude", "13:05",
      "--name", "<b>Tom & \"Jerry\" O'Neil</b>"}},
    {"1962 February 4, eight bodies in a side triangle of the diamond",
     {"--date", "1962-02-04", "--time", "04:00", "--longitude", "80:16", "--latitude", "-13:05",
      "--name", "]]> <!-- &amp; <script>x</script>"}},
    {"Rome, the Ides of March 44 BC",
     {"--date", "-0044-03-15", "--time", "12:00", "--zone", "+01:00", "--longitude", "12:29",
      "--latitude", "41:54", "--name", "Rome, the Ides"}},
    {"the far south in 5999, a Tamil name",
     {"--date", "5999-12-31", "--time", "23:59", "--zone", "-12:00", "--longitude", "-179.9",
      "--latitude", "-89.5", "--name", "\xe0\xae\xb0\xe0\xae\xb5\xe0\xae\xbf"}},
    {"no name", {"--date", "2024-02-29", "--time", "06:00", "--longitude", "0", "--latitude", "0"}},
};

#if defined(VELOR_PYTHON) && defined(VELOR_SVG_CHECK)
constexpr bool have_python = true;
#else
// Lets the test skip at run time while the preprocessor removes the body that needs the two
// macros.
constexpr bool have_python = false;
#endif

// For each horoscope and script, one JSON run is the reference for both chart styles: six rows,
// two scripts and two styles give 24 checks.
TEST(SvgDocument, ReadsBackAsXmlWithEveryBodyInTheSquareOfItsSign) {
    if (!have_python) GTEST_SKIP() << "no Python interpreter was found to read the SVG back";
#if defined(VELOR_PYTHON) && defined(VELOR_SVG_CHECK)
    TemporaryDirectory dir;
    for (const Horoscope& h : horoscopes) {
        for (const std::string script : {"latin", "tamil"}) {
            const std::vector<std::string> arguments = with(h.arguments, {"--script", script});
            const ProgramRun json = run_velor_with(with(arguments, {"--format", "json"}));
            expect_success(json, h.what);
            write_file(dir.file("h.json"), json.out);
            for (const std::string style : {"south", "north"}) {
                const std::string what = std::string(h.what) + ", " + style + ", " + script;
                const ProgramRun svg =
                    run_velor_with(with(arguments, {"--format", "svg", "--chart", style}));
                expect_success(svg, what);
                write_file(dir.file("h.svg"), svg.out);
                const CommandRun check = run_command(
                    std::string(VELOR_PYTHON) + " " + VELOR_SVG_CHECK + " " + dir.file("h.svg") +
                    " " + dir.file("h.json") + " " + style + (script == "tamil" ? " tamil" : ""));
                EXPECT_EQ(check.status, 0) << what << ":\n" << check.output;
            }
        }
    }
#endif
}

TEST(SvgDocument, RendersWithLibrsvg) {
#ifndef VELOR_RSVG_CONVERT
    GTEST_SKIP() << "rsvg-convert was not found (Debian package librsvg2-bin): the SVG is not rendered";
#else
    TemporaryDirectory dir;
    for (const std::string style : {"south", "north"}) {
        // Row 1 has a name full of markup characters, so a name left unescaped would break the XML
        // here.
        const ProgramRun svg = run_velor_with(
            with(horoscopes[1].arguments, {"--format", "svg", "--chart", style}));
        expect_success(svg, style);
        write_file(dir.file("chart.svg"), svg.out);
        const CommandRun render = run_command(std::string(VELOR_RSVG_CONVERT) + " -w 800 -o " +
                                              dir.file("chart.png") + " " + dir.file("chart.svg"));
        EXPECT_EQ(render.status, 0) << style << ": " << render.output;
        const std::string png = read_file(dir.file("chart.png"));
        // The eight bytes that open every PNG file. An empty string gives an empty substr and
        // fails here too.
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << style << ": not a PNG";
        EXPECT_GT(png.size(), 10000u) << style << ": an empty picture?";
    }
#endif
}

// --script tamil: fontconfig knows a Tamil font (Debian's fonts-noto-core or
// fonts-lohit-taml, which tools/install-dependencies tests installs), and
// librsvg draws the Tamil names with it: the picture is not the Latin one,
// in either style.
TEST(SvgDocument, TamilNamesRenderWithATamilFont) {
#ifndef VELOR_RSVG_CONVERT
    GTEST_SKIP() << "rsvg-convert was not found (Debian package librsvg2-bin): the SVG is not rendered";
#else
    const CommandRun fonts = run_command("fc-list :lang=ta family");
    // Stops the test if fc-list fails, while a missing Tamil font below is only recorded and the
    // rendering still goes on.
    ASSERT_EQ(fonts.status, 0) << "fc-list (Debian package fontconfig): " << fonts.output;
    EXPECT_NE(fonts.output.find("Tamil"), std::string::npos)
        << "no Tamil font: tools/install-dependencies tests installs fonts-noto-core\n"
        << fonts.output;
    TemporaryDirectory dir;
    for (const std::string style : {"south", "north"}) {
        // Index 0 holds the Latin picture and index 1 the Tamil one, both from the same horoscope
        // and style, so that only the script differs between them.
        std::string pictures[2];
        for (int tamil = 0; tamil < 2; ++tamil) {
            const ProgramRun svg = run_velor_with(with(
                horoscopes[0].arguments,
                {"--format", "svg", "--chart", style, "--script", tamil ? "tamil" : "latin"}));
            expect_success(svg, style);
            // Both sides are booleans: the font list must be present for Tamil and absent for
            // Latin.
            EXPECT_EQ(svg.out.find("font-family=\"'Noto Sans Tamil', 'Lohit Tamil', sans-serif\"") !=
                          std::string::npos,
                      tamil == 1)
                << style;
            write_file(dir.file("chart.svg"), svg.out);
            const CommandRun render = run_command(std::string(VELOR_RSVG_CONVERT) + " -w 800 -o " +
                                                  dir.file("chart.png") + " " +
                                                  dir.file("chart.svg"));
            EXPECT_EQ(render.status, 0) << style << ": " << render.output;
            // Read now, because the next round writes over the same chart.png.
            pictures[tamil] = read_file(dir.file("chart.png"));
            EXPECT_GT(pictures[tamil].size(), 10000u) << style << ": an empty picture?";
        }
        EXPECT_NE(pictures[0], pictures[1]) << style << ": the Tamil names drew nothing new";
    }
#endif
}

TEST(SvgDocument, TheSvgFileComesBesideEveryOtherFormatUnchanged) {
    TemporaryDirectory dir;
    const std::vector<std::string>& horoscope = horoscopes[0].arguments;
    const ProgramRun svg = run_velor_with(with(horoscope, {"--format", "svg", "--chart", "north"}));
    expect_success(svg, "--format svg");
    for (const std::string format : {"page", "printer", "json", "svg"}) {
        const ProgramRun alone = run_velor_with(with(horoscope, {"--format", format}));
        // A separate name for each format keeps one round's file from satisfying the next.
        const std::string file = dir.file(format + ".svg");
        const ProgramRun beside =
            run_velor_with(with(horoscope, {"--format", format, "--svg", file, "--chart", "north"}));
        expect_success(beside, format);
        // --chart north shapes only the SVG, never the other format.
        if (format != "svg") {
            EXPECT_EQ(beside.out, alone.out) << format;
        }
        EXPECT_EQ(read_file(file), svg.out) << "--svg beside --format " << format;
    }
}

// Runs the same input with and without the chart directory, then checks messages, JSON, file names
// and one file's contents. Two names hold path pieces, which would place a file elsewhere if used
// as they stand.
TEST(SvgDocument, ABatchWritesOneSafelyNamedFilePerHoroscopeLine) {
    TemporaryDirectory dir;
    const std::string charts = dir.file("charts");
    const std::string input =
        "# date,time,zone,longitude,latitude,name\n"
        "1991-09-01,17:30,+05:30,80:16,13:05,Ravi\n"
        "1991-13-01,17:30,+05:30,80:16,13:05,bad month\n"
        "\n"
        "-0044-03-15,12:00,+01:00,12:29,41:54,../../Rome, the Ides\n"
        "1962-02-04,00:00,,80:16,13:05,.hidden/../x\n"
        "2024-02-29,06:00,,0,0,\n";
    const ProgramRun plain = run_velor_with({"--batch", "-"}, input);
    const ProgramRun batch = run_velor_with({"--batch", "-", "--svg-dir", charts, "--chart", "north"}, input);
    EXPECT_EQ(batch.status, 1) << "line 3 is bad";
    EXPECT_EQ(batch.err, "velor: line 3: date '1991-13-01': the month must be 01 to 12\n");
    EXPECT_EQ(batch.out, plain.out) << "the JSON lines are those of the batch alone";
    const std::vector<std::string> expected = {"0002-Ravi.svg", "0005-Rome_the_Ides.svg",
                                               "0006-hidden_x.svg", "0007.svg"};
    EXPECT_EQ(files_in(charts), expected);
    EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"charts"}) << "nothing outside DIR";
    // Each file is the document of the same horoscope cast alone.
    const ProgramRun alone = run_velor_with({"--date", "-0044-03-15", "--time", "12:00", "--zone",
                                             "+01:00", "--longitude", "12:29", "--latitude",
                                             "41:54", "--name", "../../Rome, the Ides", "--format",
                                             "svg", "--chart", "north"});
    // The single cast gets the raw name, so the shortened file name must not change the name used
    // inside the chart.
    EXPECT_EQ(read_file(charts + "/0005-Rome_the_Ides.svg"), alone.out);
}

// A cast whose file cannot be opened and a batch whose directory is unusable end with status 2 and
// no output. A failure on one line of a batch ends with status 1 and leaves the other line's chart
// and both JSON lines in place.
TEST(SvgDocument, AFileThatCannotBeWrittenIsTold) {
    TemporaryDirectory dir;
    const std::vector<std::string>& horoscope = horoscopes[0].arguments;
    const std::string missing = dir.file("missing/chart.svg");
    const ProgramRun cast = run_velor_with(with(horoscope, {"--svg", missing}));
    EXPECT_EQ(cast.status, 2);
    EXPECT_EQ(cast.out, "") << "nothing on standard output";
    EXPECT_EQ(cast.err, "velor: --svg '" + missing + "': cannot write it: No such file or directory\n");

    write_file(dir.file("plain"), "x");
    const ProgramRun not_a_directory =
        run_velor_with({"--batch", "-", "--svg-dir", dir.file("plain")}, "1991-09-01,12:00,,0,0,a\n");
    EXPECT_EQ(not_a_directory.status, 2);
    EXPECT_EQ(not_a_directory.out, "");
    EXPECT_EQ(not_a_directory.err, "velor: --svg-dir '" + dir.file("plain") + "': it is not a directory\n");

    // A directory where a line's file would go: that line is told, the batch goes on.
    const std::string charts = dir.file("charts");
    mkdir(charts.c_str(), 0777);
    mkdir((charts + "/0001-a.svg").c_str(), 0777);
    const ProgramRun batch = run_velor_with({"--batch", "-", "--svg-dir", charts},
                                            "1991-09-01,12:00,,0,0,a\n1991-09-01,12:00,,0,0,b\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "velor: line 1: --svg-dir: '" + charts +
                             "/0001-a.svg': cannot write it: Is a directory\n");
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 2) << "both JSON lines";
    EXPECT_EQ(files_in(charts), (std::vector<std::string>{"0001-a.svg", "0002-b.svg"}));
}

}  // namespace
}  // namespace velor::e2e
