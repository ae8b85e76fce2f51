/*
 * Supplies the words for a computed match: fixed names for the enum values, and short sentences
 * explaining how each porutham was judged. The plain names are table lookups by enum value, while
 * porutham_detail builds its text from the counts and signs stored in the StarMatch and the traits
 * of the two stars. It calls the same vedha, yoni and lord functions as the scoring, so the
 * explanation cannot drift from the result. Functions returning a string_view hand out existing
 * text; those that compose text return an owning string.
 */
#include "matching/match_names.h"

#include <array>
#include <cstddef>

#include "reckoning/sign_names.h"

namespace velor::matching {
namespace {

std::size_t at(auto value) { return static_cast<std::size_t>(value); }

// The tables from here on are indexed by enum value, so their order must follow the enum
// declarations. A new enumerator needs its entry at the same place; an array given too few
// initialisers still compiles and leaves empty names at the end.
constexpr std::array<std::string_view, 3> gana_names = {"deva", "manushya", "rakshasa"};
constexpr std::array<std::string_view, animal_count> animal_names = {
    "horse", "elephant", "sheep", "serpent", "dog",    "cat",      "rat",
    "cow",   "buffalo",  "tiger", "deer",    "monkey", "mongoose", "lion"};
constexpr std::array<std::string_view, 5> rajju_parts = {"foot", "thigh", "navel", "neck", "head"};
constexpr std::array<std::string_view, 3> nadi_names = {"adi", "madhya", "antya"};
constexpr std::array<std::string_view, planet_count> planet_names = {
    "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};
// Varna values start at 1, so an empty entry fills index 0 and keeps the others in line.
constexpr std::array<std::string_view, 5> varna_names = {"", "shudra", "vaishya", "kshatriya",
                                                         "brahmin"};
constexpr std::array<std::string_view, vashya_class_count> vashya_names = {
    "chatushpada", "manava", "jalachara", "vanachara", "keeta"};
constexpr std::array<std::string_view, porutham_count> porutham_keys = {
    "dinam", "ganam",          "mahendram", "stree_deergham", "yoni",
    "rasi",  "rasi_athipathi", "vasyam",    "rajju",          "vedhai"};
constexpr std::array<std::string_view, porutham_count> porutham_titles = {
    "Dinam", "Ganam",          "Mahendram", "Stree Deergham", "Yoni",
    "Rasi",  "Rasi Athipathi", "Vasyam",    "Rajju",          "Vedhai"};
constexpr std::array<std::string_view, 3> result_keys = {"matched", "medium", "not_matched"};
// Differs from the keys in the third entry alone, which has a blank in place of the underscore.
constexpr std::array<std::string_view, 3> result_texts = {"matched", "medium", "not matched"};
// Two entries name the dosham behind the refusal; the plain last one stands for too few points.
constexpr std::array<std::string_view, 5> verdict_texts = {
    "not recommended: rajju dosham", "not recommended: vedhai dosham", "excellent", "acceptable",
    "not recommended"};
constexpr std::array<std::string_view, koota_count> koota_keys = {
    "varna", "vashya", "tara", "yoni", "graha_maitri", "gana", "bhakoot", "nadi"};
constexpr std::array<std::string_view, koota_count> koota_titles = {
    "Varna", "Vashya", "Tara", "Yoni", "Graha Maitri", "Gana", "Bhakoot", "Nadi"};

const StarTraits& traits(int star) { return star_traits[at(star - 1)]; }
const SignTraits& sign_of(int sign) { return sign_traits[at(sign - 1)]; }

std::string count_text(int count) { return "count " + std::to_string(count); }

std::string pair_text(std::string_view girl, std::string_view boy) {
    std::string text = "girl ";
    text += girl;
    text += ", boy ";
    text += boy;
    return text;
}

std::string vasya_list(int sign) {
    std::string text;
    for (int s = 1; s <= sign_count; ++s) {
        // Walks the mask from sign 1 upward, so the names come out in zodiac order whatever order
        // the bits were combined in. For sign 1 the list is the names of signs 5 and 8.
        if ((sign_of(sign).vasya_signs & sign_bit(s)) == 0) continue;
        if (!text.empty()) text += ", ";
        text += sign_name(s);
    }
    return text;
}

}  // namespace

std::string_view star_name(int star) {
    // The name table is 0-based, hence star - 1. Trimming shortens the view and leaves the
    // characters behind it untouched; the empty check guards back(), which must not be called on
    // an empty view.
    std::string_view name = nakshatra_name(star - 1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

std::string_view sign_name(int sign) { return tamil_sign_name(sign - 1); }

std::string_view gana_name(Gana gana) { return gana_names[at(gana)]; }
std::string_view animal_name(Animal animal) { return animal_names[at(animal)]; }

std::string yoni_name(const StarTraits& star) {
    return std::string(star.male ? "male " : "female ") + std::string(animal_name(star.animal));
}

std::string rajju_name(const StarTraits& star) {
    std::string text(rajju_parts[at(star.rajju)]);
    // Head stars have the way none, so neither suffix is added and the bare part name remains.
    if (star.way == RajjuWay::ascending) text += " (ascending)";
    if (star.way == RajjuWay::descending) text += " (descending)";
    return text;
}

std::string_view nadi_name(Nadi nadi) { return nadi_names[at(nadi)]; }
std::string_view planet_name(Planet planet) { return planet_names[at(planet)]; }
std::string_view varna_name(Varna varna) { return varna_names[at(varna)]; }
std::string_view vashya_class_name(VashyaClass kind) { return vashya_names[at(kind)]; }
std::string_view porutham_key(PoruthamKind kind) { return porutham_keys[at(kind)]; }
std::string_view porutham_title(PoruthamKind kind) { return porutham_titles[at(kind)]; }
std::string_view result_key(Result result) { return result_keys[at(result)]; }
std::string_view result_words(Result result) { return result_texts[at(result)]; }
std::string_view verdict_text(Verdict verdict) { return verdict_texts[at(verdict)]; }
std::string_view koota_key(KootaKind kind) { return koota_keys[at(kind)]; }
std::string_view koota_title(KootaKind kind) { return koota_titles[at(kind)]; }

// Takes counts and signs from the match as stored, so it expects one filled in by match_stars; a
// hand-built one with default signs would be described by those defaults.
std::string porutham_detail(const StarMatch& m, PoruthamKind kind) {
    const StarTraits& g = traits(m.girl.star);
    const StarTraits& b = traits(m.boy.star);
    switch (kind) {
        case PoruthamKind::dinam:
            return m.star_count == 1 ? "count 1, the same star" : count_text(m.star_count);
        case PoruthamKind::ganam: return pair_text(gana_name(g.gana), gana_name(b.gana));
        case PoruthamKind::mahendram:
        case PoruthamKind::stree_deergham: return count_text(m.star_count);
        case PoruthamKind::yoni:
            return pair_text(yoni_name(g), yoni_name(b)) +
                   (enemy_yonis(g.animal, b.animal) ? ", enemies" : "");
        case PoruthamKind::rasi:
            // Uses the count between signs, not stars, and the leading word tells the two apart in
            // the output.
            return "sign " + count_text(m.sign_count) + ", " + std::string(sign_name(m.girl_sign)) +
                   " to " + std::string(sign_name(m.boy_sign));
        case PoruthamKind::rasi_athipathi: {
            const Planet gl = sign_of(m.girl_sign).lord;
            const Planet bl = sign_of(m.boy_sign).lord;
            // For a girl of sign 4 and a boy of sign 3 this reads "girl Moon, boy Mercury, 1 of
            // 5", the 2 halves being written as whole points.
            return pair_text(planet_name(gl), planet_name(bl)) + ", " +
                   halves_text(lords_pair_halves(gl, bl)) + " of 5";
        }
        case PoruthamKind::vasyam:
            // Lists the signs in the girl's mask whether or not the boy's is among them, so a
            // reader can see why the porutham matched or failed.
            return std::string(sign_name(m.girl_sign)) + " to " + std::string(sign_name(m.boy_sign)) +
                   " (vasya: " + vasya_list(m.girl_sign) + ")";
        case PoruthamKind::rajju: return pair_text(rajju_name(g), rajju_name(b));
        case PoruthamKind::vedhai:
            return std::string(star_name(m.girl.star)) + " and " +
                   std::string(star_name(m.boy.star)) +
                   (vedha_pair(m.girl.star, m.boy.star) ? ": a vedha pair" : ": no vedha");
    }
    return {};
}

// Expects a count of zero or more: 3 becomes "1.5" and 8 becomes "4". Working on integers avoids
// any floating-point formatting.
std::string halves_text(int halves) {
    std::string text = std::to_string(halves / 2);
    if (halves % 2 != 0) text += ".5";
    return text;
}

}  // namespace velor::matching
