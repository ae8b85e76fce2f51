#pragma once
#include <string>
#include <string_view>

namespace velor {

// Makes sure the directory for a batch's SVG files is there, creating it
// (not its parents) when it is missing. Empty when it is ready, else why not.
std::string prepare_svg_directory(const char* directory);

// A file being written whole or not at all: the document goes to a new
// temporary file beside the target (same directory, so the same file
// system), which is renamed over the target once it is complete. Until then
// the target is untouched; on a failure, or when the OutputFile goes out of
// scope unfinished, the temporary file is removed. Move-only.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { discard(); }

    // Checks the target and makes the temporary file, before any work is
    // done for it. The target must be missing or a regular file this user
    // may write: a directory is refused as "cannot write it: Is a
    // directory", a symbolic link (never followed) as "cannot write it: Too
    // many levels of symbolic links", a FIFO, device or socket at once as "it
    // is not a regular file" (nothing is opened there, so nothing waits for
    // a reader). A replaced file's permission bits are kept. Empty when
    // ready, else why not (then nothing was made).
    std::string open(const std::string& path);

    // Writes the document whole to the temporary file and renames it over
    // the target. Empty when done, else why not: then the temporary file is
    // removed and the target is as it was. Only after a successful open().
    std::string finish(std::string_view document);

    // Removes the temporary file of an unfinished OutputFile.
    void discard();

    const std::string& temporary_path() const { return temporary_; }

private:
    std::string path_;
    std::string temporary_;  // empty when there is none
    int fd_ = -1;
};

// Writes the document to a file as OutputFile does, open() then finish().
// Empty when written whole, else why not.
std::string write_svg_file(const std::string& path, std::string_view document);

}  // namespace velor
