/*
 * Holds the program's two fixed texts, a checksum over both, and the functions that verify and
 * print them. The check works on the texts its caller passes in, not on the constants directly,
 * and printing does not run it.
 */
#include "report/notice.h"

namespace velor {

// The header's extern declarations give these constants external linkage; a namespace-scope const
// would otherwise be local to this file.
const std::string_view banner_line =
    "VELOR 1.01 Hindu horoscope casting program - free for personal use only";

const std::string_view closing_notice =
    "  ***********************************************************************\n"
    "    This program computes the positions of the bodies with the techniques\n"
    "    of celestial mechanics. It is more accurate than some of the makers of\n"
    "    traditional almanacs, and its figures may therefore differ from those\n"
    "    of the traditional (vakkya) almanacs. In general its results are closer\n"
    "    to those of the thiru-gaNitham method. For the methods and the tables\n"
    "    used, see the References:\n"
    "\n"
    "    [1] A university textbook of celestial mechanics.\n"
    "    [2] A book in Tamil on astrology for the family.\n"
    "    [3] An introduction to astrology for the beginner.\n"
    "    [4] A handbook of astronomical computing with a personal computer.\n"
    "    [5] The traditional almanacs of a temple, and of others.\n"
    "\n"
    "    This program may be used and copied freely for personal use, provided\n"
    "    it is copied whole and unchanged, with this notice and the banner line,\n"
    "    and no charge is made for it.\n"
    "\n"
    "  This software has no guarantee of any kind. You use it at your own risk.\n";

// FNV-1a of the banner line, a zero byte and the notice (the zero byte keeps
// a character moved from one text to the other from going unnoticed).
// Recompute it whenever either text above is changed on purpose.
constexpr std::uint64_t protected_texts_checksum = 0xac394764b41b8928ULL;

std::uint64_t fnv1a(std::string_view text, std::uint64_t hash) {
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits. The
        // product wraps modulo 2^64, and an empty text returns the hash unchanged.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

bool texts_unaltered(std::string_view banner, std::string_view notice) {
    // The innermost call runs first, so the order is banner, zero byte, notice. The explicit
    // length 1 takes in the literal's terminator, which a plain conversion would leave out.
    const std::uint64_t hash = fnv1a(notice, fnv1a(std::string_view("", 1), fnv1a(banner)));
    return hash == protected_texts_checksum;
}

void print_notice(std::FILE* out) {
    // The notice ends in a line feed, so the banner starts on its own line.
    std::fwrite(closing_notice.data(), 1, closing_notice.size(), out);
    std::fwrite(banner_line.data(), 1, banner_line.size(), out);
}

}  // namespace velor
