/*
 * Writes a document through a temporary file that replaces the target by a rename.
 * OutputFile::open checks the target and creates the temporary file, finish writes, closes and
 * renames it, and discard removes it on failure or destruction. A temporary_ that is not empty
 * means that one whole_output_begins call still awaits its whole_output_ends, so each path that
 * clears it for good must make that call once.
 */
#include "commands/svg_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "commands/stop_signals.h"

namespace velor {
namespace {

std::string cannot_write(int error) { return std::string("cannot write it: ") + std::strerror(error); }

// The temporary file's path for a target: hidden, in the target's
// directory, named for the target, this process and an attempt number.
std::string temporary_name(const std::string& path, int attempt) {
    // For process 42 and attempt 0, "out/a.svg" gives "out/.a.svg.42-0.tmp"; a path without a
    // slash gets no directory part.
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return directory + "." + base + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) +
           ".tmp";
}

}  // namespace

std::string prepare_svg_directory(const char* directory) {
    struct stat status {};
    if (stat(directory, &status) == 0) {
        return S_ISDIR(status.st_mode) ? std::string() : std::string("it is not a directory");
    }
    // When stat failed for another reason than a missing path, mkdir is not tried and errno still
    // tells stat's error.
    if (errno == ENOENT && mkdir(directory, 0777) == 0) return {};
    return std::string("cannot create it: ") + std::strerror(errno);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::move(other.temporary_)), fd_(other.fd_) {
    // A moved-from string may still hold text; cleared, it keeps the other object's destructor
    // from removing the file and ending the piece of output a second time.
    other.temporary_.clear();
    other.fd_ = -1;
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        // The file held so far is dropped first, or its temporary file and its piece of output
        // would never be ended.
        discard();
        path_ = std::move(other.path_);
        temporary_ = std::move(other.temporary_);
        fd_ = other.fd_;
        other.temporary_.clear();
        other.fd_ = -1;
    }
    return *this;
}

std::string OutputFile::open(const std::string& path) {
    discard();
    struct stat target {};
    // lstat looks at a link itself, where stat would report the file it points to.
    const bool exists = lstat(path.c_str(), &target) == 0;
    if (!exists && errno != ENOENT) return cannot_write(errno);
    if (exists) {
        if (S_ISDIR(target.st_mode)) return cannot_write(EISDIR);
        if (S_ISLNK(target.st_mode)) return cannot_write(ELOOP);
        if (!S_ISREG(target.st_mode)) return "it is not a regular file";
        // A rename needs write permission on the directory only, so without this test a read-only
        // target would be replaced.
        if (access(path.c_str(), W_OK) != 0) return cannot_write(errno);
    }
    // From the temporary file's making to its rename or removal, a stop
    // waits (StopDeferral), so that none is left behind.
    whole_output_begins();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporary_name(path, attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // A name already taken moves on to the next number; after 100 taken names errno is still
        // EEXIST, which is what gets reported.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        // The mode given to open is cut by the umask, so a replaced file's bits are set
        // explicitly.
        if (exists && fchmod(fd, target.st_mode & 07777) != 0) {
            // Saved at once, because close and unlink may change errno.
            const int error = errno;
            close(fd);
            unlink(name.c_str());
            whole_output_ends();
            return cannot_write(error);
        }
        path_ = path;
        temporary_ = name;
        fd_ = fd;
        return {};
    }
    const int error = errno;
    whole_output_ends();
    return cannot_write(error);
}

std::string OutputFile::finish(std::string_view document) {
    if (fd_ < 0) return cannot_write(EBADF);
    std::size_t written = 0;
    while (written < document.size()) {
        const ssize_t n = write(fd_, document.data() + written, document.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 sets no errno, so EIO stands in for it and the loop cannot spin.
        if (n <= 0) {
            const std::string why = cannot_write(n < 0 ? errno : EIO);
            discard();
            return why;
        }
        written += static_cast<std::size_t>(n);
    }
    // fd_ is given up before close, so that discard after a failure does not close the descriptor
    // twice.
    const int fd = fd_;
    fd_ = -1;
    // close can report a late write error, and the rename is then skipped, which leaves the target
    // as it was.
    if (close(fd) != 0 || rename(temporary_.c_str(), path_.c_str()) != 0) {
        const std::string why = cannot_write(errno);
        discard();
        return why;
    }
    temporary_.clear();
    whole_output_ends();
    return {};
}

void OutputFile::discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (temporary_.empty()) return;
    unlink(temporary_.c_str());
    temporary_.clear();
    whole_output_ends();
}

std::string write_svg_file(const std::string& path, std::string_view document) {
    OutputFile file;
    if (std::string problem = file.open(path); !problem.empty()) return problem;
    return file.finish(document);
}

}  // namespace velor
