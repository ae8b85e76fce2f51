#pragma once
#include <span>
#include <string_view>

#include "console/console.h"

namespace velor {

// One-line editor. The default (at most width characters of it; it may be
// the text itself) is shown already typed; keys are read one at a time
// without echo until Enter (13 or 10). Backspace (8 or 127) erases the last
// character; any other key is held while fewer than width are held, and
// echoed when printable. The held text is left terminated in text, without a
// final carriage return or line feed. width is cut to text.size() - 1, so
// nothing is written past the text.
//
// When the program is continued after a stop in the middle of the field,
// the row is written again from its start: the last line of prompt (the
// text written before the field on its row) and the printable keys held.
//
// Returns false when input ended before Enter, or Ctrl-D (byte 4) was
// pressed on a terminal, which ends input (console.ended) as it does at the
// start of a line in the terminal's line mode; from a script the byte is a
// key as any other. The text then holds what was typed so far, terminated.
bool edit_line(Console& console, int width, std::span<char> text, std::string_view default_text,
               std::string_view prompt = {});

}  // namespace velor
