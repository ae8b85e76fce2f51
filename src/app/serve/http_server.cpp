/*
 * Connections are accepted asynchronously and each becomes a Session, which reads a request, has
 * it answered, writes the response and then either reads the next request or drains and closes. A
 * session's handlers run on its own strand, so its members need no lock, while the table of open
 * sessions in ServerState is shared under a mutex. On a signal the stopping flag is set first,
 * then the acceptor and the idle sessions are closed. The run calls return once no asynchronous
 * work is left.
 */
#include "serve/http_server.h"

// Boost 1.74's Asio uses std::exchange without including <utility>.
#include <utility>

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "serve/api.h"
#include "serve/http_headers.h"

namespace velor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// Set anew for the header and for the body, so each has its own five seconds. It also bounds how
// long a keep-alive connection may wait for its next request.
constexpr auto request_time = std::chrono::seconds(5);
constexpr auto response_time = std::chrono::seconds(5);
// After a response that ends the connection, the client's last bytes are
// read and dropped for at most this long, so that closing does not reset
// the connection before the client has read the response.
constexpr auto drain_time = std::chrono::seconds(1);

class Session;

// What the connections share: the settings, the log, the open connections
// (to close the idle ones at the end) and whether the server is stopping.
struct ServerState {
    ServerState(const ServerSettings& given, std::FILE* log_to) : settings(given), log(log_to) {}
    const ServerSettings& settings;
    std::FILE* log;
    // Atomic because sessions read it on their own strands without taking the mutex.
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    // Weak pointers, so that the table keeps no session alive. The key is the plain address
    // because a session's destructor can no longer lock a pointer to itself.
    std::unordered_map<const Session*, std::weak_ptr<Session>> open;  // guarded by mutex
};

// The log's form of a target: bytes outside printable ASCII as \xNN.
std::string logged(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A blank is escaped too, since blanks separate the log's fields, and a backslash so that
        // escapes stay unambiguous: "a b" is logged as "a\x20b".
        if (byte < 0x21 || byte > 0x7E || c == '\\') {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            shown += code;
        } else {
            shown += c;
        }
    }
    return shown;
}

// A session is owned by its pending handlers, each holding a shared_ptr. When a handler starts no
// further operation, the last pointer goes and the destructor takes the session off the table.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, ServerState& state, bool refused)
        : stream_(std::move(socket)), state_(state), refused_(refused) {
        error_code ec;
        // The peer may have gone already; the error code then gives "-" in the log instead of an
        // exception.
        const tcp::endpoint peer = stream_.socket().remote_endpoint(ec);
        peer_ = ec ? "-" : peer.address().to_string();
    }
    ~Session() {
        // The destructor takes the mutex, so the last pointer to a session must not be released by
        // code that holds it.
        const std::lock_guard lock(state_.mutex);
        state_.open.erase(this);
    }

    // Separate from the constructor because weak_from_this and shared_from_this work only once a
    // shared_ptr owns the session.
    void start() {
        {
            const std::lock_guard lock(state_.mutex);
            state_.open.emplace(this, weak_from_this());
        }
        asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->read_header(); });
    }

    // At the end: an idle connection is closed, one in flight finishes.
    void stop() {
        // Posted to the session's strand, since stop is called from the acceptor's strand. Idle
        // means that a header is awaited and no byte of it has come, neither in the buffer nor in
        // the parser; a request that has begun to arrive is left to finish.
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            if (self->reading_ && self->buffer_.size() == 0 && !self->parser_->got_some())
                self->stream_.socket().close();
        });
    }

private:
    void read_header() {
        if (state_.stopping) return close();
        // A parser serves one message, so each request gets a new one. buffer_ is kept, as it may
        // already hold the start of the next request.
        parser_.emplace();
        // 8192 + 8192 + 1024 = 17408 bytes, more than the two limits together, so that on_header
        // can usually measure the target and the fields itself and name the one that is too long.
        parser_->header_limit(static_cast<std::uint32_t>(max_target_bytes + max_header_bytes + 1024));
        parser_->body_limit(max_body_bytes);
        stream_.expires_after(request_time);
        reading_ = true;
        // The logged time runs from here, so it includes the wait for the request to arrive.
        started_ = std::chrono::steady_clock::now();
        http::async_read_header(stream_, buffer_, *parser_,
                                beast::bind_front_handler(&Session::on_header, shared_from_this()));
    }

    void on_header(error_code ec, std::size_t) {
        if (ec) return read_failed(ec);
        const auto& request = parser_->get();
        target_ = std::string(request.target());
        method_ = std::string(request.method_string());
        if (target_.size() > max_target_bytes)
            return fail(414, "the request's target is longer than 8192 bytes");
        if (header_bytes(request) > max_header_bytes)
            return fail(431, "the request's header fields are longer than 8192 bytes");
        // Such a client holds its body back until it gets the interim response. It is sent only
        // after the target and the fields have passed their limits. continue_ is a member because
        // the message must outlive the asynchronous write.
        if (beast::iequals(request[http::field::expect], "100-continue")) {
            auto& continuing = continue_.emplace(http::status::continue_, request.version());
            stream_.expires_after(response_time);
            return http::async_write(stream_, continuing,
                                     beast::bind_front_handler(&Session::on_continue, shared_from_this()));
        }
        read_body();
    }

    void on_continue(error_code ec, std::size_t) {
        if (ec) return close();
        read_body();
    }

    // A request without a body comes through here as well; the read then completes at once and
    // on_read follows.
    void read_body() {
        stream_.expires_after(request_time);
        http::async_read(stream_, buffer_, *parser_,
                         beast::bind_front_handler(&Session::on_read, shared_from_this()));
    }

    void read_failed(error_code ec) {
        reading_ = false;
        if (ec == http::error::body_limit) return fail(413, "the request's body is over 1 MB");
        if (ec == http::error::header_limit) {
            // The parser gave up before the header was complete, so the raw bytes tell which part
            // was too long. The 32 spare bytes cover the method, the version and the blanks: a
            // first line ending at byte 9000 exceeds 8224 and gives 414, one ending at byte 20
            // gives 431.
            const std::string_view start(static_cast<const char*>(buffer_.data().data()), buffer_.size());
            const std::size_t line_end = start.find("\r\n");
            if (line_end == std::string_view::npos || line_end > max_target_bytes + 32)
                return fail(414, "the request's target is longer than 8192 bytes");
            return fail(431, "the request's header fields are longer than 8192 bytes");
        }
        // The HTTP parser's errors share one category, which separates malformed requests from
        // network errors and timeouts. The two excluded codes mean that the client closed the
        // connection, so there is nobody to answer.
        if (ec.category() == http::make_error_code(http::error::end_of_stream).category() &&
            ec != http::error::end_of_stream &&
            ec != http::error::partial_message)
            return fail(400, "the request is no HTTP/1.1 request: " + ec.message());
        close();  // the client has gone, or took too long
    }

    void on_read(error_code ec, std::size_t) {
        reading_ = false;
        if (ec) return read_failed(ec);
        const auto& request = parser_->get();
        ApiAnswer answer;
        // A refused connection still has its request read, so that the 503 comes as a response to
        // it; keep-alive is then withheld below.
        if (refused_) {
            answer = error_answer(503, "the server has all the connections it takes; try again");
        } else if (request.method() == http::verb::options && !state_.settings.cors.empty()) {
            answer.status = 204;
            answer.content_type.clear();
        } else {
            // The command runs right here, so it occupies one of the server's threads until its
            // answer is ready.
            answer = answer_request(method_, target_, request.body());
        }
        respond(std::move(answer), request.keep_alive() && !refused_);
    }

    // The connection ends after such an answer, because the rest of the request may be unread and
    // the next one could not be found in the stream. Clearing reading_ keeps stop from treating
    // the session as idle while the response is written.
    void fail(unsigned status, std::string message) {
        reading_ = false;
        if (method_.empty()) method_ = "-";
        if (target_.empty()) target_ = "-";
        respond(error_answer(status, message), false);
    }

    void respond(ApiAnswer answer, bool keep_alive) {
        keep_alive = keep_alive && !state_.stopping;
        // response_ is a member because the write continues after this method returns. The version
        // is set before keep_alive, which chooses the Connection field by it, and the body before
        // prepare_payload, which derives Content-Length from it.
        response_ = {};
        response_.version(11);
        response_.result(answer.status);
        for (auto& [name, value] : response_headers(answer, state_.settings.cors))
            response_.set(beast::string_view(name.data(), name.size()), value);
        response_.keep_alive(keep_alive);
        response_.body() = std::move(answer.body);
        response_.prepare_payload();
        // Logged before the write, so a response the client never takes has its line too.
        log_request(answer.status, response_.body().size());
        stream_.expires_after(response_time);
        http::async_write(stream_, response_,
                          beast::bind_front_handler(&Session::on_write, shared_from_this(), keep_alive));
    }

    void on_write(bool keep_alive, error_code ec, std::size_t) {
        if (ec) return close();
        if (keep_alive && !state_.stopping) return read_header();
        // The client's last bytes are read and dropped before closing.
        error_code ignored;
        // Ending only the sending side tells the client that the response is complete while its
        // own bytes can still be received.
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Set once for the whole drain and not for each read, so a client that keeps sending
        // cannot prolong it.
        stream_.expires_after(drain_time);
        drain();
    }

    // Calls itself after each read until an error ends it: the client's close or the deadline.
    void drain() {
        stream_.async_read_some(asio::buffer(drain_buffer_),
                                [self = shared_from_this()](error_code ec, std::size_t) {
                                    if (ec) return self->close();
                                    self->drain();
                                });
    }

    void close() {
        // Errors are ignored since the socket may already be closed, by stop or by a timeout.
        error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
    }

    static std::size_t header_bytes(const http::request_parser<http::string_body>::value_type& request) {
        std::size_t bytes = 0;
        // The 4 stands for the colon, the blank and the line's CR LF: "Host: a" counts 4 + 1 + 4 =
        // 9 bytes.
        for (const auto& field : request) bytes += field.name_string().size() + field.value().size() + 4;
        return bytes;
    }

    void log_request(unsigned status, std::size_t bytes) {
        if (state_.settings.quiet) return;
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
        char tail[64];
        std::snprintf(tail, sizeof tail, " %u %zu %.3fms\n", status, bytes, milliseconds);
        // The line is built whole and written with one call, so that lines from several threads do
        // not mix.
        const std::string line = peer_ + " " + logged(method_) + " " + logged(target_) + tail;
        std::fwrite(line.data(), 1, line.size(), state_.log);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::empty_body>> continue_;
    http::response<http::string_body> response_;
    std::array<char, 4096> drain_buffer_{};
    ServerState& state_;
    bool refused_;
    bool reading_ = false;
    std::string peer_, method_, target_;
    std::chrono::steady_clock::time_point started_{};
};

// Takes connections until the acceptor is closed: each one a session, or
// one answered 503 when max_connections are open.
void accept(tcp::acceptor& acceptor, asio::io_context& io, ServerState& state) {
    // Each new socket gets its own strand, which keeps one connection's handlers from running at
    // the same time on two threads.
    acceptor.async_accept(asio::make_strand(io), [&acceptor, &io, &state](error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (!ec) {
            std::size_t open = 0;
            {
                const std::lock_guard lock(state.mutex);
                open = state.open.size();
            }
            // With a maximum of 512, a connection that finds 511 open is served and one that finds
            // 512 is refused. Refused sessions are in the table too and count while they last.
            const bool refused = open >= static_cast<std::size_t>(state.settings.max_connections);
            std::make_shared<Session>(std::move(socket), state, refused)->start();
        }
        // Other errors, such as a connection dropped before it was taken, do not end the
        // accepting.
        accept(acceptor, io, state);
    });
}

// Closes the acceptor and the idle connections.
void stop_serving(tcp::acceptor& acceptor, ServerState& state) {
    state.stopping = true;
    error_code ignored;
    acceptor.close(ignored);
    // The pointers are collected under the lock but used and released after it, because releasing
    // the last one runs the destructor, which locks the same mutex.
    std::vector<std::shared_ptr<Session>> sessions;
    {
        const std::lock_guard lock(state.mutex);
        for (auto& [key, session] : state.open)
            if (auto held = session.lock()) sessions.push_back(std::move(held));
    }
    for (auto& session : sessions) session->stop();
}

}  // namespace

int serve_http(const ServerSettings& settings, std::FILE* out, std::FILE* log) {
    asio::io_context io(settings.threads);
    ServerState state(settings, log);
    error_code ec;
    tcp::endpoint endpoint;
    const asio::ip::address address = asio::ip::make_address(settings.host, ec);
    if (!ec) {
        endpoint = tcp::endpoint(address, static_cast<unsigned short>(settings.port));
    } else {
        tcp::resolver resolver(io);
        const auto found = resolver.resolve(settings.host, std::to_string(settings.port), ec);
        if (ec || found.empty()) {
            std::fprintf(log, "velor: --host '%s': cannot find that host: %s\n", settings.host.c_str(),
                         ec ? ec.message().c_str() : "no address");
            return 2;
        }
        endpoint = found.begin()->endpoint();
    }
    // The acceptor and the signals on one strand: the signal's handler
    // closes the acceptor.
    const auto strand = asio::make_strand(io);
    tcp::acceptor acceptor(strand);
    // Each call returns its error code, so the chain stops at the first failure and ec keeps the
    // reason. Reusing the address lets a restarted server bind while old connections are still in
    // TIME_WAIT.
    if (!acceptor.open(endpoint.protocol(), ec) &&
        !acceptor.set_option(asio::socket_base::reuse_address(true), ec) && !acceptor.bind(endpoint, ec))
        acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        std::fprintf(log, "velor: --host %s --port %u: cannot listen there: %s\n", settings.host.c_str(),
                     settings.port, ec.message().c_str());
        return 1;
    }
    // Asked of the socket because port 0 in the settings is replaced by the port the system chose.
    // An IPv6 address needs brackets in a URL.
    const tcp::endpoint bound = acceptor.local_endpoint();
    const std::string shown = bound.address().is_v6() ? "[" + bound.address().to_string() + "]"
                                                        : bound.address().to_string();
    std::fprintf(out, "listening on http://%s:%u/\n", shown.c_str(), static_cast<unsigned>(bound.port()));
    std::fflush(out);

    asio::signal_set signals(strand, SIGINT, SIGTERM);
    signals.async_wait([&](error_code wait_error, int) {
        if (!wait_error) stop_serving(acceptor, state);
    });
    accept(acceptor, io, state);

    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread runs connections too: with 4 threads, 3 are started
    // here.
    for (int i = 1; i < settings.threads; ++i) threads.emplace_back([&io] { io.run(); });
    io.run();
    for (std::thread& thread : threads) thread.join();
    return 0;
}

}  // namespace velor
