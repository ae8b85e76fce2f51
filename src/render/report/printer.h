#pragma once
#include <cstdio>
#include <string_view>

#include "report/page.h"

namespace velor {

// The printer stream is a file: the path in VELOR_PRINTER, or velor.prn in
// the working directory when that is unset or empty.
const char* printer_path();

// Appends the text to the file at path, creating it if missing with the
// user's default permissions. Returns 0, or the errno of the failure: ENXIO
// for a FIFO that nobody reads (never waited for), EPIPE for one whose
// reader went away, EFBIG past the file-size limit, ENOSPC on a full disk,
// none of them ending the program. A regular file is left as it was when the
// text could not be written whole.
int append_to_file(const char* path, std::string_view text);

// Appends the whole page text (4799 characters) to the printer stream. A
// failure is told in one line on err, naming the file (control characters
// escaped) and the reason; the caller goes on either way. Returns 0, or the
// errno of the failure.
int print_page(const Page& page, std::FILE* err);

}  // namespace velor
