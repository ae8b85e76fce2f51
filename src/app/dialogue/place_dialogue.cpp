#include "dialogue/place_dialogue.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "console/line_editor.h"
#include "console/number_field.h"
#include "places/place_lookup.h"

namespace velor {
namespace {

constexpr std::string_view place_intro =
    "\n\tEnter the place of birth by its name: Chennai, or with its country\n"
    "\tcode or its state, Chennai, IN or Chennai, Tamil Nadu (accents and\n"
    "\tcapitals do not matter). Its coordinates and clock are then used.\n";
constexpr std::string_view place_prompt = "Enter the place of birth and <CR>:";
constexpr std::string_view choice_prompt =
    "Enter the number of the place (0 to enter the name again) and <CR>:";

void write(Console& console, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), console.output);
}

// "Chennai, Tamil Nadu, IN; 13.08784, 80.27847; Asia/Kolkata".
std::string place_line(const Place& place) {
    return place_title(place) + "; " + place.latitude_text + ", " + place.longitude_text + "; " +
           place.zone;
}

// The numbered candidates and the number typed: the place chosen, or
// nothing with chosen false for 0; nothing at the end of input.
std::optional<Place> choose(Console& console, const PlaceResolution& resolution, bool& ended) {
    for (std::size_t i = 0; i < resolution.candidates.size(); ++i) {
        const Place& place = resolution.candidates[i].place;
        char number[24];
        std::snprintf(number, sizeof number, "%2zu. ", i + 1);
        write(console, std::string(number) + place_line(place) + "; population " +
                           std::to_string(place.population) + "\n");
    }
    const auto count = static_cast<std::int16_t>(resolution.candidates.size());
    const auto chosen = read_number(console, choice_prompt, 2, 0, count, "1");
    if (!chosen) {
        ended = true;
        return std::nullopt;
    }
    if (*chosen == 0) return std::nullopt;
    return resolution.candidates[static_cast<std::size_t>(*chosen - 1)].place;
}

// The line before the numbered list: the problem, capitalized, without
// its last part where that tells how to write a name on the command line
// ("21 places have that name, none with 20 times the population of the
// next", "No place of that name in the atlas; the closest names").
std::string list_heading(const std::string& problem) {
    const std::size_t semicolon = problem.find(';');
    std::string heading = problem;
    if (semicolon != std::string::npos && problem.compare(semicolon, 6, "; the ") != 0)
        heading = problem.substr(0, semicolon);
    if (!heading.empty() && heading[0] >= 'a' && heading[0] <= 'z') heading[0] = static_cast<char>(heading[0] - 'a' + 'A');
    return heading;
}

}  // namespace

std::optional<Place> ask_birth_place(Console& console, std::span<char> text) {
    write(console, place_intro);
    for (;;) {
        write(console, place_prompt);
        const std::string offered(text.data());
        discard_rest_of_line(console);
        if (!edit_line(console, place_field_width, text, offered, place_prompt)) return std::nullopt;
        write(console, "\n");
        const std::string typed(text.data());
        if (typed.find_first_not_of(" \t") == std::string::npos) {
            write(console, "\tEnter a place's name, such as Chennai.\n");
            continue;
        }
        const PlaceResolution resolution = resolve_place(typed);
        if (resolution.found) {
            write(console, "\tTaken: " + place_line(resolution.place) + ".\n");
            if (!resolution.note.empty()) write(console, "\tThe name was " + resolution.note + ".\n");
            return resolution.place;
        }
        if (resolution.candidates.empty()) {
            write(console, "\t" + list_heading(resolution.problem) + "; enter it again.\n");
            continue;
        }
        write(console, "\t" + list_heading(resolution.problem) + ":\n");
        bool ended = false;
        const std::optional<Place> chosen = choose(console, resolution, ended);
        if (ended) return std::nullopt;
        if (chosen) {
            write(console, "\tTaken: " + place_line(*chosen) + ".\n");
            return chosen;
        }
    }
}

}  // namespace velor
