/*
 * Runs a whole batch from parsed options: opens the input, prepares the SVG directory, hands both
 * to run_batch_jobs and turns what happens into an exit status. Everything that can refuse the
 * batch with status 2 comes before the first line is read, so such a refusal leaves standard
 * output empty. Standard input is used as it stands and is not closed here; a file opened here is
 * closed on each way out.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands/batch.h"
#include "commands/batch_jobs.h"
#include "commands/batch_command.h"
#include "commands/svg_files.h"

namespace velor {

BatchSettings batch_settings(const CommandLine& command) {
    BatchSettings settings;
    settings.fold = command.fold;
    settings.charts.style = command.chart;
    settings.ayanamsa = command.request.ayanamsa;
    settings.chart = command.request.chart;
    settings.sunset = command.request.sunset;
    return settings;
}

int batch_command(const CommandLine& command) {
    const bool standard_input = command.batch_path == "-";
    std::FILE* in = standard_input ? stdin : std::fopen(command.batch_path.c_str(), "r");
    // A directory opens for reading but reads as nothing: it is refused as a
    // file that cannot be opened.
    struct stat st {};
    // The check is made on the open stream, not on the path, so it also covers standard input
    // redirected from a directory.
    if (in != nullptr && fstat(fileno(in), &st) == 0 && S_ISDIR(st.st_mode)) {
        if (!standard_input) std::fclose(in);
        in = nullptr;
        // Set after fclose, which may itself change errno, so that the message below gives the
        // directory as the reason.
        errno = EISDIR;
    }
    if (in == nullptr) {
        std::fprintf(stderr, "velor: --batch %s: cannot open it: %s\n",
                     quoted(command.batch_path).c_str(), std::strerror(errno));
        return 2;
    }
    BatchSettings settings = batch_settings(command);
    if (!command.svg_dir.empty()) {
        const std::string problem = prepare_svg_directory(command.svg_dir.c_str());
        if (!problem.empty()) {
            std::fprintf(stderr, "velor: --svg-dir %s: %s\n", quoted(command.svg_dir).c_str(),
                         problem.c_str());
            if (!standard_input) std::fclose(in);
            return 2;
        }
        // Only a pointer is kept: the command's string must outlive the run. Without --svg-dir it
        // stays null and no SVG files are written.
        settings.charts.directory = command.svg_dir.c_str();
    }
    // Zero or less means that no number was asked for.
    const int jobs = command.jobs > 0 ? command.jobs : available_processors();
    int status = run_batch_jobs(in, stdout, stderr, settings, jobs);
    if (!standard_input) std::fclose(in);
    // Output may still sit in the stream's buffer, so a full disk can show only at this flush; it
    // turns even a batch of good lines into status 1.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "velor: cannot write to standard output: %s\n", std::strerror(errno));
        status = 1;
    }
    return status;
}

int stream_batch(const OptionValues& options) {
    const CommandLineParse parse = read_options(options, {}, {}, for_batch);
    if (!parse.error.empty()) {
        std::fprintf(stderr, "%s\n", parse.error.c_str());
        return 2;
    }
    if (parse.command.action != CommandAction::batch) {
        std::fputs("velor: batch needs --batch FILE, or - for standard input\n", stderr);
        return 2;
    }
    return batch_command(parse.command);
}

}  // namespace velor
