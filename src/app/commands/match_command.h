#pragma once
#include "commands/command_io.h"

namespace velor {

// `velor match`: the porutham of a girl and a boy. Each person is given by
// --girl-star / --boy-star STAR (a number 1-27 or a star's name in any
// case, optionally :PADA 1-4; the stars of two signs need the pada) or by
// birth: --girl-date, --girl-time, --girl-zone, --girl-longitude,
// --girl-latitude and --girl-fold (and the same with boy-), the forms and
// checks of the horoscope's own options, the star and pada those of the
// horoscope's Moon; --ayanamsa casts both births in that zodiac. --format
// text (default), json or svg, in any case. --table with the girl alone:
// her match with every star, best first, text or json. Every bad value or
// combination (a person given both ways or not at all, an unknown format)
// is a usage error naming the option and the accepted form; the options
// are those of the command's table, each given once.
CommandOutput run_match(const OptionValues& options);

}  // namespace velor
