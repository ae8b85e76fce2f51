#include "commands/svg_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velor {

std::string prepare_svg_directory(const char* directory) {
    struct stat status {};
    if (stat(directory, &status) == 0) {
        return S_ISDIR(status.st_mode) ? std::string() : std::string("it is not a directory");
    }
    if (errno == ENOENT && mkdir(directory, 0777) == 0) return {};
    return std::string("cannot create it: ") + std::strerror(errno);
}

std::string write_svg_file(const std::string& path, std::string_view document) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return std::string("cannot write it: ") + std::strerror(errno);
    std::size_t written = 0;
    while (written < document.size()) {
        const ssize_t n = write(fd, document.data() + written, document.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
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
