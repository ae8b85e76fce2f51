#pragma once
#include <array>

// The tables of marriage matching: one place for each, as the program's
// matching rules (doc/matching.md) write them out. Their published sources:
// the star attributes and the rajju and vedha lists as the Tamil porutham
// manuals give them (tamilhoroscope.in's Rajju and Vethai lists, the gana
// lists of manakkalayyampet.blogspot.com's Gana porutham); the sign lords'
// natural friendship of the classical texts (Brihat Parasara Hora Sastra,
// ch. 3); the Ashtakoota's Varna, Vashya, Yoni, Gana, Bhakoot and Nadi
// tables of the North Indian guna milan as astrolaabh.in and saravali.de
// state them. Points are kept in halves, so that every sum is exact.

namespace velor::matching {

enum class Gana : unsigned char { deva, manushya, rakshasa };
enum class Animal : unsigned char {
    horse, elephant, sheep, serpent, dog, cat, rat, cow, buffalo, tiger, deer, monkey,
    mongoose, lion
};
enum class RajjuPart : unsigned char { foot, thigh, navel, neck, head };
enum class RajjuWay : unsigned char { ascending, descending, none };  // none: the head stars
enum class Nadi : unsigned char { adi, madhya, antya };
enum class Planet : unsigned char { sun, moon, mars, mercury, jupiter, venus, saturn };
enum class Varna : unsigned char { shudra = 1, vaishya = 2, kshatriya = 3, brahmin = 4 };
enum class VashyaClass : unsigned char { chatushpada, manava, jalachara, vanachara, keeta };

inline constexpr int star_count = 27;
inline constexpr int sign_count = 12;
inline constexpr int animal_count = 14;
inline constexpr int planet_count = 7;
inline constexpr int vashya_class_count = 5;

// What a star brings to the matching (the rules' table 2.1).
struct StarTraits {
    Gana gana;
    Animal animal;
    bool male;  // the yoni's sex, reported and not scored
    RajjuPart rajju;
    RajjuWay way;
    Nadi nadi;
};

// Stars 1 (Aswini) to 27 (Revathi), at index star - 1.
inline constexpr std::array<StarTraits, star_count> star_traits = {{
    {Gana::deva, Animal::horse, true, RajjuPart::foot, RajjuWay::ascending, Nadi::adi},
    {Gana::manushya, Animal::elephant, true, RajjuPart::thigh, RajjuWay::ascending, Nadi::madhya},
    {Gana::rakshasa, Animal::sheep, false, RajjuPart::navel, RajjuWay::ascending, Nadi::antya},
    {Gana::manushya, Animal::serpent, true, RajjuPart::neck, RajjuWay::ascending, Nadi::antya},
    {Gana::deva, Animal::serpent, false, RajjuPart::head, RajjuWay::none, Nadi::madhya},
    {Gana::manushya, Animal::dog, false, RajjuPart::neck, RajjuWay::descending, Nadi::adi},
    {Gana::deva, Animal::cat, false, RajjuPart::navel, RajjuWay::descending, Nadi::adi},
    {Gana::deva, Animal::sheep, true, RajjuPart::thigh, RajjuWay::descending, Nadi::madhya},
    {Gana::rakshasa, Animal::cat, true, RajjuPart::foot, RajjuWay::descending, Nadi::antya},
    {Gana::rakshasa, Animal::rat, true, RajjuPart::foot, RajjuWay::ascending, Nadi::antya},
    {Gana::manushya, Animal::rat, false, RajjuPart::thigh, RajjuWay::ascending, Nadi::madhya},
    {Gana::manushya, Animal::cow, true, RajjuPart::navel, RajjuWay::ascending, Nadi::adi},
    {Gana::deva, Animal::buffalo, false, RajjuPart::neck, RajjuWay::ascending, Nadi::adi},
    {Gana::rakshasa, Animal::tiger, false, RajjuPart::head, RajjuWay::none, Nadi::madhya},
    {Gana::deva, Animal::buffalo, true, RajjuPart::neck, RajjuWay::descending, Nadi::antya},
    {Gana::rakshasa, Animal::tiger, true, RajjuPart::navel, RajjuWay::descending, Nadi::antya},
    {Gana::deva, Animal::deer, false, RajjuPart::thigh, RajjuWay::descending, Nadi::madhya},
    {Gana::rakshasa, Animal::deer, true, RajjuPart::foot, RajjuWay::descending, Nadi::adi},
    {Gana::rakshasa, Animal::dog, true, RajjuPart::foot, RajjuWay::ascending, Nadi::adi},
    {Gana::manushya, Animal::monkey, true, RajjuPart::thigh, RajjuWay::ascending, Nadi::madhya},
    {Gana::manushya, Animal::mongoose, true, RajjuPart::navel, RajjuWay::ascending, Nadi::antya},
    {Gana::deva, Animal::monkey, false, RajjuPart::neck, RajjuWay::ascending, Nadi::antya},
    {Gana::rakshasa, Animal::lion, false, RajjuPart::head, RajjuWay::none, Nadi::madhya},
    {Gana::rakshasa, Animal::horse, false, RajjuPart::neck, RajjuWay::descending, Nadi::adi},
    {Gana::manushya, Animal::lion, true, RajjuPart::navel, RajjuWay::descending, Nadi::adi},
    {Gana::manushya, Animal::cow, false, RajjuPart::thigh, RajjuWay::descending, Nadi::madhya},
    {Gana::deva, Animal::elephant, false, RajjuPart::foot, RajjuWay::descending, Nadi::antya},
}};

// What a sign brings (the rules' table 2.2): its lord, varna, vashya class
// (of its first half, and of its second for the two signs whose halves
// differ) and the signs vasya to it, for Vasyam, as a bit per sign (bit
// s - 1 for sign s).
struct SignTraits {
    Planet lord;
    Varna varna;
    VashyaClass first_half;
    VashyaClass second_half;
    unsigned short vasya_signs;
};

constexpr unsigned short sign_bit(int sign) { return static_cast<unsigned short>(1u << (sign - 1)); }

// Signs 1 (Mesham) to 12 (Meenam), at index sign - 1.
inline constexpr std::array<SignTraits, sign_count> sign_traits = {{
    {Planet::mars, Varna::kshatriya, VashyaClass::chatushpada, VashyaClass::chatushpada,
     static_cast<unsigned short>(sign_bit(5) | sign_bit(8))},
    {Planet::venus, Varna::vaishya, VashyaClass::chatushpada, VashyaClass::chatushpada,
     static_cast<unsigned short>(sign_bit(4) | sign_bit(7))},
    {Planet::mercury, Varna::shudra, VashyaClass::manava, VashyaClass::manava, sign_bit(6)},
    {Planet::moon, Varna::brahmin, VashyaClass::jalachara, VashyaClass::jalachara,
     static_cast<unsigned short>(sign_bit(8) | sign_bit(9))},
    {Planet::sun, Varna::kshatriya, VashyaClass::vanachara, VashyaClass::vanachara, sign_bit(7)},
    {Planet::mercury, Varna::vaishya, VashyaClass::manava, VashyaClass::manava,
     static_cast<unsigned short>(sign_bit(3) | sign_bit(12))},
    {Planet::venus, Varna::shudra, VashyaClass::manava, VashyaClass::manava,
     static_cast<unsigned short>(sign_bit(6) | sign_bit(10))},
    {Planet::mars, Varna::brahmin, VashyaClass::keeta, VashyaClass::keeta, sign_bit(4)},
    {Planet::jupiter, Varna::kshatriya, VashyaClass::manava, VashyaClass::chatushpada,
     sign_bit(12)},
    {Planet::saturn, Varna::vaishya, VashyaClass::chatushpada, VashyaClass::jalachara,
     static_cast<unsigned short>(sign_bit(1) | sign_bit(11))},
    {Planet::saturn, Varna::shudra, VashyaClass::manava, VashyaClass::manava, sign_bit(1)},
    {Planet::jupiter, Varna::brahmin, VashyaClass::jalachara, VashyaClass::jalachara,
     sign_bit(10)},
}};

// How the planet of the row regards the planet of the column (table 2.3,
// the natural friendship of Brihat Parasara Hora Sastra 3.55): friend,
// neutral or enemy; a planet's view of itself is not used.
enum class Regard : unsigned char { friend_, neutral, enemy };
inline constexpr std::array<std::array<Regard, planet_count>, planet_count> natural_regard = [] {
    constexpr Regard F = Regard::friend_, N = Regard::neutral, E = Regard::enemy;
    // Columns: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
    return std::array<std::array<Regard, planet_count>, planet_count>{{
        {F, F, F, N, F, E, E},  // Sun
        {F, F, N, F, N, N, N},  // Moon
        {F, F, F, E, F, N, N},  // Mars
        {F, E, N, F, N, F, N},  // Mercury
        {F, F, F, E, F, E, N},  // Jupiter
        {E, E, N, F, N, F, F},  // Venus
        {E, E, E, F, N, F, F},  // Saturn
    }};
}();

// A pair of lords scored from both views, in halves (the Graha Maitri scale
// 5, 4, 3, 1, 0.5, 0): same lord 10; friend and friend 10; friend and
// neutral 8; neutral and neutral 6; friend and enemy 2; neutral and enemy 1;
// enemy and enemy 0.
inline constexpr std::array<std::array<int, 3>, 3> regard_pair_halves = {{
    {10, 8, 2},  // friend with friend, neutral, enemy
    {8, 6, 1},   // neutral with ...
    {2, 1, 0},   // enemy with ...
}};

// The fifteen vedha pairs of stars (2.4), each once, the lower star first.
struct StarPair {
    int first;
    int second;
};
inline constexpr std::array<StarPair, 15> vedha_pairs = {{
    {1, 18}, {2, 17}, {3, 16}, {4, 15}, {6, 22}, {7, 21}, {8, 20}, {9, 19},
    {10, 27}, {11, 26}, {12, 25}, {13, 24}, {5, 14}, {5, 23}, {14, 23},
}};

// The seven enemy yonis (2.1), which reject Yoni porutham and score 0 in
// the Yoni koota.
struct AnimalPair {
    Animal first;
    Animal second;
};
inline constexpr std::array<AnimalPair, 7> enemy_animals = {{
    {Animal::horse, Animal::buffalo},
    {Animal::elephant, Animal::lion},
    {Animal::sheep, Animal::monkey},
    {Animal::serpent, Animal::mongoose},
    {Animal::dog, Animal::deer},
    {Animal::cat, Animal::rat},
    {Animal::cow, Animal::tiger},
}};

// Dinam when both have the same star (section 3, item 1): 2 matched, 1
// medium, 0 not matched, by star (index star - 1). Source: the same-star
// lists of swamydharisanam.gloriouswebtech.com and futuresamachar.com.
inline constexpr std::array<unsigned char, star_count> same_star_dinam = {
    1, 0, 1, 2, 1, 2, 1, 2, 0,  // Aswini .. Aayilyam
    2, 1, 1, 2, 1, 0, 2, 1, 0,  // Magam .. Keyttaai
    0, 1, 1, 2, 0, 0, 0, 2, 2,  // Moolam .. Revathi
};

// Dinam by the count from the girl's star to the boy's, index count - 1:
// matched for 2, 4, 6, 8, 9, 11, 13, 15, 18, 20, 24 and 26.
inline constexpr std::array<bool, star_count> dinam_good_count = {
    false, true, false, true, false, true, false, true, true,
    false, true, false, true, false, true, false, false, true,
    false, true, false, false, false, true, false, true, false,
};

// Vashya koota points in halves, by the girl's and the boy's class (order
// chatushpada, manava, jalachara, vanachara, keeta); symmetric.
inline constexpr std::array<std::array<int, vashya_class_count>, vashya_class_count>
    vashya_halves = {{
        {4, 2, 2, 1, 2},
        {2, 4, 1, 0, 2},
        {2, 1, 4, 2, 2},
        {1, 0, 2, 4, 0},
        {2, 2, 2, 0, 4},
    }};

// Yoni koota points (whole), by the two animals in the order of Animal;
// symmetric, its zeros exactly the enemy pairs.
inline constexpr std::array<std::array<int, animal_count>, animal_count> yoni_points = {{
    {4, 2, 2, 3, 2, 2, 2, 1, 0, 1, 3, 3, 2, 1},  // horse
    {2, 4, 3, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 0},  // elephant
    {2, 3, 4, 2, 1, 2, 1, 3, 3, 1, 2, 0, 3, 1},  // sheep
    {3, 3, 2, 4, 2, 1, 1, 1, 1, 2, 2, 2, 0, 2},  // serpent
    {2, 2, 1, 2, 4, 2, 1, 2, 2, 1, 0, 2, 1, 1},  // dog
    {2, 2, 2, 1, 2, 4, 0, 2, 2, 1, 3, 3, 2, 1},  // cat
    {2, 2, 1, 1, 1, 0, 4, 2, 2, 2, 2, 2, 1, 2},  // rat
    {1, 2, 3, 1, 2, 2, 2, 4, 3, 0, 3, 2, 2, 1},  // cow
    {0, 3, 3, 1, 2, 2, 2, 3, 4, 1, 2, 2, 2, 1},  // buffalo
    {1, 1, 1, 2, 1, 1, 2, 0, 1, 4, 1, 1, 2, 1},  // tiger
    {3, 2, 2, 2, 0, 3, 2, 3, 2, 1, 4, 2, 2, 1},  // deer
    {3, 3, 0, 2, 2, 3, 2, 2, 2, 1, 2, 4, 3, 2},  // monkey
    {2, 2, 3, 0, 1, 2, 1, 2, 2, 2, 2, 3, 4, 2},  // mongoose
    {1, 0, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 4},  // lion
}};

// Gana koota points (whole), rows the boy's gana, columns the girl's (not
// symmetric).
inline constexpr std::array<std::array<int, 3>, 3> gana_points = {{
    {6, 5, 1},  // boy deva
    {6, 6, 0},  // boy manushya
    {0, 0, 6},  // boy rakshasa
}};

}  // namespace velor::matching
