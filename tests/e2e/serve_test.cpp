// velor serve driven over HTTP: the API's bodies are the command line's
// bytes for the same options; every error has its status and a JSON body and
// the server keeps serving; limits, a slow client, the connection cap and
// SIGTERM behave as the server promises.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "program_run.h"
#include "serve_client.h"

namespace velor::e2e {
namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// Builds the query that an endpoint gets from the same list arguments_of turns into command-line
// arguments. An empty list gives an empty string, so the path is then sent without a question
// mark.
std::string query_of(const Options& options) {
    std::string query;
    for (const auto& [name, value] : options) {
        // The query is empty only at the first pair, so that one gets the question mark and the
        // later ones an ampersand.
        query += query.empty() ? "?" : "&";
        query += encoded(name);
        // An empty dasa goes out as a bare flag; any other name keeps its equals sign even when
        // its value is empty. The end of births[5] becomes
        // &dasa&dasa%2Ddepth=3&dasa%2Dat=2030%2D01%2D01, since encoded() escapes the hyphens too.
        if (!value.empty() || name != "dasa") query += "=" + encoded(value);
    }
    return query;
}

// The command-line half of the pair with query_of. Name and value stay separate arguments and need
// no escaping. Dasa is a flag here, so whatever value it holds is dropped; keep that value empty
// so that both forms say the same.
std::vector<std::string> arguments_of(const Options& options) {
    std::vector<std::string> arguments;
    for (const auto& [name, value] : options) {
        arguments.push_back("--" + name);
        if (name != "dasa") arguments.push_back(value);
    }
    return arguments;
}

// Takes the list by value, so the shared births stay as they are. The new pairs are appended and
// replace nothing: a name already in the list then stands twice and both copies are sent.
Options with(Options options, const Options& more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

// Births of several kinds: a named zone, LMT, the south-west, the far past,
// a name that needs escapes, another zodiac, the dasa with its date.
const std::vector<Options> births = {
    {{"date", "1991-09-01"}, {"time", "17:30"}, {"zone", "+05:30"}, {"longitude", "80:16"},
     {"latitude", "13:05"}, {"name", "Ravi"}},
    {{"date", "2024-07-04"}, {"time", "21:15"}, {"zone", "America/New_York"}, {"longitude", "74W"},
     {"latitude", "40:43N"}},
    {{"date", "1950-01-26"}, {"time", "5:07"}, {"zone", "LMT"}, {"longitude", "-58.38"},
     {"latitude", "34:36S"}, {"name", "K & \"Q\" / é"}},
    {{"date", "-0044-03-15"}, {"time", "12:00"}, {"longitude", "12.5"}, {"latitude", "41.9"}},
    {{"date", "2000-02-29"}, {"time", "23:59"}, {"zone", "Asia/Kolkata"}, {"longitude", "77:35E"},
     {"latitude", "12:58N"}, {"ayanamsa", "raman"}, {"sunrise", "visible"}},
    {{"date", "1985-11-10"}, {"time", "04:45"}, {"zone", "+0530"}, {"longitude", "78.12"},
     {"latitude", "9.92"}, {"dasa", ""}, {"dasa-depth", "3"}, {"dasa-at", "2030-01-01"}},
};

// Random births, seeded so that a failure can be run again.
std::vector<Options> random_births(int count) {
    // The fixed seed makes each run of the same build draw the same births. Adding or removing a
    // draw below shifts all the values after it.
    std::mt19937 random(20270101);
    std::vector<Options> drawn;
    for (int i = 0; i < count; ++i) {
        char date[16], time[8], zone[8], longitude[16], latitude[16];
        // Years run from 1700 to 2199, and days stop at 28 so that the date exists in every month,
        // February included.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", 1700 + static_cast<int>(random() % 500),
                      1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
        std::snprintf(time, sizeof time, "%02d:%02d", static_cast<int>(random() % 24), static_cast<int>(random() % 60));
        // The remainder is 0 to 1560, so the offset lies between -720 and +840 minutes, that is
        // -12:00 to +14:00.
        const int zone_minutes = static_cast<int>(random() % 1561) - 720;
        // The sign is written apart from the hours because it would be lost when they are zero:
        // -30 gives "-00:30", and -330 gives "-05:30".
        std::snprintf(zone, sizeof zone, "%c%02d:%02d", zone_minutes < 0 ? '-' : '+', std::abs(zone_minutes) / 60,
                      std::abs(zone_minutes) % 60);
        // Thousandths of a degree from -180.000 to 179.999, so the two names of the 180th meridian
        // do not both occur.
        std::snprintf(longitude, sizeof longitude, "%.3f", static_cast<double>(random() % 360000) / 1000 - 180);
        // From -65.000 to 64.999 degrees, which stays short of the polar circles at about 66.5.
        std::snprintf(latitude, sizeof latitude, "%.3f", static_cast<double>(random() % 130000) / 1000 - 65);
        // The pairs hold std::string copies of the buffers, which are written anew on the next
        // round.
        drawn.push_back({{"date", date}, {"time", time}, {"zone", zone}, {"longitude", longitude}, {"latitude", latitude}});
    }
    return drawn;
}

// Gives each test its own server process on a port the system picks, so a test may stop or
// overload its server without touching the others.
class Serve : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = start_server({"--threads", "4"});
        // Port 0 means that the server never printed its listening line. A fatal failure here
        // makes the framework skip the test body but still call TearDown.
        ASSERT_NE(server_.port, 0) << "the server did not start: " << server_.first_line;
    }
    void TearDown() override {
        // A test that has already stopped the server leaves pid at -1, and a second stop would
        // report -1 instead of an exit status.
        if (server_.pid > 0) {
            // This does not end the function on failure, so the log file is removed even when the
            // server exits badly or has to be killed.
            EXPECT_EQ(stop_server(server_), 0);
        }
        std::remove(server_.log_path.c_str());
    }
    // The body of the endpoint for the options and the command line's output.
    void expect_same(const std::string& path, const Options& options, std::vector<std::string> cli,
                     const std::string& content_type) {
        // The options reach the server only through the query, while cli holds what the command
        // line needs in addition to give the same output, such as its format.
        const Response response = get(server_.port, path + query_of(options));
        std::vector<std::string> arguments = arguments_of(options);
        // After the command word, where there is one.
        const bool command_word = !cli.empty() && cli.front().rfind("--", 0) != 0;
        // {"calendar", "--format", "json"} becomes calendar, then the options, then --format json.
        // Where cli is empty or begins with an option, the arguments go in front.
        cli.insert(cli.begin() + (command_word ? 1 : 0), arguments.begin(), arguments.end());
        const ProgramRun run = run_velor_with(cli);
        // A fatal failure returns from this helper only; the calling test goes on with its next
        // entry.
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(response.status, 200) << path << query_of(options) << "\n" << response.body;
        EXPECT_EQ(response.header("content-type"), content_type);
        // Compared as a plain condition so that a mismatch prints the two sizes and the first 400
        // bytes of each, not two whole documents.
        EXPECT_TRUE(response.body == run.out)
            << path << query_of(options) << ": " << response.body.size() << " bytes against the command line's "
            << run.out.size() << "\n--- served:\n" << response.body.substr(0, 400) << "\n--- command line:\n"
            << run.out.substr(0, 400);
    }
    // Holds the process and the log path from SetUp to TearDown; stop_server sets its pid to -1.
    Server server_;
};

// Six fixed births and twelve random ones each go through three endpoints; the dasa, calendar and
// panchangam checks follow with inputs of their own.
TEST_F(Serve, BodiesAreTheCommandLinesBytes) {
    std::vector<Options> entries = births;
    for (const Options& drawn : random_births(12)) entries.push_back(drawn);
    for (const Options& birth : entries) {
        expect_same("/api/v1/horoscope", birth, {"--format", "json"}, "application/json");
        // Leaves out the names that begin with dasa. Of the eight options of births[5], five
        // remain: date, time, zone, longitude and latitude.
        Options charted;  // the SVG document holds no dasa
        for (const auto& option : birth)
            if (option.first.rfind("dasa", 0) != 0) charted.push_back(option);
        // The chart style is added to the options and so reaches both sides; --format svg is
        // needed on the command line alone, as the path already says it.
        expect_same("/api/v1/svg", with(charted, {{"chart", "north"}}), {"--format", "svg"}, "image/svg+xml");
        // With an empty cli, the page is compared with what the program prints when no format is
        // given.
        expect_same("/api/v1/page", birth, {}, "text/plain; charset=utf-8");
    }
    // births[5] is the entry that carries the dasa options.
    expect_same("/api/v1/dasa", births[5], {"--format", "dasa"}, "text/plain; charset=utf-8");
    const Options month = {{"period", "2026-12"}, {"longitude", "80:16"}, {"latitude", "13:05"},
                           {"zone", "Asia/Kolkata"}};
    expect_same("/api/v1/calendar", month, {"calendar", "--format", "json"}, "application/json");
    // Here the format is part of the options, so the server gets format=text and the command line
    // --format text. In the check before, the server had no format and was expected to answer
    // JSON.
    expect_same("/api/v1/calendar", with(month, {{"format", "text"}, {"festivals", "major"}}), {"calendar"},
                "text/plain; charset=utf-8");
    // The panchangam is asked for a day and a place, so the birth's time and name are taken out
    // first.
    for (const Options& birth : {births[0], births[1], births[4]}) {
        Options day;
        for (const auto& option : birth)
            if (option.first != "time" && option.first != "name") day.push_back(option);
        expect_same("/api/v1/panchangam", day, {"--panchangam", "--format", "json"}, "application/json");
        expect_same("/api/v1/panchangam", with(day, {{"format", "text"}}), {"--panchangam"},
                    "text/plain; charset=utf-8");
    }
}

TEST_F(Serve, PlacesAnswersTheBytesOfThePlacesCommand) {
    // q is the places' text; accents, case and qualifiers as on the command line.
    for (const char* text : {"Madras", "S\xC3\xA3o Paulo", "springfield, illinois"}) {
        // The text is escaped byte by byte: "São Paulo" is sent as S%C3%A3o%20Paulo, while the
        // command line gets the raw UTF-8 as one argument.
        const Response response = get(server_.port, "/api/v1/places" + query_of({{"q", text}}));
        const ProgramRun run = run_velor_with({"places", text, "--format", "json"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(response.status, 200) << text << "\n" << response.body;
        EXPECT_EQ(response.header("content-type"), "application/json");
        EXPECT_EQ(response.body, run.out) << text;
    }
    // An unknown name: 400 with the message and the closest names.
    const Response unknown = get(server_.port, "/api/v1/places?q=Chenaii");
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.body.rfind("{\"error\": \"places 'Chenaii': no place of that name in the "
                                 "atlas; the closest names:\\u000a  Chennai, Tamil Nadu, IN; ",
                                 0),
              0u)
        << unknown.body;
    // prefix, the flag: the places of a name's start, as velor places TEXT
    // --prefix; none is 400 with the closest names.
    struct Start {
        // The request as sent, already escaped. The flag is tried bare and as an empty "prefix=",
        // before q and after it.
        const char* target;
        // The same text unescaped, for the command line. Its literal is split after \x81 because
        // the d of "du" is a hex digit and would be read as part of the escape.
        const char* text;
    } starts[] = {{"/api/v1/places?q=Chenn&prefix", "Chenn"},
                  {"/api/v1/places?prefix=&q=M%C4%81du", "M\xC4\x81" "du"}};
    for (const Start& start : starts) {
        const Response response = get(server_.port, start.target);
        const ProgramRun run = run_velor_with({"places", start.text, "--prefix", "--format", "json"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(response.status, 200) << start.target << "\n" << response.body;
        EXPECT_EQ(response.body, run.out) << start.target;
    }
    const Response no_start = get(server_.port, "/api/v1/places?q=Chenaix&prefix");
    EXPECT_EQ(no_start.status, 400);
    EXPECT_EQ(no_start.body.rfind("{\"error\": \"places 'Chenaix': no place of that name in the "
                                  "atlas; the closest names:\\u000a  ",
                                  0),
              0u)
        << no_start.body;
    // Four refusals: no q at all, a name the endpoint does not know, a format, and a prefix flag
    // with a value.
    for (const char* target : {"/api/v1/places", "/api/v1/places?text=Chennai",
                               "/api/v1/places?q=Chennai&format=text", "/api/v1/places?q=Chenn&prefix=1"}) {
        const Response refused = get(server_.port, target);
        EXPECT_EQ(refused.status, 400) << target << "\n" << refused.body;
        EXPECT_EQ(refused.body.rfind("{\"error\": ", 0), 0u) << refused.body;
    }
}

TEST_F(Serve, BatchIsTheCommandLinesBatch) {
    // Mixes good and bad rows: a heading, a comment behind a byte order mark, a month 13, spaces
    // around a field, a quoted comma with CRLF, a row without fields, and a last row with an empty
    // zone and no line end.
    const std::string lines =
        "date,time,zone,longitude,latitude,name\n"
        "1991-09-01,17:30,+05:30,80:16,13:05,Ravi\n"
        "\xEF\xBB\xBF# a comment\n"
        "1991-13-01,17:30,+05:30,80:16,13:05,bad month\n"
        "2024-07-04, 21:15 ,America/New_York,74W,40:43N,\"New York, NY\"\r\n"
        "no fields\n"
        "2000-01-01,00:00,,0,0";
    // Once without options, so without a query, and once with options that apply to the whole
    // batch.
    for (const Options& options : {Options{}, Options{{"ayanamsa", "lahiri"}, {"fold", "later"}}}) {
        const Response response = post(server_.port, "/api/v1/batch" + query_of(options), lines);
        std::vector<std::string> cli = {"--batch", "-"};
        for (const std::string& a : arguments_of(options)) cli.push_back(a);
        // The same bytes go to standard input that were posted as the body, so line ends and the
        // byte order mark reach both sides unchanged.
        const ProgramRun run = run_velor_with(cli, lines);
        ASSERT_EQ(response.status, 200) << response.body;
        EXPECT_EQ(response.header("content-type"), "application/x-ndjson");
        EXPECT_EQ(response.body, run.out);
    }
    EXPECT_EQ(post(server_.port, "/api/v1/batch", "").body, "");
}

// A bad entry answers 400 with the command line's message for it.
TEST_F(Serve, BadEntriesAnswerTheCommandLinesMessage) {
    // In order: an unknown ayanamsa, 30 February, hour 25, no latitude, an unknown zone, a dasa
    // depth without dasa, an unknown option and a date given twice. The list of pairs can hold the
    // repeated name, which a map could not.
    const std::vector<Options> bad = {
        with(births[0], {{"ayanamsa", "nonesuch"}}),
        {{"date", "1991-02-30"}, {"time", "17:30"}, {"longitude", "80"}, {"latitude", "13"}},
        {{"date", "1991-09-01"}, {"time", "25:00"}, {"longitude", "80"}, {"latitude", "13"}},
        {{"date", "1991-09-01"}, {"time", "10:00"}, {"longitude", "80"}},
        {{"date", "1991-09-01"}, {"time", "10:00"}, {"longitude", "80"}, {"latitude", "13"}, {"zone", "Mars/Olympus"}},
        {{"dasa-depth", "2"}, {"date", "1991-09-01"}, {"time", "10:00"}, {"longitude", "80"}, {"latitude", "13"}},
        {{"date", "1991-09-01"}, {"datum", "x"}},
        {{"date", "1991-09-01"}, {"date", "1991-09-02"}},
    };
    for (const Options& options : bad) {
        const Response response = get(server_.port, "/api/v1/horoscope" + query_of(options));
        std::vector<std::string> cli = arguments_of(options);
        cli.insert(cli.end(), {"--format", "json"});
        const ProgramRun run = run_velor_with(cli);
        ASSERT_EQ(run.status, 2) << query_of(options);
        // "velor: " is seven characters, and the message ends with a line break that pop_back
        // removes: "velor: X" and its line break leave "X".
        std::string message = run.err.substr(7);  // without "velor: "
        message.pop_back();
        std::string expected = "{\"error\": \"";
        for (const char c : message) {
            if (c == '"' || c == '\\') expected += '\\';
            expected += c;
        }
        expected += "\"}\n";
        EXPECT_EQ(response.status, 400) << query_of(options);
        EXPECT_EQ(response.body, expected) << query_of(options);
        EXPECT_EQ(response.header("content-type"), "application/json");
    }
}

// Each error status with a JSON body and its own fields; the server answers
// the next request as before.
TEST_F(Serve, EveryErrorHasItsStatusAndAJsonBody) {
    const int port = server_.port;
    // Requests are written out byte by byte because get() and post() can only build well-formed
    // ones.
    struct Case {
        std::string what;
        std::string request;
        int status;
    };
    const std::string get_start = "GET /api/v1/horoscope?";
    // Each oversized request goes wrong in one place: the target, the header fields or the body.
    // The body is 1 MiB, 1048576 bytes, plus one, and its Content-Length says so truthfully.
    const std::vector<Case> cases = {
        {"no such path", "GET /nowhere HTTP/1.1\r\nHost: t\r\n\r\n", 404},
        {"bad escape", "GET /api/v1/horoscope?date=%G1 HTTP/1.1\r\nHost: t\r\n\r\n", 400},
        {"wrong method", "DELETE /api/v1/horoscope HTTP/1.1\r\nHost: t\r\n\r\n", 405},
        {"get for the batch", "GET /api/v1/batch HTTP/1.1\r\nHost: t\r\n\r\n", 405},
        {"a file option", "GET /api/v1/horoscope?svg=/tmp/x.svg HTTP/1.1\r\nHost: t\r\n\r\n", 400},
        {"long target", get_start + "name=" + std::string(8200, 'a') + " HTTP/1.1\r\nHost: t\r\n\r\n", 414},
        {"long fields", "GET /healthz HTTP/1.1\r\nHost: t\r\nX-Big: " + std::string(8300, 'b') + "\r\n\r\n", 431},
        {"big body", "POST /api/v1/batch HTTP/1.1\r\nHost: t\r\nContent-Length: 1048577\r\n\r\n" +
                         std::string(1048577, '#'), 413},
        {"not HTTP", "HELLO THERE\r\n\r\n", 400},
    };
    for (const Case& c : cases) {
        const Response response = send_request(port, c.request);
        // A status of 0 means that no whole response came, for example because the connection was
        // closed without an answer.
        EXPECT_EQ(response.status, c.status) << c.what << "\n" << response.body;
        EXPECT_EQ(response.header("content-type"), "application/json") << c.what;
        EXPECT_EQ(response.body.rfind("{\"error\": \"", 0), 0u) << c.what << ": " << response.body;
        EXPECT_EQ(response.headers.count("content-length"), 1u) << c.what;
        // HTTP requires a 405 to name the permitted methods in Allow.
        if (c.status == 405) {
            EXPECT_FALSE(response.header("allow").empty()) << c.what;
        }
        // Asked on a new connection after each case, so a failure names the request that upset the
        // server.
        EXPECT_EQ(get(port, "/healthz").status, 200) << "after " << c.what;
    }
    const Response page = get(port, "/");
    EXPECT_EQ(page.status, 200);
    // Scripts may come only from the server itself and never inline. The two body checks below
    // hold the page to that policy: no bare script tag, and no "http" that could begin an absolute
    // address.
    EXPECT_NE(page.header("content-security-policy").find("script-src 'self'"), std::string::npos);
    EXPECT_EQ(page.header("content-security-policy").find("unsafe-inline"), std::string::npos);
    EXPECT_EQ(page.header("x-content-type-options"), "nosniff");
    // The fixture starts its server without --cors, so the field must be absent; the test of the
    // limits covers the other case.
    EXPECT_EQ(page.headers.count("access-control-allow-origin"), 0u);
    EXPECT_EQ(page.body.find("<script>"), std::string::npos) << "no inline script";
    EXPECT_EQ(page.body.find("http"), std::string::npos) << "no other origin";
    const Response openapi = get(port, "/api/v1/openapi.json");
    EXPECT_EQ(openapi.status, 200);
    EXPECT_NE(openapi.body.find("\"openapi\": \"3."), std::string::npos);
}

// Needs its own server options, so it does not use the fixture and stops the server and removes
// the log itself.
TEST(ServeLimits, TheConnectionCapAnswers503AndCorsIsGivenOnlyWhenAsked) {
    Server server = start_server({"--max-connections", "2", "--cors", "https://example.org", "--quiet"});
    ASSERT_NE(server.port, 0);
    // These two fill the cap. Neither asks for Connection: close, so both stay open after their
    // answers.
    const int first = connect_to(server.port), second = connect_to(server.port);
    ASSERT_TRUE(send_all(first, "GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n"));
    ASSERT_TRUE(send_all(second, "GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n"));
    // Reading both answers shows that the server has taken both connections. connect() alone can
    // succeed before the server accepts, and the third request might then not be the one over the
    // cap.
    EXPECT_EQ(read_response(first).status, 200);
    const Response kept = read_response(second);
    EXPECT_EQ(kept.status, 200);
    EXPECT_EQ(kept.header("access-control-allow-origin"), "https://example.org");
    const Response refused = get(server.port, "/healthz");
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.header("retry-after"), "1");
    EXPECT_EQ(refused.body.rfind("{\"error\": ", 0), 0u);
    close(first);
    close(second);
    // The closed connections are counted off as they end.
    int status = 0;
    // The server learns of the closed connections in its own time, so the request is repeated up
    // to 50 times, 20 ms apart, until a place is free.
    for (int i = 0; i < 50 && status != 200; ++i) {
        usleep(20000);
        status = get(server.port, "/healthz").status;
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(stop_server(server), 0);
    std::remove(server.log_path.c_str());
}

// A client that sends one byte a second is closed within 10 seconds, while
// the others are answered meanwhile.
TEST_F(Serve, ASlowClientIsDroppedWhileOthersAreServed) {
    const int slow = connect_to(server_.port);
    ASSERT_GE(slow, 0);
    const auto started = std::chrono::steady_clock::now();
    bool closed = false;
    // The request has 37 bytes, so at one byte a second it would take over half a minute to
    // complete; the limit must strike while it is still unfinished.
    const std::string request = "GET /healthz HTTP/1.1\r\nHost: slow\r\n\r\n";
    for (std::size_t i = 0; i < request.size() && !closed; ++i) {
        if (!send_all(slow, request.substr(i, 1))) break;
        EXPECT_EQ(get(server_.port, "/healthz").status, 200) << "a fast client while the slow one sends";
        // This wait is also what paces the client: it lasts about a second when nothing happens
        // and ends early when the server closes.
        closed = closed_within(slow, std::chrono::milliseconds(1000));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(closed) << "the slow client was not dropped";
    EXPECT_LT(seconds, 10.0);
    close(slow);
}

// SIGTERM: the request in flight (its body half sent) is answered, then the
// server exits 0; an idle keep-alive connection is closed.
TEST_F(Serve, SigtermFinishesTheRequestInFlightThenExitsZero) {
    const int idle = connect_to(server_.port);
    ASSERT_TRUE(send_all(idle, "GET /healthz HTTP/1.1\r\nHost: t\r\n\r\n"));
    // Once its answer is read, this connection has no request open and is idle when the signal
    // comes.
    ASSERT_EQ(read_response(idle).status, 200);
    const std::string line = "1991-09-01,17:30,+05:30,80:16,13:05,Ravi\n";
    const int busy = connect_to(server_.port);
    // Content-Length announces the whole line but only its first ten bytes, "1991-09-01", are
    // sent, so the server has to wait for the rest.
    ASSERT_TRUE(send_all(busy, "POST /api/v1/batch HTTP/1.1\r\nHost: t\r\nContent-Length: " +
                                   std::to_string(line.size()) + "\r\n\r\n" + line.substr(0, 10)));
    // Gives the server time to read the start of the request; otherwise the signal could come
    // before it counts as in flight.
    usleep(200000);
    // Sent directly because stop_server would wait for an exit that cannot come in order until the
    // rest of the body is sent.
    kill(server_.pid, SIGTERM);
    usleep(200000);
    EXPECT_TRUE(closed_within(idle, std::chrono::milliseconds(3000))) << "the idle connection stays open";
    ASSERT_TRUE(send_all(busy, line.substr(10)));
    const Response response = read_response(busy);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body.rfind("{\"line\":1,\"name\":\"Ravi\"", 0), 0u) << response.body;
    // The client did not ask for this; the server announces that it will take no further request
    // on the connection.
    EXPECT_EQ(response.header("connection"), "close");
    close(idle);
    close(busy);
    // Signal 0 delivers nothing, so this only waits for the exit that SIGTERM began. It also sets
    // pid to -1, which keeps TearDown from stopping the server again.
    EXPECT_EQ(stop_server(server_, 0), 0);
    // The access log has a line per request.
    const std::string log = read_file(server_.log_path);
    EXPECT_NE(log.find("127.0.0.1 POST /api/v1/batch 200 "), std::string::npos) << log;
}

TEST(ServeOptions, BadOptionsExitTwoWithOneLine) {
    // A port above 65535, no threads, an origin without a scheme and a misspelt option. Each must
    // end the program at once, as run_velor_with is used here and not start_server.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"serve", "--port", "70000"}, {"serve", "--threads", "0"},
          {"serve", "--cors", "example.org"}, {"serve", "--hots", "x"}}) {
        const ProgramRun run = run_velor_with(options);
        EXPECT_EQ(run.status, 2) << options[1];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("velor: ", 0), 0u) << run.err;
        // The first line break must be the last character, so the message is exactly one line.
        // With an empty err both sides would be equal too; the check before this one rules that
        // out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
}  // namespace velor::e2e
