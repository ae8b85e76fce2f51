/*
 * Keeps the tables as delimited strings and answers questions about them by splitting and
 * comparing text. Building a RulesReading splits the star and sign rows once and numbers them from
 * 1 in row order; its lookups take those numbers and subtract one to index. A star and pada lead
 * through sign_of to a sign, on which vashya_class builds, while the pair tests compare names.
 * Score rows stay text until numbers parses them, and their positions follow the name list beside
 * them. Names must be spelled alike in all tables, because the text is the only link between them.
 */
#pragma once
// The matching rules read afresh from their document's tables, as text, for
// the tests to hold the program's tables and rules against: a second
// transcription, looked up by name, that shares nothing with
// src/core/matching but the star and sign numbering.
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace velor::test_support {

// Table 2.1, a row per star: name | sign(s) | gana | yoni | rajju | nadi.
inline const std::array<const char*, 27> rules_star_rows = {
    "Aswini|Mesham|deva|male horse|foot, ascending|adi",
    "Bharani|Mesham|manushya|male elephant|thigh, ascending|madhya",
    "Karthikai|pada 1 Mesham, padas 2-4 Vrishabham|rakshasa|female sheep|navel, ascending|antya",
    "Rohini|Vrishabham|manushya|male serpent|neck, ascending|antya",
    "Mrugasirsham|padas 1-2 Vrishabham, padas 3-4 Mithunam|deva|female serpent|head|madhya",
    "Thiruvadhirai|Mithunam|manushya|female dog|neck, descending|adi",
    "Punarpoosam|padas 1-3 Mithunam, pada 4 Katakam|deva|female cat|navel, descending|adi",
    "Poosam|Katakam|deva|male sheep|thigh, descending|madhya",
    "Aayilyam|Katakam|rakshasa|male cat|foot, descending|antya",
    "Magam|Simham|rakshasa|male rat|foot, ascending|antya",
    "Pooram|Simham|manushya|female rat|thigh, ascending|madhya",
    "Utthiram|pada 1 Simham, padas 2-4 Kanya|manushya|male cow|navel, ascending|adi",
    "Astham|Kanya|deva|female buffalo|neck, ascending|adi",
    "Chittirai|padas 1-2 Kanya, padas 3-4 Thula|rakshasa|female tiger|head|madhya",
    "Swati|Thula|deva|male buffalo|neck, descending|antya",
    "Visakam|padas 1-3 Thula, pada 4 Vrischikam|rakshasa|male tiger|navel, descending|antya",
    "Anusham|Vrischikam|deva|female deer|thigh, descending|madhya",
    "Keyttaai|Vrischikam|rakshasa|male deer|foot, descending|adi",
    "Moolam|Dhanusam|rakshasa|male dog|foot, ascending|adi",
    "Pooradam|Dhanusam|manushya|male monkey|thigh, ascending|madhya",
    "Utthiradam|pada 1 Dhanusam, padas 2-4 Makaram|manushya|male mongoose|navel, ascending|antya",
    "Thiruvonam|Makaram|deva|female monkey|neck, ascending|antya",
    "Avittam|padas 1-2 Makaram, padas 3-4 Kumbham|rakshasa|female lion|head|madhya",
    "Sadayam|Kumbham|rakshasa|female horse|neck, descending|adi",
    "Poorattadhi|padas 1-3 Kumbham, pada 4 Meenam|manushya|male lion|navel, descending|adi",
    "Utthirattadhi|Meenam|manushya|female cow|thigh, descending|madhya",
    "Revathi|Meenam|deva|female elephant|foot, descending|antya",
};

// Table 2.2, a row per sign: name | lord | varna | vashya class | vasya signs.
inline const std::array<const char*, 12> rules_sign_rows = {
    "Mesham|Mars|kshatriya|chatushpada|Simham, Vrischikam",
    "Vrishabham|Venus|vaishya|chatushpada|Katakam, Thula",
    "Mithunam|Mercury|shudra|manava|Kanya",
    "Katakam|Moon|brahmin|jalachara|Vrischikam, Dhanusam",
    "Simham|Sun|kshatriya|vanachara|Thula",
    "Kanya|Mercury|vaishya|manava|Mithunam, Meenam",
    "Thula|Venus|shudra|manava|Kanya, Makaram",
    "Vrischikam|Mars|brahmin|keeta|Katakam",
    "Dhanusam|Jupiter|kshatriya|manava (first half), chatushpada (second half)|Meenam",
    "Makaram|Saturn|vaishya|chatushpada (first half), jalachara (second half)|Mesham, Kumbham",
    "Kumbham|Saturn|shudra|manava|Mesham",
    "Meenam|Jupiter|brahmin|jalachara|Makaram",
};

// Table 2.3 written out: the pair score of two lords, rows and columns Sun,
// Moon, Mars, Mercury, Jupiter, Venus, Saturn.
inline const std::array<const char*, 7> rules_lord_scores = {
    "5 5 5 4 5 0 0",       "5 5 4 1 4 0.5 0.5", "5 4 5 0.5 5 3 0.5", "4 1 0.5 5 0.5 5 4",
    "5 4 5 0.5 5 0.5 3",   "0 0.5 3 5 0.5 5 5", "0 0.5 0.5 4 3 5 5",
};
// The order here gives the row and column positions in rules_lord_scores, so the two must change
// together.
inline const std::array<const char*, 7> rules_lords = {"Sun",     "Moon",  "Mars",  "Mercury",
                                                       "Jupiter", "Venus", "Saturn"};

// Section 5's Vashya table (chatushpada, manava, jalachara, vanachara, keeta).
inline const std::array<const char*, 5> rules_vashya_classes = {"chatushpada", "manava",
                                                               "jalachara", "vanachara", "keeta"};
// Rows and columns both follow rules_vashya_classes. Manava is row 1 and vanachara column 3, which
// gives 0.
inline const std::array<const char*, 5> rules_vashya_rows = {
    "2 1 1 0.5 1", "1 2 0.5 0 1", "1 0.5 2 1 1", "0.5 0 1 2 0", "1 1 1 0 2"};

// Section 5's Yoni table.
inline const std::array<const char*, 14> rules_animals = {
    "horse", "elephant", "sheep",   "serpent", "dog",    "cat",      "rat",
    "cow",   "buffalo",  "tiger",   "deer",    "monkey", "mongoose", "lion"};
// Rows and columns follow rules_animals. An animal with itself scores 4, and the zeros fall on the
// pairs of rules_enemy_yonis: horse is row 0 and buffalo column 8, which gives 0.
inline const std::array<const char*, 14> rules_yoni_rows = {
    "4 2 2 3 2 2 2 1 0 1 3 3 2 1", "2 4 3 3 2 2 2 2 3 1 2 3 2 0", "2 3 4 2 1 2 1 3 3 1 2 0 3 1",
    "3 3 2 4 2 1 1 1 1 2 2 2 0 2", "2 2 1 2 4 2 1 2 2 1 0 2 1 1", "2 2 2 1 2 4 0 2 2 1 3 3 2 1",
    "2 2 1 1 1 0 4 2 2 2 2 2 1 2", "1 2 3 1 2 2 2 4 3 0 3 2 2 1", "0 3 3 1 2 2 2 3 4 1 2 2 2 1",
    "1 1 1 2 1 1 2 0 1 4 1 1 2 1", "3 2 2 2 0 3 2 3 2 1 4 2 2 1", "3 3 0 2 2 3 2 2 2 1 2 4 3 2",
    "2 2 3 0 1 2 1 2 2 2 2 3 4 2", "1 0 1 2 1 1 2 1 1 1 1 2 2 4"};

// Section 5's Gana table, rows the boy's gana, columns the girl's.
inline const std::array<const char*, 3> rules_ganas = {"deva", "manushya", "rakshasa"};
// This table is not symmetric, so the boy must pick the row: a deva boy with a manushya girl
// scores 5, a manushya boy with a deva girl 6.
inline const std::array<const char*, 3> rules_gana_rows = {"6 5 1", "6 6 0", "0 0 6"};

// The enemy yonis and vedha pairs of 2.1 and 2.4, by name.
inline const std::array<const char*, 7> rules_enemy_yonis = {
    "horse buffalo", "elephant lion", "sheep monkey", "serpent mongoose",
    "dog deer",      "cat rat",       "cow tiger"};
// Twenty-four stars have one partner each. The last three entries join Mrugasirsham, Chittirai and
// Avittam with one another, so each of these has two.
inline const std::array<const char*, 15> rules_vedha_pairs = {
    "Aswini Keyttaai",   "Bharani Anusham",        "Karthikai Visakam",     "Rohini Swati",
    "Thiruvadhirai Thiruvonam", "Punarpoosam Utthiradam", "Poosam Pooradam", "Aayilyam Moolam",
    "Magam Revathi",     "Pooram Utthirattadhi",   "Utthiram Poorattadhi",  "Astham Sadayam",
    "Mrugasirsham Chittirai", "Mrugasirsham Avittam", "Chittirai Avittam"};

// Half signs for the Vashya koota, the padas of the first halves.
inline const std::array<const char*, 2> rules_first_halves = {
    "Moolam 1 2 3 4, Pooradam 1", "Utthiradam 2 3 4, Thiruvonam 1 2"};

// Blanks are kept, so a piece that follows a comma still begins with one and the callers have to
// strip it. Empty text gives no parts, and a separator at the very end adds no empty part.
inline std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, at)) parts.push_back(part);
    return parts;
}

// Reading stops at the first word that is not a number, so a mistyped row comes out short without
// any error.
inline std::vector<double> numbers(const char* text) {
    std::vector<double> values;
    std::stringstream in(text);
    double v;
    while (in >> v) values.push_back(v);
    return values;
}

// The document's tables as text, looked up by star and sign number.
struct RulesReading {
    std::vector<std::vector<std::string>> stars;  // index star - 1: the six fields
    std::vector<std::vector<std::string>> signs;  // index sign - 1: the five fields
    // These maps lead from a name back to its number, counted from 1.
    std::map<std::string, int> star_number, sign_number;

    // The rows must be split before the maps are filled, since the names come from the first
    // fields. A row's place in its table is its number, so moving a row renumbers the star or
    // sign.
    RulesReading() {
        for (const char* row : rules_star_rows) stars.push_back(split(row, '|'));
        for (const char* row : rules_sign_rows) signs.push_back(split(row, '|'));
        for (int i = 0; i < 27; ++i) star_number[stars[i][0]] = i + 1;
        for (int i = 0; i < 12; ++i) sign_number[signs[i][0]] = i + 1;
    }

    // The sign of a pada from the star's sign column ("pada 1 Mesham, padas
    // 2-4 Vrishabham" or one sign's name).
    int sign_of(int star, int pada) const {
        const std::string& column = stars[star - 1][1];
        // A star that lies in one sign has just that sign's name here, and the pada plays no part.
        // Only the divided stars go on to the ranges below.
        if (sign_number.count(column)) return sign_number.at(column);
        for (std::string part : split(column, ',')) {
            if (part[0] == ' ') part.erase(0, 1);
            std::stringstream in(part);
            std::string word, range, sign;
            in >> word >> range >> sign;
            // The range is "1" or of the form "2-4", so its ends are the characters at 0 and 2.
            // This relies on padas being single digits.
            const int first = range[0] - '0';
            const int last = range.size() > 1 ? range[2] - '0' : first;
            // For star 3 and pada 3, "pada 1 Mesham" covers only 1, then "padas 2-4 Vrishabham"
            // covers 2 to 4, so the answer is 2.
            if (pada >= first && pada <= last) return sign_number.at(sign);
        }
        // No range held the pada. Zero is not a sign number and must not be used to index signs,
        // so callers pass padas from 1 to 4.
        return 0;
    }
    const std::string& gana(int star) const { return stars[star - 1][2]; }
    // The yoni field reads like "male horse"; the second word is the animal, and the sex is left
    // out.
    std::string animal(int star) const { return split(stars[star - 1][3], ' ')[1]; }
    // "foot, ascending" gives "foot", while "head" has no comma and comes back whole.
    std::string rajju_part(int star) const { return split(stars[star - 1][4], ',')[0]; }
    const std::string& nadi(int star) const { return stars[star - 1][5]; }
    const std::string& lord(int sign) const { return signs[sign - 1][1]; }
    const std::string& varna(int sign) const { return signs[sign - 1][2]; }

    // The Vashya class of a star and pada, with the half signs.
    std::string vashya_class(int star, int pada) const {
        const int sign = sign_of(star, pada);
        const std::string& column = signs[sign - 1][3];
        // Only Dhanusam and Makaram have brackets in this column; for the other signs the class
        // does not depend on the pada.
        if (column.find('(') == std::string::npos) return column;
        const std::string first = split(column, ' ')[0];
        // The part after the comma starts with a blank, so splitting it at blanks gives an empty
        // piece first and the class at index 1. For Dhanusam that is chatushpada, with manava as
        // the first half.
        const std::string second = split(split(column, ',')[1], ' ')[1];
        const std::string name = stars[star - 1][0];
        for (const char* half : rules_first_halves) {
            for (std::string entry : split(half, ',')) {
                // An entry is a star's name followed by the padas that lie in the first half of
                // its sign.
                const std::vector<std::string> words = split(entry[0] == ' ' ? entry.substr(1) : entry, ' ');
                if (words[0] != name) continue;
                for (std::size_t i = 1; i < words.size(); ++i)
                    if (words[i] == std::to_string(pada)) return first;
            }
        }
        // What is not listed belongs to the second half. Pooradam pada 1 is listed and gives
        // manava; pada 2 is not and gives chatushpada.
        return second;
    }
    // The relation has a direction, as only the girl's row is searched. A Mesham girl and a Simham
    // boy match, but a Simham girl and a Mesham boy do not, because Simham lists only Thula.
    bool vasya(int girl_sign, int boy_sign) const {
        for (std::string s : split(signs[girl_sign - 1][4], ',')) {
            if (s[0] == ' ') s.erase(0, 1);
            if (s == signs[boy_sign - 1][0]) return true;
        }
        return false;
    }
    // Both names must be spelled as in rules_lords, since an unknown one leaves its index at 0,
    // the Sun's place. Moon and Mercury give row 1 and column 3, a score of 1.
    double lord_score(const std::string& a, const std::string& b) const {
        int i = 0, j = 0;
        for (int k = 0; k < 7; ++k) {
            if (rules_lords[k] == a) i = k;
            if (rules_lords[k] == b) j = k;
        }
        return numbers(rules_lord_scores[i])[j];
    }
    // The names are compared as text, not as pointers. The result counts from 0, and -1 means the
    // name is absent, so it must be checked before it is used as an index.
    static int position(const char* const* names, int n, const std::string& name) {
        for (int k = 0; k < n; ++k)
            if (names[k] == name) return k;
        return -1;
    }
    // Each pair is written once in the table, so both orders are tried and the arguments may be
    // swapped freely.
    bool enemies(const std::string& a, const std::string& b) const {
        for (const char* pair : rules_enemy_yonis) {
            if (std::string(pair) == a + " " + b || std::string(pair) == b + " " + a) return true;
        }
        return false;
    }
    // Star numbers are turned into names first, because the pairs are listed by name. A star with
    // itself is in no pair and gives false.
    bool vedha(int a, int b) const {
        const std::string x = stars[a - 1][0], y = stars[b - 1][0];
        for (const char* pair : rules_vedha_pairs) {
            if (std::string(pair) == x + " " + y || std::string(pair) == y + " " + x) return true;
        }
        return false;
    }
};

}  // namespace velor::test_support
