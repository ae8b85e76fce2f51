#pragma once
#include <span>
#include <string_view>

#include "commands/command_io.h"

namespace velor {

// One output format an endpoint answers in: the --format value and the
// Content-Type of its bytes.
struct ApiFormat {
    std::string_view name;
    std::string_view content_type;
};

// One endpoint of the JSON API: its path, its one method, the commands
// (option_table's CommandBit) whose options its query may name, the formats
// it answers in (the first one when the query names none; empty for a
// command without --format), the command it runs, given the query's options
// (and --format) and the request's body, and a one-line summary. run is
// nullptr for a command this build does not have: the endpoint answers 501.
// A route may name one option by a key of its own (query_key).
struct ApiRoute {
    std::string_view path;
    std::string_view method;
    unsigned commands;
    std::span<const ApiFormat> formats;
    CommandOutput (*run)(const OptionValues& options, std::string_view body);
    std::string_view summary;
    // The query's own key for one of the command's options (q for the
    // places' text), and that option's long name; both empty when the
    // query keys are the option names alone.
    std::string_view query_key = {};
    std::string_view query_option = {};
};

// Every endpoint of the API, in the order the OpenAPI document lists them.
std::span<const ApiRoute> api_routes();

// The endpoint at that path, or nullptr.
const ApiRoute* find_api_route(std::string_view path);

// Whether the web service refuses the option whatever the endpoint: those
// that name files or directories on the server, a batch's input or its
// threads, --help, --version, --panchangam (the endpoint says it) and the
// server's own options.
bool refused_by_service(std::string_view option);

}  // namespace velor
