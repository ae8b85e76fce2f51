#pragma once
#include <cstdio>

#include "report/page.h"

namespace velor {

// The 60 rows of the page as text lines: the 78 text columns of each row
// without its trailing blanks, then a line feed (no carriage returns).
void write_page_lines(std::FILE* out, const Page& page);

// Exactly the 4799 characters the printer stream gets.
void write_printer_page(std::FILE* out, const Page& page);

}  // namespace velor
