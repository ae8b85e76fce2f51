/*
 * Shows two fixed pages of background text in alternation, driven by one-character answers from
 * the console. show_help chooses the page; show_page writes it, waits for the answer and reduces
 * it to three outcomes: turn the page, leave, or input ended. No position is kept between calls,
 * so each call starts at the first page.
 */
#include "dialogue/help.h"

#include <cstdio>

namespace velor {

// The prompt is part of the page text and names the direction of the turn, so it depends on the
// page order in show_help. The extern declaration in help.h gives this const external linkage.
const std::string_view help_page_1 =
    "\n"
    "  ***********************************************************************\n"
    "    Imagine the sky as a great globe with yourself at its centre. The globe\n"
    "    seems to turn about an axis that points to the pole star, and carries\n"
    "    the fixed stars along with it, so that every fixed star keeps its own\n"
    "    latitude and longitude on the globe. The Sun, the Moon and the planets\n"
    "    move among the fixed stars; their places are given relative to them.\n"
    "\n"
    "    There are three systems of reference, or zodiacs: the astronomical,\n"
    "    the western astrological and the Hindu astrological zodiac. The\n"
    "    astronomical and the Hindu zodiacs are very close to each other, while\n"
    "    the western one now differs from them by about 30 degrees. The\n"
    "    difference is attributed to the motion of the Sun around the centre\n"
    "    of the galaxy over about 1600 years.\n"
    "\n"
    "    The Hindu horoscope, for a given instant and place, is a chart of the\n"
    "    ecliptic longitudes of the Sun, the Moon, Mars, Mercury, Jupiter, Venus,\n"
    "    Saturn, the ascending and descending nodes of the Moon's orbit, and the\n"
    "    point of the ecliptic that is rising on the eastern horizon.\n"
    "  ***********************************************************************\n"
    "\tType 'Q' <CR> to quit help, any other key to see next page:";

const std::string_view help_page_2 =
    "\n"
    "  ***********************************************************************\n"
    "    The astronomers of the tradition devised methods of great precision\n"
    "    without the help of any calculator, and the annual almanacs of the\n"
    "    traditional (vakkya) school still follow their rules today. Careful\n"
    "    observation has shown, however, that errors of 2 or 3 degrees have\n"
    "    accumulated in those rules over the centuries since they were first\n"
    "    laid down.\n"
    "\n"
    "    There are three ways of dealing with those errors:\n"
    "    (i)   adding correction terms that bring the traditional figures up\n"
    "\tto date (the thiru-gaNitham method);\n"
    "    (ii)  computing from the ephemeris of an observatory for the required\n"
    "\tplace and time;\n"
    "    (iii) solving the equations of motion of the bodies by computer\n"
    "\t(celestial mechanics), whose results agree with the ephemeris\n"
    "\twithin 1/60 of a degree.\n"
    "    This program uses the third method.\n"
    "  ***********************************************************************\n"
    "\t Type 'Q' <CR> to quit help, any other key to see previous page:";

namespace {

constexpr std::string_view page_break = "\n\n\n\n\n\n";

// false when input ended, otherwise whether the answer asks to leave.
std::optional<bool> show_page(Console& console, std::string_view page) {
    std::fwrite(page_break.data(), 1, page_break.size(), console.output);
    std::fwrite(page.data(), 1, page.size(), console.output);
    const auto answer = read_answer(console);
    // Kept apart from false, which would turn the page and ask again although no input is left.
    if (!answer) return std::nullopt;
    // Any other answer, a bare Enter included, turns the page.
    return *answer == 'q' || *answer == 'Q';
}

}  // namespace

// The callers in main_flow.cpp go on with the dialogue on true and quit on false.
bool show_help(Console& console) {
    for (;;) {
        // After page 2 the outer loop starts again at page 1: the answers x, x, q show pages 1, 2,
        // 1 and return true.
        for (const std::string_view page : {help_page_1, help_page_2}) {
            const auto leave = show_page(console, page);
            // Tests whether there is an answer, not what it says; it must precede *leave, which is
            // undefined on an empty optional.
            if (!leave) return false;
            if (*leave) return true;
        }
    }
}

}  // namespace velor
