#include "report/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "report/message_text.h"

namespace velor {
namespace {

// SIGPIPE (a FIFO whose reader has gone) and SIGXFSZ (the file-size limit
// reached) are ignored while the page is written, so that the write fails
// with EPIPE or EFBIG and is reported instead of ending the program; the
// actions they had come back afterwards.
class WriteSignalsIgnored {
public:
    WriteSignalsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &pipe_);
        sigaction(SIGXFSZ, &ignore, &file_size_);
    }
    ~WriteSignalsIgnored() {
        sigaction(SIGPIPE, &pipe_, nullptr);
        sigaction(SIGXFSZ, &file_size_, nullptr);
    }
    WriteSignalsIgnored(const WriteSignalsIgnored&) = delete;
    WriteSignalsIgnored& operator=(const WriteSignalsIgnored&) = delete;

private:
    struct sigaction pipe_ {};
    struct sigaction file_size_ {};
};

// A write cut short in a regular file (a full disk, the file-size limit)
// leaves no part of a page behind: the file is taken back to the length it
// had before, unless someone else has appended after this write meanwhile.
void take_back(int fd, std::size_t written) {
    struct stat now {};
    if (written == 0 || fstat(fd, &now) != 0 || !S_ISREG(now.st_mode)) return;
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    const auto length = static_cast<off_t>(written);
    if (end < length || now.st_size != end) return;
    int result;
    do {
        result = ::ftruncate(fd, end - length);
    } while (result != 0 && errno == EINTR);
}

bool is_fifo(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

const char* printer_path() {
    const char* path = std::getenv("VELOR_PRINTER");
    return (path != nullptr && path[0] != '\0') ? path : "velor.prn";
}

int append_to_file(const char* path, std::string_view text) {
    // Without blocking: a FIFO that nobody reads fails at once (ENXIO)
    // instead of waiting for a reader for ever.
    int fd;
    do {
        fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    // The page itself is written blocking, as a device or a slow reader
    // takes it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    int failure = 0;
    std::size_t done = 0;
    {
        const WriteSignalsIgnored ignored;
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                failure = errno;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    if (failure != 0) take_back(fd, done);
    if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
    return failure;
}

int print_page(const Page& page, std::FILE* err) {
    const char* path = printer_path();
    const int failure = append_to_file(path, page_text(page));
    if (failure != 0) {
        const std::string shown = escaped_for_message(path);
        const char* reason = failure == ENXIO && is_fifo(path)
                                 ? "it is a FIFO that nobody reads"
                                 : std::strerror(failure);
        std::fprintf(err, "velor: cannot print to %s: %s\n", shown.c_str(), reason);
        std::fflush(err);
    }
    return failure;
}

}  // namespace velor
