/*
 * Each endpoint's command runs inside the process and comes back as a CommandOutput instead of
 * being written to standard output. The single horoscope, almanac, calendar, match and places
 * calls pass their options straight to the command's own function. The batch works on streams, so
 * its lines are read through an in-memory FILE and its two outputs are gathered by MemoryStream
 * objects.
 */
#include "serve/api_commands.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "commands/batch_jobs.h"
#include "commands/calendar_command.h"
#include "commands/batch_command.h"
#include "commands/horoscope_command.h"
#include "commands/match_command.h"
#include "commands/option_table.h"
#include "commands/options.h"
#include "commands/places_command.h"

namespace velor {
namespace {

// A stream whose bytes are gathered into a string.
class MemoryStream {
public:
    // text_ and length_ are declared before file_, so their initial values are set before
    // open_memstream gets their addresses. The stream keeps those addresses, so the object must be
    // neither copied nor moved.
    MemoryStream() : file_(open_memstream(&text_, &length_)) {}
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream() {
        if (file_ != nullptr) std::fclose(file_);
        std::free(text_);
    }
    std::FILE* file() const { return file_; }
    // The bytes written; the stream is closed.
    std::string take() {
        // Closing flushes the stream and brings text_ and length_ up to date, so it must come
        // before they are read. file_ is then cleared so that the destructor only frees the
        // buffer.
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
        return text_ == nullptr ? std::string() : std::string(text_, length_);
    }

private:
    char* text_ = nullptr;
    std::size_t length_ = 0;
    std::FILE* file_;
};

}  // namespace

CommandOutput api_horoscope(const OptionValues& options) { return run_horoscope(options); }

CommandOutput api_panchangam(const OptionValues& options) { return run_panchangam(options); }

CommandOutput api_calendar(const OptionValues& options) { return run_calendar(options); }

CommandOutput api_match(const OptionValues& options) { return run_match(options); }

CommandOutput api_places(const OptionValues& options) { return run_places(options); }

CommandOutput api_batch(const OptionValues& options, std::string_view lines) {
    // The options are checked before the lines are looked at, so a bad option is a usage error
    // even for an empty body.
    OptionValues with_input{{"batch", "-"}};
    with_input.insert(with_input.end(), options.begin(), options.end());
    const CommandLineParse parse = read_options(with_input, {}, {}, for_batch);
    if (!parse.error.empty())
        return usage_error(std::string_view(parse.error).substr(std::string_view("velor: ").size()));
    const BatchSettings settings = batch_settings(parse.command);
    CommandOutput output;
    if (lines.empty()) return output;  // no line, no output, as from an empty input
    // fmemopen takes a writable buffer, hence the copy, which must live until in is closed.
    std::string input(lines);
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    MemoryStream out, err;
    if (in == nullptr || out.file() == nullptr || err.file() == nullptr) {
        if (in != nullptr) std::fclose(in);
        output.status = 1;
        output.err = "velor: the batch's lines cannot be read in memory\n";
        return output;
    }
    output.status = run_batch_jobs(in, out.file(), err.file(), settings, 1);
    std::fclose(in);
    output.out = out.take();
    output.err = err.take();
    return output;
}

}  // namespace velor
