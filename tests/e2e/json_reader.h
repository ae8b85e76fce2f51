#pragma once
// The JSON reader script (json_agrees_with_page.py) run from the end-to-end
// tests, and the temporary files it reads.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace velor::e2e {

inline std::string temporary_file(const std::string& contents) {
    char pattern[] = "/tmp/velor-cli-file-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    std::ofstream(pattern, std::ios::binary) << contents;
    return pattern;
}

struct PythonRun {
    int status = -1;
    std::string output;
};

// Runs the JSON reader script; nothing when Python is not there to run it.
inline PythonRun python(const std::string& arguments) {
    PythonRun run;
#ifdef VELOR_PYTHON
    const std::string command = std::string(VELOR_PYTHON) + " " + VELOR_JSON_CHECK + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
    (void)arguments;
#endif
    return run;
}

#ifdef VELOR_PYTHON
constexpr bool have_python = true;
#else
constexpr bool have_python = false;
#endif

}  // namespace velor::e2e
