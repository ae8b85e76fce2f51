#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>


namespace velor {

// JSON is built in memory and written out whole, one call per object.

// The bytes a JSON string holds as they are: all but the quotation mark,
// the reverse solidus and the control characters.
inline constexpr std::array<bool, 256> json_plain_bytes = [] {
    std::array<bool, 256> table{};
    for (int b = 0x20; b < 256; ++b) table[static_cast<std::size_t>(b)] = true;
    table['"'] = false;
    table['\\'] = false;
    table[0x7F] = false;
    return table;
}();

constexpr bool json_plain_byte(char c) { return json_plain_bytes[static_cast<unsigned char>(c)]; }

// A JSON string: quotation mark, reverse solidus and control characters
// escaped, every well-formed UTF-8 sequence as it stands, and every byte that
// no well-formed sequence holds written as the text \xNN (in JSON "\\xNN"),
// so the string is valid UTF-8 whatever it is given.
void append_json_string(std::string& out, std::string_view text);

// A JSON number that reads back as the same double (the "%.17g" form); null
// for a value JSON cannot hold (infinite or not a number).
void append_json_number(std::string& out, double value);

// A member's name: a string literal, found when the program is built to
// need no escape and to be short, so it goes out as it stands; its length
// is known where it is written, and the copy is a few fixed moves.
class JsonName {
public:
    static constexpr std::size_t longest = 256;

    template <std::size_t N>
    consteval JsonName(const char (&name)[N]) : data_(name), size_(N - 1) {
        if (size_ > longest) throw "a member name longer than JsonName::longest";
        for (std::size_t i = 0; i < size_; ++i) {
            if (!json_plain_byte(name[i])) throw "a member name that needs an escape";
        }
    }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const char* data_;
    std::size_t size_;
};

// The text of the JSON being written, gathered in a buffer and handed to the
// string in pieces of a few kilobytes: whenever the buffer is full and once
// more at the end of the writer's scope.
class JsonOut {
public:
    explicit JsonOut(std::string& text) : text_(text) {}
    ~JsonOut() { flush(); }
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    // The most one room() may ask for.
    static constexpr std::size_t largest_room = 1024;

    void push_back(char c) {
        char* at = room(1);
        *at = c;
        written(at + 1);
    }
    // The text as it stands.
    void append(std::string_view text);
    // The text as a JSON string, append_json_string's form.
    void string(std::string_view text);
    // The number as append_json_number writes it.
    void number(double value);

    // At least n <= largest_room bytes to write at the pointer returned;
    // written(end) then takes them up to end.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(buffer_.data() + buffer_.size() - end_) < n) flush();
        return end_;
    }
    void written(char* end) { end_ = end; }

    void flush();

private:
    std::string& text_;
    std::array<char, 4096> buffer_;
    char* end_ = buffer_.data();
};

// An integer's text at `at`, up to 20 bytes; returns its end.
char* json_integer_at(char* at, long value);

// The members of one object, a comma before every one but the first. The
// caller writes the braces; a nested object or list is opened after key().
// The members are written where they are called (always_inline), so that
// each name is copied with its length as a constant.
struct JsonMembers {
    JsonOut& out;
    bool first = true;

    [[gnu::always_inline]] void key(JsonName name) {
        out.written(name_at(out.room(name.size() + 4), name));
    }

    [[gnu::always_inline]] void integer(JsonName name, long value) {
        out.written(json_integer_at(name_at(out.room(name.size() + 4 + 20), name), value));
    }

    [[gnu::always_inline]] void number(JsonName name, double value) {
        key(name);
        out.number(value);
    }

    [[gnu::always_inline]] void text(JsonName name, std::string_view value) {
        key(name);
        out.string(value);
    }

    [[gnu::always_inline]] void null(JsonName name) {
        key(name);
        out.append("null");
    }

private:
    // The comma, the quoted name and the colon, at `at`; returns their end.
    [[gnu::always_inline]] char* name_at(char* at, JsonName name) {
        *at = ',';
        at += first ? 0 : 1;
        first = false;
        *at++ = '"';
        std::memcpy(at, name.data(), name.size());
        at += name.size();
        *at++ = '"';
        *at++ = ':';
        return at;
    }
};

}  // namespace velor
