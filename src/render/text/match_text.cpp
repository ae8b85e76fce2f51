/*
 * Lays out finished match results as plain text, appending piece by piece to one string. Both
 * reports use person_text for a person's line, padded and right for the columns, and
 * conventions_line as their close. Column widths are written out separately for a heading and for
 * its rows, so a change to one has to be made in the other.
 */
#include "text/match_text.h"

#include <cstddef>
#include <cstdio>

#include "matching/match_names.h"

namespace velor {
namespace {

using namespace matching;

// The text padded with blanks to width columns (the names are ASCII).
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    // A text already as long as width comes back whole, not cut, so an overlong name pushes the
    // later columns to the right.
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

std::string right(std::string_view text, std::size_t width) {
    std::string out;
    // The sizes are unsigned; without this test a text longer than width would make the difference
    // wrap to a huge count.
    if (text.size() < width) out.append(width - text.size(), ' ');
    out += text;
    return out;
}

char result_mark(Result r) { return r == Result::matched ? '+' : r == Result::medium ? '~' : '-'; }

std::string chevvai_line(std::string_view who, const MatchPerson& person) {
    std::string line = padded(who, 6);
    if (!person.by_birth) return line + "given by star: not known\n";
    static constexpr const char* references[] = {"Lagnam", "Moon", "Venus"};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) line += "; ";
        line += std::string(references[i]) + " house " +
                std::to_string(person.chevvai.mars_house[i]) +
                (person.chevvai.dosham[i] ? ": dosham" : ": none");
    }
    return line + "\n";
}

// The verdict in the table's column: the two doshams without the words
// "not recommended" that the legend gives them.
std::string_view short_verdict(Verdict v) {
    if (v == Verdict::rajju_dosham) return "rajju dosham";
    if (v == Verdict::vedhai_dosham) return "vedhai dosham";
    return verdict_text(v);
}

// The suffix naming the padas a row covers: 1 to 4 gives nothing, as the row then stands for the
// whole star; 1 to 2 gives ":1-2"; 3 to 3 gives ":3".
std::string padas_text(const TableRow& row) {
    if (row.first_pada == 1 && row.last_pada == 4) return {};
    std::string text = ":" + std::to_string(row.first_pada);
    if (row.last_pada != row.first_pada) text += "-" + std::to_string(row.last_pada);
    return text;
}

}  // namespace

std::string person_text(MatchStar star) {
    std::string text(star_name(star.star));
    // Pada 0 stands for unknown and is left out of the text, though star_sign still receives it.
    if (star.pada != 0) text += ", pada " + std::to_string(star.pada);
    text += ", ";
    text += sign_name(star_sign(star.star, star.pada));
    return text;
}

std::string match_text(const MatchReading& reading) {
    const StarMatch& m = reading.match;
    std::string out = "Porutham (marriage matching)\n";
    out += "Girl  " + person_text(m.girl) + (reading.girl.by_birth ? " (from the birth)" : "") +
           "\n";
    out += "Boy   " + person_text(m.boy) + (reading.boy.by_birth ? " (from the birth)" : "") +
           "\n";
    if (!reading.ayanamsa.empty())
        out += "Births cast in the " + std::string(reading.ayanamsa) + " zodiac\n";
    out += "\n" + padded("Porutham", 16) + padded("Result", 13) + "Detail\n";
    // k serves both as the kind and as the index of its result, so the enumerators have to run
    // from 0 in the order of m.poruthams.
    for (int k = 0; k < porutham_count; ++k) {
        const auto kind = static_cast<PoruthamKind>(k);
        out += padded(porutham_title(kind), 16) +
               padded(result_words(m.poruthams[static_cast<std::size_t>(k)]), 13) +
               porutham_detail(m, kind) + "\n";
    }
    out += "Matched " + halves_text(m.matched_halves) + " of 10 (a medium counts half): " +
           std::string(verdict_text(m.verdict)) + "\n";
    out += "\n" + padded("Ashtakoota (guna milan)", 24) + right("Points", 8) + right("Max", 6) +
           "\n";
    for (int k = 0; k < koota_count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The points are held in halves and go through halves_text; the maximum is printed as it
        // stands.
        out += padded(koota_title(static_cast<KootaKind>(k)), 24) +
               right(halves_text(m.koota_halves[i]), 8) + right(std::to_string(koota_max[i]), 6) +
               "\n";
    }
    out += padded("Total", 24) + right(halves_text(m.total_halves), 8) +
           right(std::to_string(ashtakoota_max), 6) + "\n";
    // One birth is enough for this section; chevvai_line writes a substitute for a person given by
    // star.
    if (reading.girl.by_birth || reading.boy.by_birth) {
        out += "\nChevvai dosham: the house of Mars from each, dosham in 2, 4, 7, 8 and 12\n";
        out += chevvai_line("Girl", reading.girl);
        out += chevvai_line("Boy", reading.boy);
    }
    out += "\n";
    out += conventions_line;
    out += "\n";
    return out;
}

std::string match_table_text(MatchStar girl, const std::vector<TableRow>& rows) {
    std::string out = "Girl  " + person_text(girl) + ": every star as her match, best first\n\n";
    // The columns before the verdict take 4 + 17 + 12 + 11 + 5 + 6 + 2 = 57, which leaves it 23 of
    // the 80.
    out += "  # " + padded("Boy's star", 17) + padded("Sign", 12) + padded("Poruthams", 11) +
           right("Count", 5) + right("Guna", 6) + "  Verdict\n";
    // Rows are numbered as they come; nothing is sorted here, so the caller has to pass them best
    // first.
    int rank = 0;
    for (const TableRow& row : rows) {
        ++rank;
        std::string marks;
        for (const Result r : row.match.poruthams) marks.push_back(result_mark(r));
        char number[16];
        std::snprintf(number, sizeof number, "%3d ", rank);
        out += number;
        out += padded(std::string(star_name(row.match.boy.star)) + padas_text(row), 17) +
               padded(sign_name(row.match.boy_sign), 12) + padded(marks, 11) +
               right(halves_text(row.match.matched_halves), 5) +
               right(halves_text(row.match.total_halves), 6) + "  " +
               std::string(short_verdict(row.match.verdict)) + "\n";
    }
    // The marks in a row carry no labels, so this list has to keep the order of
    // row.match.poruthams.
    out += "\nPoruthams in order: Dinam, Ganam, Mahendram, Stree Deergham, Yoni, Rasi,\n"
           "Rasi Athipathi, Vasyam, Rajju, Vedhai; + matched, ~ medium, - not matched.\n"
           "Count: matched of 10, a medium half; Guna: the Ashtakoota's points of 36.\n"
           "Rajju dosham and vedhai dosham: not recommended whatever the count.\n";
    out += conventions_line;
    out += "\n";
    return out;
}

}  // namespace velor
