#pragma once
#include <string>
#include <string_view>

namespace velor {

// Where the service describes itself.
inline constexpr std::string_view openapi_path = "/api/v1/openapi.json";

// The OpenAPI 3 document of the service, one JSON object and a line feed:
// each endpoint of api_routes with its method, summary, its query
// parameters (the options of its command that the service takes, each with
// its accepted form and help from the option table), its answers' media
// types and the error answers; /healthz beside them.
std::string openapi_document();

}  // namespace velor
