// --node true through the program: the JSON's and the SVG's Rahu is the true
// node and both say so; the page, which casts the mean node, is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

// 1991 September 1, 17:30:30 at +05:30 (12:00:30 UT), Chennai.
const std::vector<std::string> birth = {"--date", "1991-09-01", "--time", "17:30",
                                        "--zone", "+05:30", "--longitude", "80:16",
                                        "--latitude", "13:05"};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The number after "key": in the member list that follows `from`.
double number_after(const std::string& json, const std::string& from, const std::string& key) {
    const std::size_t start = json.find(from);
    if (start == std::string::npos) return NAN;
    const std::size_t at = json.find("\"" + key + "\":", start);
    if (at == std::string::npos) return NAN;
    return std::stod(json.substr(at + key.size() + 3));
}

TEST(TrueNode, TheJsonAndTheSvgCastItAndNameIt) {
    const ProgramRun mean = run_velor_with(with(birth, {"--format", "json"}));
    const ProgramRun json = run_velor_with(with(birth, {"--format", "json", "--node", "true"}));
    expect_success(json, "--node true --format json");
    EXPECT_NE(json.out.find("\"node\":\"true node (osculating, ecliptic and true equinox of "
                            "date)\""),
              std::string::npos)
        << json.out;
    // The osculating node of ERFA's moon98 at this instant (DayTime 33481 s 30),
    // as tools/generate-true-node-fixture computes it; the program's is
    // within its 4 arc minutes.
    const double expected = 287.6142;
    const double rahu = number_after(json.out, "\"code\":\"RA\"", "tropical_degrees");
    const double ketu = number_after(json.out, "\"code\":\"KE\"", "tropical_degrees");
    EXPECT_NEAR(rahu, expected, 4.0 / 60.0);
    EXPECT_NEAR(std::fmod(ketu - rahu + 360.0, 360.0), 180.0, 1e-6);
    const double mean_rahu = number_after(mean.out, "\"code\":\"RA\"", "tropical_degrees");
    EXPECT_GT(std::fabs(rahu - mean_rahu), 0.01) << "the mean node " << mean_rahu;

    const ProgramRun svg = run_velor_with(with(birth, {"--format", "svg", "--node", "true"}));
    expect_success(svg, "--node true --format svg");
    EXPECT_NE(svg.out.find("; Rahu the true node"), std::string::npos);
    const ProgramRun mean_svg = run_velor_with(with(birth, {"--format", "svg"}));
    EXPECT_NE(mean_svg.out.find("; Rahu the mean node"), std::string::npos);
}

TEST(TrueNode, ThePageIsRefusedAndTheMeanNodeKeepsItsBytes) {
    const std::string refusal =
        "velor: --node true cannot be combined with the page (--format page or printer, "
        "--print): the page casts the mean node\n";
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, {"--format", "printer"}, {"--format", "json", "--print"}}) {
        const ProgramRun run = run_velor_with(with(with(birth, {"--node", "true"}), extra));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, refusal);
    }
    for (const std::string format : {"page", "json", "svg"}) {
        const ProgramRun plain = run_velor_with(with(birth, {"--format", format}));
        const ProgramRun named = run_velor_with(with(birth, {"--format", format, "--node", "mean"}));
        expect_success(named, format);
        EXPECT_EQ(plain.out, named.out) << format;
    }
}

}  // namespace
}  // namespace velor::e2e
