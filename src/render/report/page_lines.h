#pragma once
#include <string>

#include "report/page.h"

namespace velor {

// The 60 rows of the page as text lines: the 78 text columns of each row
// without its trailing blanks, then a line feed (no carriage returns).
std::string page_lines(const Page& page);

}  // namespace velor
