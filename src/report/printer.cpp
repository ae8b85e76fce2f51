/*
 * Appends a page's text to the file named by VELOR_PRINTER, or to velor.prn when that is unset or
 * empty. Failures travel as errno values, with 0 for success, and print_page also reports them on
 * err.
 */
#include "report/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velor {

const char* printer_path() {
    const char* path = std::getenv("VELOR_PRINTER");
    return (path != nullptr && path[0] != '\0') ? path : "velor.prn";
}

int append_to_file(const char* path, std::string_view text) {
    int fd;
    do {
        fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    int failure = 0;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            failure = errno;
            break;
        }
        // write may take only part of the text, so the loop goes on from where it stopped.
        done += static_cast<std::size_t>(n);
    }
    // Runs after a failed write too, but keeps that first error rather than replacing it.
    if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
    return failure;
}

int print_page(const Page& page, std::FILE* err) {
    const char* path = printer_path();
    const int failure = append_to_file(path, page_text(page));
    if (failure != 0) {
        std::fprintf(err, "velor: cannot print to %s: %s\n", path, std::strerror(failure));
        std::fflush(err);
    }
    return failure;
}

}  // namespace velor
