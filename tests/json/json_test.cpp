// The JSON writer's strings and numbers, and the run the command line casts:
// the tables it keeps for the JSON and its agreement with the page.
#include "json/json.h"
#include "json/json_text.h"
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "report/cast.h"
#include "report/request_cast.h"
#include "reckoning/ayanamsa.h"

namespace velor {
namespace {

template <class Write>
std::string written(Write write) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    write(out);
    std::fclose(out);
    std::string s(text, size);
    std::free(text);
    return s;
}

TEST(JsonString, EscapesQuotesBackslashesAndControlsAndKeepsUtf8) {
    struct Case {
        std::string text, json;
    } cases[] = {
        {"Ravi", "\"Ravi\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"a\nb\t\x01\x7f", "\"a\\u000ab\\u0009\\u0001\\u007f\""},
        {"Kum\xc3\xa1r", "\"Kum\xc3\xa1r\""},
        {"", "\"\""},
        // Bytes no well-formed UTF-8 sequence holds, as the messages show them.
        {"a\xff", "\"a\\\\xff\""},
        {"\xc3(\xe0\xae", "\"\\\\xc3(\\\\xe0\\\\xae\""},
        {"\xc0\xaf\xed\xa0\x80", "\"\\\\xc0\\\\xaf\\\\xed\\\\xa0\\\\x80\""},
        {"\xf0\x9f\x8c\x99\x80", "\"\xf0\x9f\x8c\x99\\\\x80\""},
    };
    for (const Case& c : cases) {
        std::string json;
        append_json_string(json, c.text);
        EXPECT_EQ(json, c.json);
    }
}

// Every byte at every place of the short texts, against the rule written
// out one byte at a time: the writer looks at a text in words, and a word
// must not hide a byte to escape nor mark a plain one.
TEST(JsonString, EveryByteAtEveryPlaceOfAShortText) {
    const auto escaped = [](std::string_view text) {
        std::string json = "\"";
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const auto byte = static_cast<unsigned char>(c);
            std::uint32_t code = 0;
            const std::size_t sequence = byte >= 0x80 ? utf8_sequence(text, i, code) : 1;
            if (sequence == 0) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\\\x%02x", byte);
                json += escape;
            } else if (sequence > 1) {
                json += text.substr(i, sequence);
                i += sequence - 1;
            } else if (c == '"' || c == '\\') {
                json += '\\';
                json += c;
            } else if (byte < 0x20 || byte == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                json += escape;
            } else {
                json += c;
            }
        }
        return json + "\"";
    };
    for (std::size_t size = 1; size <= 20; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text(size, 'a');
                text[at] = static_cast<char>(byte);
                // A lead byte alone, or a well-formed sequence after the byte.
                if (byte % 3 == 0) text[size - 1 - at] = '\xE0';
                if (byte % 3 == 1 && at + 3 < size) text.replace(at + 1, 3, "\xe0\xae\xb0");
                std::string written;
                {
                    JsonOut out{written};
                    out.string(text);
                }
                ASSERT_EQ(written, escaped(text)) << "byte " << byte << " at " << at << " of " << size;
            }
        }
    }
}

TEST(JsonString, ALongTextIsEscapedWholeInTheStringAndInTheWriter) {
    // Longer than the piece the writer escapes in its buffer, with escapes at
    // the ends of the pieces.
    std::string text;
    for (int i = 0; i < 700; ++i) text += i % 3 == 0 ? "\"" : "ab\x01";
    std::string expected = "\"";
    for (int i = 0; i < 700; ++i) expected += i % 3 == 0 ? "\\\"" : "ab\\u0001";
    expected += "\"";
    std::string appended;
    append_json_string(appended, text);
    EXPECT_EQ(appended, expected);
    std::string written;
    {
        JsonOut out{written};
        out.string(text);
    }
    EXPECT_EQ(written, expected);
}

// The pieces a long text is escaped in end between sequences, so that no
// well-formed sequence is cut in two and taken for malformed bytes; at every
// offset of a piece's end.
TEST(JsonString, ALongTextKeepsEveryUtf8SequenceWhole) {
    for (const std::string_view letter : {"\xc3\xa1", "\xe0\xae\xb0", "\xf0\x9f\x8c\x99"}) {
        for (std::size_t lead = 0; lead < 4; ++lead) {
            std::string text(lead, 'a');
            while (text.size() < 2000) text += letter;
            std::string appended;
            append_json_string(appended, text);
            EXPECT_EQ(appended, "\"" + text + "\"") << letter.size() << "-byte letters after " << lead;
            std::string written;
            {
                JsonOut out{written};
                out.string(text);
            }
            EXPECT_EQ(written, "\"" + text + "\"") << letter.size() << "-byte letters after " << lead;
        }
    }
}

// Each member after a comma, its name quoted as it stands; the text the
// writer gathers reaches the string whole however long it grows.
TEST(JsonMembers, EachMemberAfterACommaAndAllOfThemInTheString) {
    std::string out;
    {
        JsonOut json{out};
        JsonMembers m{json};
        m.integer("day", 5);
        m.text("say", "a\tb");
        m.number("half", 0.5);
        m.null("");
        m.number("far", std::ldexp(1.0, 200));
        m.key("list");
        json.append("[]");
    }
    EXPECT_EQ(out, "\"day\":5,\"say\":\"a\\u0009b\",\"half\":0.5,\"\":null,"
                   "\"far\":1.6069380442589903e+60,\"list\":[]");

    std::string expected, many;
    {
        JsonOut json{many};
        JsonMembers m{json};
        for (long i = 0; i < 3000; ++i) {
            const std::string value(static_cast<std::size_t>(i % 200), 'v');
            m.integer("n", -i * 1000003);
            m.text("t", value);
            expected += (i == 0 ? "" : ",") + std::string("\"n\":") + std::to_string(-i * 1000003) +
                        ",\"t\":\"" + value + "\"";
        }
    }
    EXPECT_EQ(many, expected);
}

TEST(JsonNumber, IsPrintfsSeventeenDigitForm) {
    // The numbers of the JSON have always been "%.17g"; building them in
    // memory must not change one character.
    std::mt19937_64 bits(20261220);
    std::uniform_real_distribution<double> degrees(-400.0, 400.0);
    for (int i = 0; i < 20000; ++i) {
        double v = i % 2 == 0 ? degrees(bits) : std::ldexp(degrees(bits), static_cast<int>(i % 300) - 150);
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.17g", v);
        std::string got;
        append_json_number(got, v);
        ASSERT_EQ(got, expected) << "for " << expected;
    }
}

TEST(JsonNumber, ReadsBackAsTheSameDouble) {
    const double values[] = {0.1,          1.0 / 3.0,  -0.0,    22.2637852572432, 1e-300,
                             6.283185308, 359.99999999999994, -1.7976931348623157e308, 5e-324};
    for (const double v : values) {
        std::string text;
        append_json_number(text, v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
        EXPECT_EQ(std::signbit(std::strtod(text.c_str(), nullptr)), std::signbit(v)) << text;
    }
    for (const double v : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        std::string text;
        append_json_number(text, v);
        EXPECT_EQ(text, "null");
    }
}

HoroscopeRequest chennai() {
    HoroscopeRequest r;
    r.local.year = 1991;
    r.local.month = 9;
    r.local.day = 1;
    r.local.hour = 17;
    r.local.minute = 30;
    r.local.second = 30;
    r.zone_minutes = 330;
    r.longitude_degrees = (80 * 60 + 16) / 60.0;
    r.latitude_degrees = (13 * 60 + 5) / 60.0;
    set_request_name(r, "Ravi");
    EXPECT_EQ(set_ut_entries(r), "");
    return r;
}

TEST(CastRequest, TheRunKeepsTheTableOnEitherSideOfTheSiderealPass) {
    velor::Run run;
    ASSERT_TRUE(cast_request(chennai(), run));
    EXPECT_EQ(run.entered.hour, 12) << "the UT entries are the run's entries";
    EXPECT_EQ(run.horoscope.ayanamsa, ayanamsa(run.now));
    for (std::size_t slot = 0; slot < run.horoscope.navaamsam.size(); ++slot) {
        EXPECT_EQ(run.horoscope.sidereal[slot].longitude,
                  sidereal_longitude(run.now, run.horoscope.tropical[slot].longitude))
            << "slot " << slot;
        EXPECT_EQ(run.horoscope.navaamsam[slot].longitude, run.horoscope.sidereal[slot].longitude * 9.0)
            << "slot " << slot << ": the navaamsam transform comes after";
    }
    EXPECT_EQ(run.horoscope.tropical[slot_sun].longitude, run.horoscope.sun.longitude);
    EXPECT_EQ(run.horoscope.tropical[slot_moon].longitude, run.horoscope.moon.longitude);
}

TEST(CastRequest, AFreshRunEachTime) {
    // A batch reuses one run: nothing of a longer name or an earlier page may
    // survive into the next horoscope.
    HoroscopeRequest first = chennai();
    set_request_name(first, std::string(58, 'W'));
    HoroscopeRequest second = chennai();
    set_request_name(second, "Ravi");
    velor::Run reused, fresh;
    ASSERT_TRUE(cast_request(first, reused));
    ASSERT_TRUE(cast_request(second, reused));
    ASSERT_TRUE(cast_request(second, fresh));
    EXPECT_EQ(page_text(reused.page), page_text(fresh.page));
    EXPECT_EQ(std::string(reused.subject_name.data()), "Ravi");
}

TEST(HoroscopeJson, OneLineReadFromTheRecord) {
    const HoroscopeRequest request = chennai();
    velor::Run run;
    ASSERT_TRUE(cast_request(request, run));
    const std::string json =
        written([&](std::FILE* out) { write_horoscope_json(out, request, run.horoscope, request_tamil_almanac(request)); });
    // The record cast without a page gives the same object.
    EXPECT_EQ(json, written([&](std::FILE* out) {
                  write_horoscope_json(out, request, cast_record(request), request_tamil_almanac(request));
              }));
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_EQ(json.substr(0, 16), "{\"name\":\"Ravi\",\"");
    EXPECT_NE(json.find("\"local\":{\"year\":1991,\"month\":9,\"day\":1,\"hour\":17,\"minute\":30,"
                        "\"second\":30,\"zone_minutes\":330}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"ut\":{\"year\":1991,\"month\":9,\"day\":1,\"hour\":12,\"minute\":0,"
                        "\"second\":30}"),
              std::string::npos)
        << json;
    char day_time[64];
    std::snprintf(day_time, sizeof day_time, "\"day_time\":{\"day\":%d,\"seconds\":%d}", run.now.day,
                  run.now.seconds);
    EXPECT_NE(json.find(day_time), std::string::npos) << json;
    // The bodies' list, then the conventions, close the object.
    EXPECT_NE(json.find("}],\"conventions\":{\"node\":\"mean node\""), std::string::npos) << json;
    EXPECT_EQ(json.substr(json.size() - 3), "\"}}");
}

}  // namespace
}  // namespace velor
