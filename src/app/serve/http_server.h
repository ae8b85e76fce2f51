#pragma once
#include <cstdio>
#include <string>

namespace velor {

// How the server listens and behaves, every value checked.
struct ServerSettings {
    std::string host = "127.0.0.1";  // an address, or a name resolved to its first address
    unsigned port = 8080;            // 0 to 65535; 0 takes a free port
    int threads = 1;                 // the threads that run the connections, 1 to 1024
    bool quiet = false;              // no access log
    std::string cors;                // the origin allowed to read the answers; empty for none
    int max_connections = 512;       // open connections served at once; more get 503
};

// The limits of a request: its target, its header fields, its body.
inline constexpr std::size_t max_target_bytes = 8192;
inline constexpr std::size_t max_header_bytes = 8192;
inline constexpr std::size_t max_body_bytes = 1 << 20;

// Serves answer_request over HTTP/1.1 until SIGTERM or SIGINT: then it takes
// no new connection, closes the idle ones, finishes the requests in flight
// and returns 0. Once listening it writes "listening on http://HOST:PORT/"
// and a line feed to out and flushes it; the access log (one line per
// request: peer, method, target, status, body bytes, milliseconds) and the
// messages go to log. Returns 1, after one line on log, when it cannot
// listen there.
//
// A request, or a response, that takes longer than 5 seconds to arrive or to
// be taken ends its connection, so a slow client holds no more than its own
// connection. Every connection is served asynchronously by the threads, so
// idle keep-alive connections hold no thread.
int serve_http(const ServerSettings& settings, std::FILE* out, std::FILE* log);

}  // namespace velor
