/*
 * Builds the SVG text of a request and handles the disk side of a batch: a name for each document,
 * the directory, the writing. The text is complete in memory before any file is opened, as the
 * writer takes a finished document. The reasons returned by the disk functions leave out the path,
 * so a caller that wants it shown must add it.
 */
#include "cli/svg_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velor {

SvgHeading request_svg_heading(const HoroscopeRequest& request) {
    SvgHeading heading;
    // The view is measured to the first NUL, so whatever follows it in the name's storage stays
    // out of the heading.
    heading.name = std::string_view(request.name.data());
    heading.local = request.local;
    heading.zone_minutes = request.zone_minutes;
    heading.longitude_degrees = request.longitude_degrees;
    heading.latitude_degrees = request.latitude_degrees;
    heading.ayanamsa_name = request.ayanamsa.name.data();
    return heading;
}

std::string request_svg(const HoroscopeRequest& request, const Horoscope& horoscope,
                        ChartStyle style) {
    return horoscope_svg(horoscope, request_svg_heading(request), style);
}

std::string batch_svg_file_name(long line_number, std::string_view name) {
    constexpr std::size_t longest_name = 40;
    std::string safe;
    bool pending_gap = false;
    for (const char c : name) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!kept) {
            pending_gap = !safe.empty();
            continue;
        }
        if (pending_gap) safe.push_back('_');
        pending_gap = false;
        safe.push_back(c);
        if (safe.size() >= longest_name) break;
    }
    while (!safe.empty() && (safe.back() == '_' || safe.back() == '-')) safe.pop_back();
    char number[32];
    std::snprintf(number, sizeof number, "%04ld", line_number);
    return std::string(number) + (safe.empty() ? "" : "-" + safe) + ".svg";
}

std::string prepare_svg_directory(const char* directory) {
    struct stat status {};
    if (stat(directory, &status) == 0) {
        return S_ISDIR(status.st_mode) ? std::string() : std::string("it is not a directory");
    }
    // Only a missing entry leads to mkdir. After any other stat failure errno is still stat's, so
    // the message below gives the reason of whichever call failed last.
    if (errno == ENOENT && mkdir(directory, 0777) == 0) return {};
    return std::string("cannot create it: ") + std::strerror(errno);
}

std::string write_svg_file(const std::string& path, std::string_view document) {
    // O_TRUNC empties an existing file at once, so a write that fails later leaves it cut short,
    // not with its old content.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return std::string("cannot write it: ") + std::strerror(errno);
    std::size_t written = 0;
    while (written < document.size()) {
        // write may take fewer bytes than asked, so each pass continues from what has been
        // written.
        const ssize_t n = write(fd, document.data() + written, document.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The reason is taken before close, which may change errno.
            const std::string why = std::string("cannot write it: ") + std::strerror(errno);
            close(fd);
            return why;
        }
        written += static_cast<std::size_t>(n);
    }
    if (close(fd) != 0) return std::string("cannot write it: ") + std::strerror(errno);
    return {};
}

}  // namespace velor
