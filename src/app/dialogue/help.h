#pragma once
#include <string_view>

#include "console/console.h"

namespace velor {

// The two pages of background, 21 and 20 lines, each beginning with a line
// feed and ending in its prompt without a line feed.
extern const std::string_view help_page_1;
extern const std::string_view help_page_2;

// Shows the pages in turn, 1, 2, 1, 2, ..., each after six line feeds,
// until an answer is "q" or "Q". Returns false when input ended instead.
bool show_help(Console& console);

}  // namespace velor
