#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "report/fixed_form.h"

namespace velor {

// A name of at most 16 characters kept in a cell of 16 bytes, so that it is
// copied in one move of the whole cell.
struct ShortText {
    std::array<char, 16> cell{};
    std::size_t size = 0;
};

// The names of a table as short texts; a name too long for a cell does not
// compile.
template <std::size_t N>
constexpr std::array<ShortText, N> short_texts(const std::array<const char*, N>& names) {
    std::array<ShortText, N> texts{};
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t n = 0;
        for (; names[i][n] != '\0'; ++n) {
            if (n == texts[i].cell.size()) throw "a name longer than a short text's cell";
            texts[i].cell[n] = names[i][n];
        }
        texts[i].size = n;
    }
    return texts;
}

// The text of one page line built in a caller's buffer, piece by piece, each
// piece exactly as the printf conversion named beside it writes it (in the C
// locale), without going through printf's format interpreter. Like snprintf,
// it keeps the last byte of the buffer for the terminator and drops what
// does not fit. The bytes after the kept text are not kept.
//
// The pieces are always inlined: then a literal's copy has a constant length
// and the line's length lives in a register rather than in memory.
class LineText {
public:
    explicit LineText(std::span<char> buffer) : buffer_(buffer) {}

    // %s
    [[gnu::always_inline]] LineText& text(std::string_view piece) {
        // Whole, a literal's length is a constant, and so is the copy.
        if (piece.size() <= room()) {
            if (!piece.empty()) std::memcpy(buffer_.data() + length_, piece.data(), piece.size());
            length_ += piece.size();
        } else if (room() > 0) {
            std::memcpy(buffer_.data() + length_, piece.data(), room());
            length_ += room();
        }
        return *this;
    }
    [[gnu::always_inline]] LineText& text(const ShortText& piece) {
        if (room() >= piece.cell.size()) {
            std::memcpy(buffer_.data() + length_, piece.cell.data(), piece.cell.size());
            length_ += piece.size;
            return *this;
        }
        return text(std::string_view(piece.cell.data(), piece.size));
    }
    // %s of a terminated text, copied as far as its terminator in one pass.
    [[gnu::always_inline]] LineText& c_text(const char* piece) {
        const std::size_t limit = room();
        char* out = buffer_.data() + length_;
        std::size_t n = 0;
        while (n < limit && piece[n] != '\0') {
            out[n] = piece[n];
            ++n;
        }
        length_ += n;
        return *this;
    }
    // %<width>i (%<width>li)
    [[gnu::always_inline]] LineText& integer(long value, int width) {
        // A whole per-cent, a day or an hour: one or two digits.
        if (value >= 0 && value < 100 && width >= 0 && width <= 2 && room() >= 2) {
            char* out = buffer_.data() + length_;
            const auto v = static_cast<int>(value);
            if (v >= 10) {
                out[0] = static_cast<char>('0' + v / 10);
                out[1] = static_cast<char>('0' + v % 10);
                length_ += 2;
            } else if (width == 2) {
                out[0] = ' ';
                out[1] = static_cast<char>('0' + v);
                length_ += 2;
            } else {
                out[0] = static_cast<char>('0' + v);
                length_ += 1;
            }
            return *this;
        }
        char digits[whole_number_room];
        return padded(whole_number_text(digits, value, width));
    }
    // %<width>.<precision>f
    [[gnu::always_inline]] LineText& fixed(double value, int precision, int width) {
        // Written backward into a field of blanks: when the number is no
        // wider than the width, the field's last `width` bytes are the text.
        constexpr int field_size = 16;
        char field[field_size];
        std::memset(field, ' ', sizeof field);
        if (width >= 0 && width <= field_size) {
            if (const char* start = small_fixed_form(field + field_size, value, precision)) {
                const auto length = static_cast<int>(field + field_size - start);
                if (length <= width) start = field + field_size - width;
                const auto kept = static_cast<std::size_t>(field + field_size - start);
                return text(std::string_view(start, kept));
            }
        }
        char digits[any_fixed_room];
        return padded(any_fixed_text(digits, value, precision, width));
    }

    // What was kept, and the buffer terminated after it.
    std::string_view view() const { return {buffer_.data(), length_}; }
    void terminate() {
        if (!buffer_.empty()) buffer_[length_] = '\0';
    }

private:
    [[gnu::always_inline]] std::size_t room() const {
        return buffer_.empty() ? 0 : buffer_.size() - 1 - length_;
    }

    // The slower forms of the numbers give their text in a buffer of the
    // caller's, and the blanks to go before it; static, so that no call
    // takes the line's address and its length can stay in a register.
    struct Padded {
        int blanks;
        std::string_view text;
    };
    static constexpr std::size_t whole_number_room = 24;
    static constexpr std::size_t any_fixed_room = 352;
    static Padded whole_number_text(char (&digits)[whole_number_room], long value, int width);
    static Padded any_fixed_text(char (&digits)[any_fixed_room], double value, int precision,
                                 int width);

    [[gnu::always_inline]] LineText& padded(Padded piece) {
        static constexpr std::string_view blanks = "                                ";
        for (int pad = piece.blanks; pad > 0;) {
            const int most = static_cast<int>(blanks.size());
            const int n = pad < most ? pad : most;
            text(blanks.substr(0, static_cast<std::size_t>(n)));
            pad -= n;
        }
        return text(piece.text);
    }

    std::span<char> buffer_;
    std::size_t length_ = 0;
};

}  // namespace velor
