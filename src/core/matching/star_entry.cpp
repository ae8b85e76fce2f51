/*
 * Turns a typed star, with or without a pada, into a MatchStar or one sentence saying what is
 * wrong. parse_star trims the text, splits it at its colon, resolves the left side as a number or
 * a name, then checks the right side. The first failed check returns at once, so an entry carries
 * one problem at most.
 */
#include "matching/star_entry.h"

#include <cctype>

#include "matching/match_names.h"

namespace velor::matching {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool same_name(std::string_view text, std::string_view name) {
    if (text.size() != name.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // tolower is undefined for a negative char, so each byte is made unsigned first; bytes
        // beyond ASCII are negative where char is signed.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The star of a number or a name, or 0.
int star_of(std::string_view text) {
    if (all_digits(text)) {
        // The cap of two digits also keeps n small: "07" gives 0 * 10 + 7 = 7, while "007" is
        // refused before any sum.
        if (text.size() > 2) return 0;
        int n = 0;
        for (const char c : text) n = n * 10 + (c - '0');
        return n >= 1 && n <= star_count ? n : 0;
    }
    for (int star = 1; star <= star_count; ++star)
        if (same_name(text, star_name(star))) return star;
    return 0;
}

// "Karthikai:2 to :4" or "Karthikai:1".
std::string padas_text(int star, int first, int last) {
    std::string text(star_name(star));
    text += ":" + std::to_string(first);
    if (last != first) text += " to :" + std::to_string(last);
    return text;
}

}  // namespace

// Walks from pada 2 to the first one whose sign differs from pada 1's. If padas 1 and 2 share a
// sign and 3 does not, split ends at 3 and the ranges are 1 to 2 and 3 to 4. The star must lie in
// two signs, which parse_star settles with star_pada_needed before calling.
std::string pada_choices(int star) {
    int split = 2;  // the first pada in the second sign
    while (split < 4 && star_sign(star, split) == star_sign(star, 1)) ++split;
    return padas_text(star, 1, split - 1) + " (" + std::string(sign_name(star_sign(star, 1))) +
           ") or " + padas_text(star, split, 4) + " (" +
           std::string(sign_name(star_sign(star, 4))) + ")";
}

StarEntry parse_star(std::string_view text) {
    StarEntry entry;
    const std::string_view whole = trimmed(text);
    if (whole.empty()) {
        entry.problem = "no star given; expected " + std::string(star_form);
        return entry;
    }
    const std::size_t colon = whole.find(':');
    if (colon != std::string_view::npos && whole.find(':', colon + 1) != std::string_view::npos) {
        entry.problem = "more than one ':'; expected " + std::string(star_form);
        return entry;
    }
    // Without a colon, colon is npos and substr takes the whole text.
    const std::string_view star_text = trimmed(whole.substr(0, colon));
    const int star = star_of(star_text);
    if (star == 0) {
        entry.problem = all_digits(star_text) ? "no star of that number; expected "
                                              : "no star of that name; expected ";
        entry.problem += star_form;
        return entry;
    }
    int pada = 0;
    if (colon != std::string_view::npos) {
        const std::string_view pada_text = trimmed(whole.substr(colon + 1));
        // Exactly one character is accepted, so "rohini:" and "rohini:02" both fail here.
        if (pada_text.size() != 1 || pada_text[0] < '1' || pada_text[0] > '4') {
            entry.problem = "the pada is 1, 2, 3 or 4; expected " + std::string(star_form);
            return entry;
        }
        pada = pada_text[0] - '0';
    } else if (star_pada_needed(star)) {
        entry.problem = std::string(star_name(star)) + " lies in two signs: give " +
                        pada_choices(star);
        return entry;
    }
    // A pada of 0 gets this far only for a star that needs none.
    entry.value = MatchStar{star, pada};
    return entry;
}

}  // namespace velor::matching
