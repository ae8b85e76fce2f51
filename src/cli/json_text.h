#pragma once
#include <string>
#include <string_view>

namespace velor {

// JSON is built in memory and written out whole, one call per object.

// A JSON string: quotation mark, reverse solidus and control characters
// escaped, every other byte as it stands (the texts are UTF-8).
void append_json_string(std::string& out, std::string_view text);

// A JSON number that reads back as the same double (the "%.17g" form); null
// for a value JSON cannot hold (infinite or not a number).
void append_json_number(std::string& out, double value);

// The members of one object, a comma before every one but the first. The
// caller writes the braces; a nested object or list is opened after key().
struct JsonMembers {
    std::string& out;
    bool first = true;

    void key(std::string_view name);
    void integer(std::string_view name, long value);
    void number(std::string_view name, double value);
    void text(std::string_view name, std::string_view value);
    void null(std::string_view name);

private:
    // The comma, quoted name and colon written into piece, returning its end;
    // null when the name needed the full string writer and went out at once.
    char* name_piece(std::string_view name, char* piece);
};

}  // namespace velor
