/*
 * Turns typed text into a bounded 16-bit number. read_number loops over the prompt, edit_line,
 * field_number and the bounds check, and leaves the loop with an accepted value, or with nothing
 * when edit_line reports the end of input.
 */
#include "console/number_field.h"

#include <algorithm>
#include <array>

#include "console/line_editor.h"

namespace velor {

std::int64_t field_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Saturating keeps the sum from overflowing; the cap is far outside every
    // field's bounds.
    constexpr std::int64_t cap = 1'000'000'000;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(cap, value * 10 + (text[i] - '0'));
    }
    return negative ? -value : value;
}

std::optional<std::int16_t> read_number(Console& console, std::string_view prompt, int width,
                                        std::int16_t lowest, std::int16_t highest,
                                        std::string_view default_text) {
    // One element beyond the widest field leaves room for the terminator that edit_line writes.
    std::array<char, number_field_width + 1> field{};
    width = std::clamp(width, 0, number_field_width);
    for (;;) {
        std::fwrite(prompt.data(), 1, prompt.size(), console.output);
        discard_rest_of_line(console);
        if (!edit_line(console, width, field, default_text, prompt)) return std::nullopt;
        const std::int64_t value = field_number(std::string_view(field.data()));
        // edit_line does not echo Enter, so the line break is written here.
        std::fputc('\n', console.output);
        // Checked before narrowing: 70000 is refused here, whereas casting first would wrap it to
        // 4464.
        if (value >= lowest && value <= highest) return static_cast<std::int16_t>(value);
    }
}

}  // namespace velor
