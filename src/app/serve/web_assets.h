#pragma once
#include <string_view>

namespace velor {

// One file of the page, built into the program from src/app/serve/web/: the
// path it is served at ("/" for index.html), its Content-Type and bytes.
struct WebAsset {
    std::string_view path;
    std::string_view content_type;
    std::string_view bytes;
};

// The asset served at the path, or nullptr. Defined in the source file the
// build writes from the files of src/app/serve/web/ (tools/embed-web.cmake).
const WebAsset* find_web_asset(std::string_view path);

}  // namespace velor
