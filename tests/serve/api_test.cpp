// The service's answers without the network: routes, statuses, the error
// body, and a fuzz of targets and batch bodies that must never crash it or
// give 500.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "commands/horoscope_command.h"
#include "serve/api.h"
#include "serve/http_headers.h"

namespace velor {
namespace {

// This string has no leading "?" or "&", so each user adds the separator that fits. The zone's
// plus sign is escaped as %2B because a bare "+" in a query decodes to a blank, which would turn
// +05:30 into " 05:30".
const std::string birth = "date=1991-09-01&time=17:30&zone=%2B05:30&longitude=80:16&latitude=13:05";

TEST(Api, AnEndpointAnswersItsCommandsOutput) {
    const ApiAnswer answer = answer_request("GET", "/api/v1/horoscope?" + birth, "");
    ASSERT_EQ(answer.status, 200u) << answer.body;
    // The same birth goes straight to the command with its values already decoded, so the zone is
    // a plain "+05:30". The request names no format while this call asks for json, so equal bodies
    // also show that json is the endpoint's default.
    const CommandOutput cli = run_horoscope({{"date", "1991-09-01"}, {"time", "17:30"}, {"zone", "+05:30"},
                                             {"longitude", "80:16"}, {"latitude", "13:05"}, {"format", "json"}});
    EXPECT_EQ(answer.body, cli.out);
    EXPECT_EQ(answer.content_type, "application/json");
}

TEST(Api, StatusesAndMessages) {
    struct Case {
        const char* method;
        std::string target;
        unsigned status;
        // An empty string here means that the text is not compared; the status and the content
        // type still are.
        std::string body;
    };
    // The birth string already holds a time, so adding time=1:00 makes it a repeated option. The
    // whole message is given where its wording matters to the caller, including the line end that
    // closes the body.
    const std::vector<Case> cases = {
        {"GET", "/api/v1/horoscope?" + birth + "&format=svg", 400,
         "{\"error\": \"--format 'svg': /api/v1/horoscope answers json\"}\n"},
        {"GET", "/api/v1/horoscope?" + birth + "&print", 400,
         "{\"error\": \"--print: not taken by the web service; leave it out\"}\n"},
        {"GET", "/api/v1/horoscope?" + birth + "&dasa=yes", 400, "{\"error\": \"--dasa takes no value\"}\n"},
        {"GET", "/api/v1/horoscope?" + birth + "&time=1:00", 400, "{\"error\": \"--time given twice\"}\n"},
        {"GET", "/api/v1/horoscope?name=%FF%22", 400, ""},
        {"GET", "/api/v1/nothing", 404, ""},
        {"PUT", "/healthz", 405, ""},
        {"GET", "/api/v1/batch", 405, ""},
        {"GET", "/healthz", 200, "{\"status\": \"ok\"}\n"},
    };
    for (const Case& c : cases) {
        const ApiAnswer answer = answer_request(c.method, c.target, "");
        EXPECT_EQ(answer.status, c.status) << c.target << "\n" << answer.body;
        if (!c.body.empty()) {
            EXPECT_EQ(answer.body, c.body) << c.target;
        }
        EXPECT_EQ(answer.content_type, "application/json") << c.target;
    }
    // A 405 answer also names the method that the path does take, which the loop above does not
    // look at.
    EXPECT_EQ(answer_request("GET", "/api/v1/batch", "").allow, "POST");
    // An invalid UTF-8 byte in a message comes out as U+FFFD, so the body
    // stays JSON.
    EXPECT_EQ(json_error_body("a\xFF\"b"), "{\"error\": \"a\xEF\xBF\xBD\\\"b\"}\n");
}

TEST(Api, SecurityHeadersAndCorsOnlyWhenAsked) {
    const ApiAnswer answer = answer_request("GET", "/", "");
    ASSERT_EQ(answer.status, 200u);
    bool policy = false, cors = false;
    // The second argument is the allowed origin, and an empty one means that no Access-Control
    // header may appear.
    for (const auto& [name, value] : response_headers(answer, "")) {
        // The flag is set only by a Content-Security-Policy header whose value has no source
        // beginning with 'unsafe, such as 'unsafe-inline. A missing header therefore fails the
        // test just as a loose one does.
        policy = policy || (name == "Content-Security-Policy" && value.find("'unsafe") == std::string::npos);
        // Calling rfind with position 0 can match only at the start, so this is a prefix test that
        // catches the whole family of Access-Control headers.
        cors = cors || name.rfind("Access-Control", 0) == 0;
    }
    EXPECT_TRUE(policy);
    EXPECT_FALSE(cors);
    bool allowed = false;
    for (const auto& [name, value] : response_headers(answer, "https://example.org"))
        allowed = allowed || (name == "Access-Control-Allow-Origin" && value == "https://example.org");
    EXPECT_TRUE(allowed);
}

// Targets and bodies built from pieces that mean something to the parser
// and the commands, and from random bytes: none may throw, crash or give 500,
// and every answer but 200 is a JSON error.
TEST(Api, FuzzedTargetsAndBatchBodiesNeverGive500) {
    const std::vector<std::string> paths = {"/api/v1/horoscope", "/api/v1/svg", "/api/v1/page", "/api/v1/dasa",
                                            "/api/v1/panchangam", "/api/v1/batch", "/api/v1/places", "/",
                                            "/healthz", "/api/v1/openapi.json", "/api/v1/"};
    // Real option names are mixed with words that belong elsewhere, an empty key, a lone "%" that
    // is a broken escape, and a "+" that decodes to a blank.
    const std::vector<std::string> keys = {"date", "time", "zone", "longitude", "latitude", "name", "format",
                                           "dasa", "dasa-depth", "dasa-at", "dasa-year", "ayanamsa", "sunrise",
                                           "chart", "fold", "svg", "batch", "jobs", "help", "d", "", "%", "+"};
    // Many values sit at or just past a limit, such as 180 and -180.0001, or 90N and 91. The
    // others bring broken escapes, an encoded NUL, bytes that are not UTF-8, and a number too long
    // for a 64-bit integer.
    const std::vector<std::string> values = {"1991-09-01", "-6001-01-01", "6000-12-31", "0000-02-29", "23:59",
                                             "24:00", "+14:00", "-12:00", "Asia/Kolkata", "LMT", "Nowhere/X",
                                             "80:16E", "180", "-180.0001", "90N", "91", "json", "svg", "text",
                                             "3", "0", "user:2000-01-01:23.5", "user:", "north", "later",
                                             "%ff%fe", "%", "%0", "a%00b", "+", "", "9999999999999999999999"};
    // These lines cover a whole row, a heading, an unclosed quote, a doubled quote, a very long
    // line, a byte order mark, a lone carriage return and a row with seven fields.
    const std::vector<std::string> lines = {"1991-09-01,17:30,+05:30,80:16,13:05,Ravi", "date,time,zone",
                                            "\"unclosed,", "# c", ",,,,,", "2000-01-01,00:00,,0,0,\"a\"\"b\"",
                                            std::string(1500, 'x'), "\xEF\xBB\xBF", "\r", "1,2,3,4,5,6,7"};
    // The seed is fixed and the draws use the remainder instead of a library distribution, so a
    // given build meets the same targets on each run and a failure can be repeated.
    std::mt19937 random(27);
    int answered = 0;
    const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    for (int round = 0; round < 3000; ++round) {
        std::string target = pick(paths);
        // Half the targets start from a whole birth, so that the commands
        // are reached with one or two entries changed.
        const bool whole = random() % 2 == 0;
        if (whole) target += "?" + birth;
        // A whole birth gets 0 to 2 further entries, which keeps many of those targets valid. A
        // bare path gets 0 to 7.
        const int count = static_cast<int>(random() % (whole ? 3 : 8));
        for (int i = 0; i < count; ++i) {
            // Only a bare path still needs its "?". Later separators are "&", or one time in five
            // "&&", which puts an empty entry between two real ones.
            target += i == 0 && !whole ? "?" : (random() % 5 == 0 ? "&&" : "&");
            target += pick(keys);
            // About one key in six stays without "=", the way a flag such as dasa is written.
            if (random() % 6 != 0) target += "=" + pick(values);
        }
        // In about a tenth of the rounds one arbitrary byte goes in at any position, from before
        // the first slash to after the last character, so the path can be damaged as well as the
        // query.
        if (random() % 10 == 0) target.insert(random() % (target.size() + 1), 1, static_cast<char>(random()));
        std::string body;
        // The path is tested after the byte went in. If that byte broke the batch prefix, the
        // round goes on as a GET with an empty body.
        if (target.rfind("/api/v1/batch", 0) == 0) {
            const int line_count = static_cast<int>(random() % 6);
            for (int i = 0; i < line_count; ++i) body += pick(lines) + (random() % 3 ? "\n" : "\r\n");
            // A quarter of the batch bodies end in a stray byte with no line end after it.
            if (random() % 4 == 0) body += static_cast<char>(random());
        }
        // Batch must be sent as POST, since a GET there stops at 405 and its body would never be
        // read.
        const char* method = target.rfind("/api/v1/batch", 0) == 0 ? "POST" : "GET";
        const ApiAnswer answer = answer_request(method, target, body);
        // The assertion ends the test at the first 500 and prints the target and body needed to
        // repeat it.
        ASSERT_NE(answer.status, 500u) << target << "\n" << body << "\n" << answer.body;
        answered += answer.status == 200;
        if (answer.status != 200) {
            EXPECT_EQ(answer.body.rfind("{\"error\": \"", 0), 0u) << target << ": " << answer.body;
            EXPECT_EQ(answer.content_type, "application/json") << target;
        }
    }
    // Without this floor the loop would also pass if each target were refused early. More than 300
    // of the 3000 rounds must end in 200.
    EXPECT_GT(answered, 300) << "too few targets reached a command";
}

}  // namespace
}  // namespace velor
