#include "commands/quoted_value.h"

#include "commands/options.h"

namespace velor {

std::string quoted_value(std::string_view text) {
    if (text.size() <= echoed_value_limit) return quoted(text);
    // Back over the continuation bytes of a sequence the limit would cut.
    std::size_t size = echoed_value_limit;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(text[size]) & 0xC0u) == 0x80u; ++back)
        --size;
    return quoted(text.substr(0, size)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace velor
