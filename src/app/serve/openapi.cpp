/*
 * The service's description is written directly as JSON text, from the same route and option
 * tables that hold the endpoints and the command line's options. The document opens its objects,
 * adds one operation per route, then /healthz and the shared Error schema. The helpers append to
 * one string and rely on being called in order, since each leaves braces or commas for the next to
 * complete.
 */
#include "serve/openapi.h"

#include "commands/version.h"
#include "commands/option_table.h"
#include "json/json_text.h"
#include "serve/routes.h"

namespace velor {
namespace {

void append_string(std::string& out, std::string_view text) { append_json_string(out, text); }

// The help lines joined into one text.
std::string one_line(std::string_view help) {
    std::string text(help);
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

void append_parameters(std::string& out, const ApiRoute& route) {
    out += "\"parameters\": [";
    bool first = true;
    for (const OptionSpec& option : option_table()) {
        // commands is a set of bits: an option belongs to the route when the two share one.
        // Options the service refuses are left out.
        if ((option.commands & route.commands) == 0 || refused_by_service(option.name)) continue;
        // With fewer than two formats there is nothing to choose.
        if (option.name == "format" && route.formats.size() < 2) continue;
        if (!first) out += ", ";
        first = false;
        out += "{\"name\": ";
        // A route may offer one option under a key of its own; the document then shows that key.
        append_string(out, option.name == route.query_option && !route.query_key.empty()
                               ? route.query_key
                               : option.name);
        out += ", \"in\": \"query\", \"required\": false, \"description\": ";
        std::string description = one_line(option.help);
        // An option without a value name is a flag, which the query may give with no value.
        if (option.value_name.empty()) description += " (a flag: the key alone, or with an empty value)";
        else description += " (" + std::string(option.accepted) + ")";
        append_string(out, description);
        out += ", \"schema\": {\"type\": \"string\"}";
        if (option.value_name.empty()) out += ", \"allowEmptyValue\": true";
        out += "}";
    }
    out += "]";
}

// Starts with a comma, so it must follow another entry of the responses object, here the 200.
void append_error(std::string& out, std::string_view status, std::string_view description) {
    out += ", ";
    append_string(out, status);
    out += ": {\"description\": ";
    append_string(out, description);
    out += ", \"content\": {\"application/json\": {\"schema\": {\"$ref\": \"#/components/schemas/Error\"}}}}";
}

void append_operation(std::string& out, const ApiRoute& route) {
    append_string(out, route.path);
    out += ": {";
    out += route.method == "POST" ? "\"post\"" : "\"get\"";
    out += ": {\"summary\": ";
    append_string(out, route.summary);
    out += ", ";
    append_parameters(out, route);
    if (route.method == "POST") {
        out += ", \"requestBody\": {\"required\": true, \"content\": {\"text/plain\": {\"schema\": "
               "{\"type\": \"string\", \"description\": \"batch lines: "
               "date,time,zone,longitude,latitude,name\"}}}}";
    }
    out += ", \"responses\": {\"200\": {\"description\": \"the command's output\", \"content\": {";
    // A route without a list of formats answers with lines of JSON.
    if (route.formats.empty()) {
        out += "\"application/x-ndjson\": {\"schema\": {\"type\": \"string\"}}";
    } else {
        for (std::size_t i = 0; i < route.formats.size(); ++i) {
            if (i > 0) out += ", ";
            append_string(out, route.formats[i].content_type);
            out += ": {\"schema\": {\"type\": ";
            out += route.formats[i].content_type == "application/json" ? "\"object\"" : "\"string\"";
            out += "}}";
        }
    }
    // Closes the content and the 200 entry; responses stays open for the error entries.
    out += "}}";
    append_error(out, "400", "a bad entry: the command line's message for it");
    append_error(out, "405", "another method than the endpoint's");
    if (route.method == "POST") append_error(out, "413", "a body over 1 MB");
    if (route.run == nullptr) append_error(out, "501", "a command this build does not have");
    // Closes the responses, the operation and the path, leaving the paths object open.
    out += "}}}";
}

}  // namespace

std::string openapi_document() {
    std::string out = "{\"openapi\": \"3.0.3\", \"info\": {\"title\": \"velor\", \"version\": ";
    // Drops the six characters of "velor ", so a text "velor 1.2" would give "1.2".
    append_string(out, std::string_view(program_version()).substr(std::string_view("velor ").size()));
    out += ", \"description\": \"Horoscopes, the almanac and the dasa as the command line "
           "writes them: each query key is a long option of the command line.\"}, \"paths\": {";
    for (const ApiRoute& route : api_routes()) {
        append_operation(out, route);
        // The comma after the last route is valid because /healthz follows.
        out += ", ";
    }
    out += "\"/healthz\": {\"get\": {\"summary\": \"whether the service answers\", \"responses\": "
           "{\"200\": {\"description\": \"it does\", \"content\": {\"application/json\": {}}}}}}";
    out += "}, \"components\": {\"schemas\": {\"Error\": {\"type\": \"object\", \"required\": "
           "[\"error\"], \"properties\": {\"error\": {\"type\": \"string\"}}}}}}\n";
    return out;
}

}  // namespace velor
