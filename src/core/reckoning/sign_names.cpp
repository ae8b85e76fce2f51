/*
 * Turns an index into a name through the bounds rule of name_entry, so out-of-range integers still
 * give a table entry.
 */
#include "reckoning/sign_names.h"

namespace velor {
namespace {

template <std::size_t N>
const char* lookup(const std::array<const char*, N>& names, int index) {
    // N follows the table: index 12 is "Soonyam" among the 13 Tamil names, but "Aries" among the
    // 12 English ones.
    return names[name_entry<N>(index)];
}

}  // namespace

const char* tamil_sign_name(int index) { return lookup(tamil_sign_names, index); }
const char* english_sign_name(int index) { return lookup(english_sign_names, index); }
const char* nakshatra_name(int index) { return lookup(nakshatra_names, index); }
const char* english_sign_spelling(int index) { return lookup(english_sign_spellings, index); }
const char* nakshatra_spelling(int index) { return lookup(nakshatra_spellings, index); }

}  // namespace velor
