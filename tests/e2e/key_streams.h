#pragma once
// Seeded streams of keystrokes for fuzzing the dialogue: random bytes,
// control codes, escape sequences (well formed and broken), runs of
// Backspace (8 and 127), over-long fields, the one-letter answers of the
// main flow, and input that ends early. The generator is its own (splitmix64
// and plain remainders), so a seed gives the same stream with every compiler
// and standard library; a failing stream is reproduced from its seed alone.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace velor::fuzz {

class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // lowest .. highest, both included.
    int between(int lowest, int highest) {
        const auto span = static_cast<std::uint64_t>(highest - lowest + 1);
        return lowest + static_cast<int>(next() % span);
    }
    bool one_in(int n) { return between(1, n) == 1; }
    char byte() { return static_cast<char>(between(0, 255)); }
    char printable() { return static_cast<char>(between(32, 126)); }
    template <std::size_t N>
    std::string_view pick(const std::string_view (&choices)[N]) {
        return choices[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
    }

private:
    std::uint64_t state_;
};

inline std::string escape_sequence(Draw& d) {
    static constexpr std::string_view keys[] = {
        "\x1b[A",   "\x1b[B",    "\x1b[C",     "\x1b[D",   "\x1b[H",  "\x1b[F",
        "\x1b[3~",  "\x1b[2~",   "\x1b[5~",    "\x1b[6~",  "\x1b[1;5C", "\x1b[15~",
        "\x1bOA",   "\x1bOD",    "\x1bOP",     "\x1bOH",   "\x1b[[A", "\x1b[[E",
        "\x1bx",    "\x1b" "1",     "\x1b\x1b[A", "\x1b[200~", "\x1b[?25h", "\x1b[M !!"};
    switch (d.between(0, 5)) {
        case 0:
        case 1:
        case 2: return std::string(d.pick(keys));
        case 3: {  // a control sequence with many parameters
            std::string s = "\x1b[";
            for (int i = d.between(0, 120); i > 0; --i) s += static_cast<char>(d.between(0x20, 0x3F));
            if (!d.one_in(4)) s += static_cast<char>(d.between(0x40, 0x7E));
            return s;
        }
        case 4: {  // broken off by a byte that cannot belong to it
            static constexpr std::string_view starts[] = {"\x1b", "\x1b[", "\x1b[[", "\x1bO", "\x1b[1;"};
            std::string s(d.pick(starts));
            s += d.one_in(2) ? '\n' : static_cast<char>(d.between(0, 31));
            return s;
        }
        default: {  // Escape and anything
            std::string s = "\x1b";
            s += d.byte();
            return s;
        }
    }
}

inline std::string backspaces(Draw& d) {
    std::string s;
    for (int i = d.between(1, 9); i > 0; --i) s += d.one_in(2) ? '\b' : '\x7f';
    return s;
}

inline std::string number_text(Draw& d) {
    std::string s;
    if (d.one_in(3)) s += d.one_in(2) ? '-' : '+';
    for (int i = d.between(0, 6); i > 0; --i) s += static_cast<char>('0' + d.between(0, 9));
    return s;
}

inline std::string overlong(Draw& d) {
    std::string s;
    const bool digits = d.one_in(2);
    for (int i = d.between(20, 300); i > 0; --i)
        s += digits ? static_cast<char>('0' + d.between(0, 9)) : d.printable();
    return s;
}

inline std::string enter(Draw& d) {
    static constexpr std::string_view ends[] = {"\n", "\n", "\r", "\r\n"};
    return std::string(d.pick(ends));
}

// One answer to the title, the confirmation, the help or the report loop,
// sometimes with more on its line.
inline std::string answer(Draw& d) {
    static constexpr std::string_view letters[] = {"P", "p", "H", "h", "Q", "q", "Y",
                                                   "y", "",  "",  "n", "x", " q", "\t"};
    std::string s(d.pick(letters));
    if (d.one_in(4)) s += number_text(d);
    if (d.one_in(8)) s += escape_sequence(d);
    return s + "\n";
}

// Anything at all, one piece.
inline std::string piece(Draw& d) {
    switch (d.between(0, 9)) {
        case 0: return std::string(1, d.byte());
        case 1: return std::string(1, static_cast<char>(d.one_in(8) ? 127 : d.between(0, 31)));
        case 2: return escape_sequence(d);
        case 3: return backspaces(d);
        case 4: return number_text(d);
        case 5: return overlong(d);
        case 6: return answer(d);
        case 7: return enter(d);
        case 8: return std::string(1, d.printable());
        default: {
            std::string s;
            for (int i = d.between(1, 12); i > 0; --i) s += d.byte();
            return s;
        }
    }
}

// One field as a user might fill it: the default kept or erased, edited with
// stray keys, then Enter (or, now and then, no Enter at all).
inline std::string field(Draw& d) {
    std::string s;
    if (d.one_in(2)) s += backspaces(d);
    for (int i = d.between(0, 3); i > 0; --i) {
        switch (d.between(0, 5)) {
            case 0: s += number_text(d); break;
            case 1: s += escape_sequence(d); break;
            case 2: s += backspaces(d); break;
            case 3: s += overlong(d); break;
            default: s += piece(d); break;
        }
    }
    if (!d.one_in(12)) s += enter(d);
    return s;
}

// A whole stream. Half are pieces thrown together; the other half follow the
// dialogue's order (title, nine fields, name, confirmation, report loop), so
// that the report loop, the help and the printer are reached often. A third
// of all streams end at a random byte.
inline std::string key_stream(std::uint64_t seed) {
    Draw d(seed);
    std::string s;
    if (d.one_in(2)) {
        for (int i = d.between(0, 60); i > 0; --i) s += piece(d);
    } else {
        s += d.one_in(3) ? answer(d) : "\n";
        for (int pass = d.one_in(4) ? 2 : 1; pass > 0; --pass) {
            for (int f = 0; f < 9; ++f) s += d.one_in(3) ? field(d) : enter(d);
            s += d.one_in(3) ? field(d) : "Ravi\n";  // the name
            s += d.one_in(4) ? answer(d) : "y\n";    // the confirmation
        }
        for (int i = d.between(0, 12); i > 0; --i) s += d.one_in(5) ? piece(d) : answer(d);
        if (d.one_in(2)) s += "q\n";
    }
    if (d.one_in(3) && !s.empty()) s.resize(static_cast<std::size_t>(d.between(0, static_cast<int>(s.size()))));
    return s;
}

// The stream spelt out with C escapes, to paste into a reproduction.
inline std::string spelt(std::string_view s) {
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (u >= 32 && u <= 126) {
            out += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\%03o", u);
            out += code;
        }
    }
    return out;
}

}  // namespace velor::fuzz
