#pragma once
#include <string>
#include <string_view>

namespace velor {

// Makes sure the directory for a batch's SVG files is there, creating it
// (not its parents) when it is missing. Empty when it is ready, else why not.
std::string prepare_svg_directory(const char* directory);

// Writes the document to a file, replacing it; a symbolic link in its place
// is not followed. Empty when written whole, else why not.
std::string write_svg_file(const std::string& path, std::string_view document);

}  // namespace velor
