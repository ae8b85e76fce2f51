#pragma once
#include <string>
#include <string_view>

#include "matching/match.h"

namespace velor::matching {

// The star's name as the program spells it (its page and JSON), without the
// blank the page's table carries after Aayilyam; star 1..27.
std::string_view star_name(int star);

// The sign's Tamil name, sign 1..12.
std::string_view sign_name(int sign);

// The names the JSON and the text use: "deva", "male horse", "foot
// (ascending)" (the head stars' part alone), "adi", "Mars", "kshatriya",
// "chatushpada".
std::string_view gana_name(Gana gana);
std::string_view animal_name(Animal animal);
std::string yoni_name(const StarTraits& star);
std::string rajju_name(const StarTraits& star);
std::string_view nadi_name(Nadi nadi);
std::string_view planet_name(Planet planet);
std::string_view varna_name(Varna varna);
std::string_view vashya_class_name(VashyaClass kind);

// "dinam" .. "vedhai", the JSON's names; "Dinam", "Stree Deergham" .. the
// text's.
std::string_view porutham_key(PoruthamKind kind);
std::string_view porutham_title(PoruthamKind kind);

// "matched", "medium", "not_matched"; the text's "matched", "medium", "not matched".
std::string_view result_key(Result result);
std::string_view result_words(Result result);

// The five verdicts: "not recommended: rajju dosham", "not recommended:
// vedhai dosham", "excellent", "acceptable", "not recommended".
std::string_view verdict_text(Verdict verdict);

// "varna" .. "nadi", the JSON's names; "Varna", "Graha Maitri" .. the text's.
std::string_view koota_key(KootaKind kind);
std::string_view koota_title(KootaKind kind);

// The short account of one porutham of the match: the count or the groups
// compared ("count 7", "girl deva, boy rakshasa").
std::string porutham_detail(const StarMatch& match, PoruthamKind kind);

// Points in halves as the outputs write them: "3", "1.5".
std::string halves_text(int halves);

}  // namespace velor::matching
