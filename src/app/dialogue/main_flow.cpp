#include "dialogue/main_flow.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "console/console.h"
#include "dialogue/entry_dialogues.h"
#include "report/header.h"
#include "request/entries.h"
#include "dialogue/help.h"
#include "dialogue/place_dialogue.h"
#include "zones/zone_readings.h"
#include "report/cast.h"
#include "console/line_editor.h"
#include "report/notice.h"
#include "report/page.h"
#include "report/printer.h"
#include "report/run.h"
#include "console/terminal_mode.h"

namespace velor {
namespace {

// The states of one run. Every wait for input that finds none leads to quit,
// exactly as a "Q" would.
enum class State { title, input, confirm, compute, pause, prompt, quit, altered };

constexpr int page_base = cell(0, 0);

// The dialogue in local time by place: the place text typed (offered again
// on a later pass), the place taken and its zone, with the fold asked for.
struct LocalBirth {
    std::array<char, place_field_width + 1> text{};
    Place place;
    ZoneChoice zone;
    Fold fold = Fold::none;
};

constexpr std::string_view title_text =
    "\n\t\t VELOR: HINDU HOROSCOPE CASTING PROGRAM\n"
    "\t\t Type 'Q'<CR> to quit, 'H'<CR> for help:";
constexpr std::string_view name_prompt = "\nName of person or subject:";
constexpr std::string_view confirm_prompt =
    "\n      Is this Correct?. Type Y and <CR> to accept:";
constexpr std::string_view computation_message =
    "\n    The computation involves several hundred trignometric operations.\n"
    "    It takes about 2 seconds on a 80286 10MHz., with 80287 processor.\n"
    "    On a 8088 PC-XT with no 8087, it might take upto 3 minutes.";
constexpr std::string_view report_prompt =
    "Press P<CR> to print on paperon STDPRN port, H<CR> for help, Q<CR> to quit:";

void write(Console& console, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), console.output);
}

bool is(char answer, char letter) { return answer == letter || answer == letter - 'A' + 'a'; }

// The title screen: a rule, the title text and its one-character answer (Q
// quits, H shows the help first).
State title(Console& console, Run& run) {
    print_star_rule(console.output);
    write(console, title_text);
    const auto answer = read_answer(console);
    if (!answer) return State::quit;
    run.answer = *answer;
    if (is(run.answer, 'Q')) return State::quit;
    if (is(run.answer, 'H') && !show_help(console)) return State::quit;
    return State::input;
}

std::string clock_line(const ZoneChoice& zone) {
    switch (zone.kind) {
        case ZoneChoice::Kind::named:
            return "\tThe time is the local clock time of " + zone.name + ".\n";
        case ZoneChoice::Kind::mean_time:
            return "\tThe time is local mean time at the longitude entered below.\n";
        case ZoneChoice::Kind::offset: break;
    }
    return "\tThe time is local time at " + zone_shown_name(zone) + " from Universal Time.\n";
}

// The date and time entered first: UT, or the local clock time of the zone asked
// until the zone's clock shows it exactly once (or the fold chooses); the
// instructions name the clock in clock (clock_line of the zone when empty).
std::optional<CalendarTime> ask_entered_time(Console& console, const ZoneChoice* zone,
                                             const std::string& clock = {}) {
    if (zone == nullptr) return ask_date_time(console);
    for (;;) {
        const auto local = ask_date_time(console, clock.empty() ? clock_line(*zone) : clock);
        if (!local || zone->kind != ZoneChoice::Kind::named) return local;
        const ZoneResolution resolution = resolve_zone(*zone, date_to_day_time(*local), 0.0);
        if (resolution.resolved) return local;
        write(console, "\t" + unresolved_reading(*zone, resolution) +
                           "; enter it again, or start velor with --fold earlier or later.\n");
    }
}

// The UT entries of a local time in the zone, at the longitude (radians).
CalendarTime ut_entries_in(const ZoneChoice& zone, CalendarTime local, double longitude) {
    const ZoneResolution resolution =
        resolve_zone(zone, date_to_day_time(local), rad_to_deg(longitude));
    if (const std::string notice = mean_time_notice(zone, resolution); !notice.empty()) {
        std::fflush(stdout);
        std::fprintf(stderr, "velor: %s\n", notice.c_str());
    }
    CalendarTime ut = day_time_to_gregorian(resolution.ut);
    ut.weekday = 0;  // as the entries leave it
    return ut;
}

// The name (the one typed on an earlier pass offered again as the
// default), then the header composed and its rows shown for confirmation.
// False when input ends.
bool ask_name_and_show_header(Console& console, Run& run) {
    write(console, name_prompt);
    if (!edit_line(console, subject_name_width, run.subject_name,
                   std::string_view(run.subject_name.data()), name_prompt))
        return false;
    compose_header(run);
    write(console, "\n\n");
    print_rows(console.output, run.page, page_base, 1, 3);
    return true;
}

// The entries: date and time, longitude, latitude and name, then the
// header rows they fill, shown for confirmation.
State input(Console& console, Run& run, const ZoneChoice* zone) {
    clear_page(run.page, page_rows);
    const auto entered = ask_entered_time(console, zone);
    if (!entered) return State::quit;
    run.entered = *entered;
    const auto longitude = ask_longitude(console);
    if (!longitude) return State::quit;
    run.observer.longitude = *longitude;
    const auto latitude = ask_latitude(console);
    if (!latitude) return State::quit;
    run.observer.latitude = *latitude;
    if (zone != nullptr) run.entered = ut_entries_in(*zone, *entered, *longitude);

    return ask_name_and_show_header(console, run) ? State::confirm : State::quit;
}

// The confirmation's lines of the local time: the clock time entered with
// its zone and offset, and the place it is the clock of.
std::string local_time_lines(const LocalBirth& birth, const CalendarTime& local, double longitude) {
    const ZoneResolution zone = resolve_zone(birth.zone, date_to_day_time(local), rad_to_deg(longitude));
    char text[96];
    std::snprintf(text, sizeof text, "        Local time: %s%04d-%02d-%02d %02d:%02d, %s %s",
                  local.year < 0 ? "-" : "", std::abs(local.year), local.month, local.day,
                  local.hour, local.minute, birth.zone.name.c_str(),
                  offset_text(zone.offset_seconds).c_str());
    std::string lines = text;
    if (!zone.abbreviation.empty()) lines += " (" + zone.abbreviation + ")";
    return lines + "\n        Place: " + place_title(birth.place) + "\n";
}

// The entries in local time by place: the place by name, the date and time
// on its clock, the longitude and latitude (the place's by default) and the
// name, then the header rows and the local time for confirmation.
State input_local(Console& console, Run& run, LocalBirth& birth) {
    clear_page(run.page, page_rows);
    const std::optional<Place> place = ask_birth_place(console, birth.text);
    if (!place) return State::quit;
    const ZoneParse zone = parse_zone_choice(place->zone);
    if (!zone.problem.empty()) {
        write(console, "\t" + place->zone + ": " + zone.problem + "\n");
        return State::input;
    }
    birth.place = *place;
    birth.zone = zone.value;
    birth.zone.fold = birth.fold;
    const auto entered = ask_entered_time(
        console, &birth.zone,
        "\tThe time is the local clock time of " + place->name + " (" + place->zone + ").\n");
    if (!entered) return State::quit;
    const auto longitude = ask_longitude(console, place->longitude);
    if (!longitude) return State::quit;
    run.observer.longitude = *longitude;
    const auto latitude = ask_latitude(console, place->latitude);
    if (!latitude) return State::quit;
    run.observer.latitude = *latitude;
    run.entered = ut_entries_in(birth.zone, *entered, *longitude);

    if (!ask_name_and_show_header(console, run)) return State::quit;
    write(console, local_time_lines(birth, *entered, *longitude));
    return State::confirm;
}

// The confirmation: Y or Enter computes, Q quits, any other answer goes back
// to the entries.
State confirm(Console& console, Run& run) {
    write(console, confirm_prompt);
    const auto answer = read_answer(console);
    if (!answer) return State::quit;
    run.answer = *answer;
    if (is(run.answer, 'Q')) return State::quit;
    if (is(run.answer, 'Y') || run.answer == '\n') return State::compute;
    return State::input;
}

// The computation message and the cast, with the check of the protected
// texts on either side of it.
State compute(Console& console, Run& run) {
    print_star_rule(console.output);
    write(console, computation_message);
    print_star_rule(console.output);
    write(console, "\n");
    if (!texts_unaltered(banner_line, closing_notice)) return State::altered;
    cast_horoscope(run);
    if (!texts_unaltered(banner_line, closing_notice)) return State::altered;
    return State::pause;
}

// What an answer in the report loop (Q, H for help, P to print) does before the loop
// goes on to `next`.
State handle_report_answer(Console& console, Run& run, State next) {
    if (is(run.answer, 'Q')) return State::quit;
    if (is(run.answer, 'H')) {
        if (!show_help(console)) return State::quit;
    } else if (is(run.answer, 'P')) {
        std::fflush(console.output);
        print_page(run.page, stderr);
    }
    return next;
}

// The first view of the report: the charts and the date line, then a pause
// for one answer.
State pause(Console& console, Run& run) {
    print_rows(console.output, run.page, page_base, 8, 21);
    print_rows(console.output, run.page, page_base, 2, 1);
    const auto answer = read_answer(console);
    if (!answer) return State::quit;
    run.answer = *answer;
    return handle_report_answer(console, run, State::prompt);
}

// The second view: the body lines and the header, then the report prompt.
State prompt(Console& console, Run& run) {
    print_rows(console.output, run.page, page_base, 30, 13);
    print_star_rule(console.output);
    print_rows(console.output, run.page, page_base, 0, 7);
    write(console, report_prompt);
    const auto answer = read_answer(console);
    if (!answer) return State::quit;
    run.answer = *answer;
    return handle_report_answer(console, run, State::pause);
}

// Every Q, and every end of input, ends here: the notice, the banner line
// last, and exit status 0 (the caller restores the terminal and exits).
int quit_with_notice(Console& console) {
    print_notice(console.output);
    return 0;
}

int run_states(Console& console, Run& run, const ZoneChoice* zone, LocalBirth* local) {
    State state = State::title;
    for (;;) {
        switch (state) {
            case State::title: state = title(console, run); break;
            case State::input:
                state = local != nullptr ? input_local(console, run, *local)
                                         : input(console, run, zone);
                break;
            case State::confirm: state = confirm(console, run); break;
            case State::compute: state = compute(console, run); break;
            case State::pause: state = pause(console, run); break;
            case State::prompt: state = prompt(console, run); break;
            case State::quit: return quit_with_notice(console);
            case State::altered:
                std::fflush(console.output);
                std::fputs("velor: the banner line or the closing notice has been altered\n",
                           stderr);
                return 1;
        }
    }
}

int run_dialogue(const ZoneChoice* zone, const AyanamsaChoice& ayanamsa, LocalBirth* local) {
    // A write to a closed pipe (velor | head) fails with EPIPE instead of
    // ending the program where it stands, so that the run ends through its
    // own exit with the terminal restored.
    std::signal(SIGPIPE, SIG_IGN);
    guard_terminal(STDIN_FILENO);
    Console console = make_console(STDIN_FILENO, stdout);
    Run run;
    run.ayanamsa = ayanamsa;
    int status = run_states(console, run, zone, local);
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout) && console.output_error == 0;
    const int reason = console.output_error != 0 ? console.output_error : errno;
    restore_terminal();
    // Output that could not be written ended the dialogue at its next wait
    // for input, as the end of input does; the notice went nowhere, so the
    // run is no success.
    if (!written) {
        std::fprintf(stderr, "velor: cannot write to standard output: %s\n", std::strerror(reason));
        status = 1;
    }
    // Input that failed (a directory, an I/O error) ended the dialogue as
    // its end does, but the run is no success either; told as the batch
    // tells it.
    if (console.input_error != 0) {
        std::fprintf(stderr, "velor: cannot read standard input: %s\n",
                     std::strerror(console.input_error));
        status = 1;
    }
    return status;
}

}  // namespace

int run_program() { return run_dialogue(nullptr, velor_ayanamsa(), nullptr); }

int run_program(const ZoneChoice& zone) { return run_dialogue(&zone, velor_ayanamsa(), nullptr); }

int run_program(const ZoneChoice* zone, const AyanamsaChoice& ayanamsa) {
    return run_dialogue(zone, ayanamsa, nullptr);
}

int run_program_local(Fold fold, const AyanamsaChoice& ayanamsa) {
    LocalBirth local;
    local.fold = fold;
    return run_dialogue(nullptr, ayanamsa, &local);
}

}  // namespace velor
