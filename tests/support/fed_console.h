#pragma once
// A Console fed from a pipe holding a script of keystrokes, writing into
// memory, for the tests of the input layer and the dialogues.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"

namespace velor::testing {

class FedConsole {
public:
    explicit FedConsole(std::string_view script) {
        int fds[2];
        if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
        // Scripts are far below the pipe's capacity, so this never blocks.
        const ssize_t written = write(fds[1], script.data(), script.size());
        EXPECT_EQ(written, static_cast<ssize_t>(script.size()));
        close(fds[1]);
        read_end_ = fds[0];
        out_ = open_memstream(&buffer_, &size_);
        console = make_console(read_end_, out_);
    }
    ~FedConsole() {
        std::fclose(out_);
        std::free(buffer_);
        close(read_end_);
    }
    FedConsole(const FedConsole&) = delete;
    FedConsole& operator=(const FedConsole&) = delete;

    // Everything written to the console so far.
    std::string output() {
        std::fflush(out_);
        return std::string(buffer_, size_);
    }

    Console console;

private:
    int read_end_ = -1;
    std::FILE* out_ = nullptr;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace velor::testing
