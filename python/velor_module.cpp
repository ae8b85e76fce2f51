// The Python module's native part: the program's commands run on option
// lists, many at once on threads, and the bodies' sidereal longitudes over
// an array of instants. The Python side (velor/__init__.py) turns keyword
// arguments into options and the commands' JSON into Python objects.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "commands/arguments.h"
#include "commands/calendar_command.h"
#include "commands/horoscope_command.h"
#include "commands/match_command.h"
#include "commands/places_command.h"
#include "commands/option_table.h"
#include "horoscope/horoscope.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/zodiac_division.h"
#include "request/zone.h"

namespace py = pybind11;

namespace velor {
namespace {

using Result = std::tuple<std::string, std::string, int>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

OptionValues option_values(const Pairs& pairs) {
    OptionValues options;
    options.reserve(pairs.size());
    for (const auto& [name, value] : pairs) options.push_back(OptionValue{name, value});
    return options;
}

// The commands the module runs: each one's name, its options' bit in the
// option table and the function the command line runs for it.
struct ModuleCommand {
    std::string_view name;
    unsigned bit;
    CommandOutput (*run)(const OptionValues& options);
};
constexpr ModuleCommand module_commands[] = {
    {"horoscope", for_horoscope, run_horoscope},
    {"panchangam", for_panchangam, run_panchangam},
    {"calendar", for_calendar, run_calendar},
    {"match", for_match, run_match},
    {"places", for_places, run_places},
};

// A command's output for the options, as the command line would give it:
// the option names checked first, as the command line checks them.
Result run_one(const ModuleCommand& command, const OptionValues& options) {
    const std::string problem = option_names_problem(options, command.bit);
    if (!problem.empty()) return {std::string(), problem + "\n", 2};
    const CommandOutput output = command.run(options);
    return {output.out, output.err, output.status};
}

const ModuleCommand& command_named(const std::string& name) {
    for (const ModuleCommand& command : module_commands)
        if (command.name == name) return command;
    throw py::value_error("no command '" + name + "' that returns its output");
}

Result run(const std::string& name, const Pairs& pairs) {
    const ModuleCommand& command = command_named(name);
    const OptionValues options = option_values(pairs);
    py::gil_scoped_release released;
    return run_one(command, options);
}

// The entries worked on by `jobs` threads, each taking the next entry not
// yet taken; the results in the entries' order.
std::vector<Result> run_many(const std::string& name, const std::vector<Pairs>& pairs, int jobs) {
    const ModuleCommand& command = command_named(name);
    std::vector<OptionValues> entries;
    entries.reserve(pairs.size());
    for (const Pairs& entry : pairs) entries.push_back(option_values(entry));
    std::vector<Result> results(entries.size());
    py::gil_scoped_release released;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < entries.size(); i = next++) results[i] = run_one(command, entries[i]);
    };
    const int threads = std::max(1, std::min<int>(jobs, static_cast<int>(entries.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();
    return results;
}

// The slot of a body's two-letter code.
int slot_of(const std::string& code) {
    for (std::size_t slot = 0; slot < body_codes.size(); ++slot)
        if (code == body_codes[slot]) return static_cast<int>(slot);
    throw py::value_error("unknown body '" + code + "'; the bodies are LG, SU, MO, MA, ME, JU, VE, SA, RA, KE");
}

// Julian Day (UT) to the program's instant, to the nearest second; false
// outside the years the program casts.
bool instant_of(double julian_day, DayTime& instant) {
    // Day 0 is Julian Day 2415020.0.
    const double seconds = std::round((julian_day - 2415020.0) * 86400.0);
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1.0e12) return false;
    const auto whole = static_cast<long long>(seconds);
    long long day = whole / 86400;
    long long rest = whole % 86400;
    if (rest < 0) {
        rest += 86400;
        day -= 1;
    }
    instant.day = static_cast<std::int32_t>(day);
    instant.seconds = static_cast<std::int32_t>(rest);
    return ut_year_admitted(day_time_to_gregorian(instant));
}

py::array_t<double> positions(py::array_t<double, py::array::c_style | py::array::forcecast> instants,
                              const std::vector<std::string>& bodies, const std::string& ayanamsa,
                              double longitude_degrees, double latitude_degrees, int jobs) {
    std::vector<int> slots;
    for (const std::string& code : bodies) slots.push_back(slot_of(code));
    const auto choice = parse_ayanamsa(ayanamsa);
    if (!choice) throw py::value_error("--ayanamsa '" + ayanamsa + "': expected " + ayanamsa_forms);
    if (instants.ndim() != 1) throw py::value_error("instants: a one-dimensional array of Julian Days");
    const auto count = static_cast<std::size_t>(instants.shape(0));
    py::array_t<double> result({count, slots.size()});
    const double* in = instants.data();
    double* out = result.mutable_data();
    // As the command line forms the place of its degrees.
    const Observer place{deg_to_rad(longitude_degrees), deg_to_rad(latitude_degrees)};
    std::atomic<bool> outside{false};
    {
        py::gil_scoped_release released;
        std::atomic<std::size_t> next{0};
        constexpr std::size_t block = 256;
        auto work = [&] {
            for (std::size_t from = next.fetch_add(block); from < count; from = next.fetch_add(block)) {
                for (std::size_t i = from; i < std::min(count, from + block); ++i) {
                    DayTime instant;
                    if (!instant_of(in[i], instant)) {
                        outside = true;
                        for (std::size_t b = 0; b < slots.size(); ++b) out[i * slots.size() + b] = NAN;
                        continue;
                    }
                    const Horoscope h = compute_horoscope(instant, place, *choice);
                    for (std::size_t b = 0; b < slots.size(); ++b)
                        out[i * slots.size() + b] = body_line_degrees(h.sidereal[slots[b]].longitude);
                }
            }
        };
        const int threads = std::max(1, std::min<int>(jobs, static_cast<int>(count / block + 1)));
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& thread : pool) thread.join();
    }
    if (outside) throw py::value_error("instants: a Julian Day outside the years -6000 to 6000 or not a number");
    return result;
}

}  // namespace
}  // namespace velor

PYBIND11_MODULE(_velor, m) {
    m.doc() = "The native part of the velor module; use the functions of velor itself.";
    m.def("run", &velor::run, py::arg("command"), py::arg("options"),
          "Runs a command on (name, value) options: (stdout, stderr, status).");
    m.def("run_many", &velor::run_many, py::arg("command"), py::arg("entries"), py::arg("jobs"),
          "Runs a command once for each options list on threads: a list of (stdout, stderr, status).");
    m.def("positions", &velor::positions, py::arg("instants"), py::arg("bodies"), py::arg("ayanamsa"),
          py::arg("longitude"), py::arg("latitude"), py::arg("jobs"),
          "Sidereal longitudes, degrees 0 to 360, shape (instants, bodies).");
}
