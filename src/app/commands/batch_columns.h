#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velor {

// The fields a batch line may hold.
enum class BatchField : unsigned char { date, time, zone, longitude, latitude, name, place };
inline constexpr std::size_t batch_field_count = 7;

// The order of a batch's fields: the fixed form
// date,time,zone,longitude,latitude,name (whose name is all after the fifth
// comma) until a header line names others.
struct BatchColumns {
    std::array<BatchField, batch_field_count> order = {
        BatchField::date,     BatchField::time, BatchField::zone, BatchField::longitude,
        BatchField::latitude, BatchField::name, BatchField::place};
    std::size_t count = 6;
    bool named = false;  // a header named them: every field split as CSV
};

// Whether the line is a header: field names split by commas, blanks around
// them and their case ignored, each of date, time, zone, longitude,
// latitude, name and place at most once, date and time among them. The
// fixed form's own header leaves the fixed form in force; any other sets
// the order it names for the lines after it.
bool read_batch_header(std::string_view line, BatchColumns& columns);

// A line split as CSV: fields at the commas outside quotes, blanks around
// each dropped, a field in double quotes taken as the text between them
// with "" for one quote (a comma inside is kept). False, with the problem
// named, when a quoted field does not end at its closing quote.
bool split_csv_line(std::string_view line, std::vector<std::string>& fields, std::string& problem);

}  // namespace velor
