#include "serve/api.h"

#include "commands/arguments.h"
#include "commands/option_table.h"
#include "commands/options.h"
#include "json/json_text.h"
#include "serve/openapi.h"
#include "serve/query.h"
#include "serve/routes.h"
#include "serve/web_assets.h"

namespace velor {
namespace {

constexpr std::string_view message_start = "velor: ";

// The length of the valid UTF-8 sequence at the start of text, or 0.
std::size_t utf8_sequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned least = 0;  // the smallest code point of that length
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, least = 0x10000;
    else return 0;
    if (text.size() < length) return 0;
    unsigned point = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        point = point << 6 | (byte(i) & 0x3Fu);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

// The text with each byte that starts no valid UTF-8 sequence as U+FFFD.
std::string valid_utf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = utf8_sequence(text);
        if (length == 0) {
            result += "\xEF\xBF\xBD";
            text.remove_prefix(1);
        } else {
            result.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return result;
}

// The message of a command's line "velor: MESSAGE\n": the last line of err
// that starts with "velor: ", and the lines after it (a place name's
// candidates), without the last line feed; the last line when none does.
std::string_view last_message(std::string_view err) {
    while (!err.empty() && err.back() == '\n') err.remove_suffix(1);
    std::size_t start = err.rfind('\n');
    start = start == std::string_view::npos ? 0 : start + 1;
    for (std::size_t at = 0; at < err.size();) {
        if (err.substr(at, message_start.size()) == message_start) start = at;
        const std::size_t feed = err.find('\n', at);
        if (feed == std::string_view::npos) break;
        at = feed + 1;
    }
    err.remove_prefix(start);
    if (err.substr(0, message_start.size()) == message_start) err.remove_prefix(message_start.size());
    return err;
}

// The lines of err, without "velor: ", joined by "; ".
std::string notices(std::string_view err) {
    std::string joined;
    while (!err.empty()) {
        const std::size_t feed = err.find('\n');
        std::string_view line = err.substr(0, feed);
        err = feed == std::string_view::npos ? std::string_view() : err.substr(feed + 1);
        if (line.substr(0, message_start.size()) == message_start) line.remove_prefix(message_start.size());
        if (line.empty()) continue;
        if (!joined.empty()) joined += "; ";
        joined += line;
    }
    return joined;
}

// The problem with the query's options for this endpoint, as the command
// line would tell it without "velor: "; empty when they may go to its command.
std::string query_problem(const ApiRoute& route, const OptionValues& query) {
    for (const OptionValue& option : query) {
        if (refused_by_service(option.name) && find_option(option.name) != nullptr)
            return "--" + option.name + ": not taken by the web service; leave it out";
    }
    std::string problem = option_names_problem(query, route.commands);
    if (!problem.empty()) return std::string(last_message(problem));
    for (const OptionValue& option : query) {
        const OptionSpec* row = find_option(option.name);
        if (row != nullptr && row->value_name.empty() && !option.value.empty())
            return "--" + option.name + " takes no value";
    }
    return {};
}

// The endpoint's format for the query: the one named, or the first.
const ApiFormat* chosen_format(const ApiRoute& route, const OptionValues& query) {
    if (route.formats.empty()) return nullptr;
    const std::string* named = option_value(query, "format");
    if (named == nullptr) return &route.formats.front();
    for (const ApiFormat& format : route.formats)
        if (format.name == *named) return &format;
    return nullptr;
}

std::string format_problem(const ApiRoute& route, const std::string& named) {
    std::string message = "--format " + quoted(named) + ": " + std::string(route.path) + " answers ";
    for (std::size_t i = 0; i < route.formats.size(); ++i) {
        if (i > 0) message += i + 1 == route.formats.size() ? " or " : ", ";
        message += route.formats[i].name;
    }
    return message;
}

ApiAnswer answer_api(const ApiRoute& route, OptionValues query, std::string_view body) {
    if (route.run == nullptr)
        return error_answer(501, std::string(route.path) + ": this build has no such command yet");
    // The route's own key stands for its option; the option's own name is
    // not taken there.
    for (OptionValue& option : query) {
        if (!route.query_key.empty() && option.name == route.query_option)
            return error_answer(400, std::string(route.path) + ": the " + option.name + " is given as " +
                                         std::string(route.query_key) + "=");
        if (!route.query_key.empty() && option.name == route.query_key)
            option.name = std::string(route.query_option);
    }
    if (std::string problem = query_problem(route, query); !problem.empty())
        return error_answer(400, problem);
    const ApiFormat* format = chosen_format(route, query);
    if (format == nullptr && !route.formats.empty())
        return error_answer(400, format_problem(route, *option_value(query, "format")));
    if (format != nullptr && !has_option(query, "format"))
        query.push_back({"format", std::string(format->name)});
    CommandOutput output = route.run(query, body);
    if (output.status == 2) return error_answer(400, last_message(output.err));
    // A batch's status 1 tells of bad lines, which its output holds; a
    // single command's, of a failure while working.
    if (output.status != 0 && !route.formats.empty())
        return error_answer(500, last_message(output.err));
    ApiAnswer answer;
    answer.content_type = format != nullptr ? std::string(format->content_type) : "application/x-ndjson";
    answer.body = std::move(output.out);
    if (route.formats.empty()) answer.notice = {};  // a batch's messages are in its lines
    else answer.notice = valid_utf8(notices(output.err));
    return answer;
}

}  // namespace

std::string json_error_body(std::string_view message) {
    std::string body = "{\"error\": ";
    append_json_string(body, valid_utf8(message));
    body += "}\n";
    return body;
}

ApiAnswer error_answer(unsigned status, std::string_view message) {
    ApiAnswer answer;
    answer.status = status;
    answer.body = json_error_body(message);
    return answer;
}

ApiAnswer answer_request(std::string_view method, std::string_view target, std::string_view body) {
    RequestTarget parsed = parse_request_target(target);
    if (!parsed.error.empty()) return error_answer(400, parsed.error);
    const ApiRoute* route = find_api_route(parsed.path);
    const WebAsset* asset = find_web_asset(parsed.path);
    const bool fixed = parsed.path == "/healthz" || parsed.path == openapi_path;
    if (route == nullptr && asset == nullptr && !fixed)
        return error_answer(404, parsed.path + ": no such page or endpoint; see " +
                                     std::string(openapi_path));
    const std::string_view allowed = route != nullptr ? route->method : "GET";
    if (method != allowed) {
        ApiAnswer answer = error_answer(405, std::string(method) + " " + parsed.path + ": only " +
                                                 std::string(allowed) + " is answered here");
        answer.allow = allowed;
        return answer;
    }
    if (route != nullptr) return answer_api(*route, std::move(parsed.query), body);
    ApiAnswer answer;
    if (parsed.path == "/healthz") {
        answer.body = "{\"status\": \"ok\"}\n";
    } else if (fixed) {
        answer.body = openapi_document();
    } else {
        answer.content_type = asset->content_type;
        answer.body = asset->bytes;
    }
    return answer;
}

}  // namespace velor
