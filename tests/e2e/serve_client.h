#pragma once
// Starts `velor serve --port 0` and talks HTTP/1.1 to it over plain sockets:
// the test's own small client, so that what goes on the wire is exactly
// what the test wrote.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velor::e2e {

// A running server: its process, port and the file its standard error goes to.
struct Server {
    pid_t pid = -1;
    int port = 0;
    std::string log_path;
    std::string first_line;
};

// Starts the server with these options after `serve --port 0`; port 0 in
// the result when it did not say where it listens within 10 seconds.
inline Server start_server(const std::vector<std::string>& options = {}) {
    Server server;
    char pattern[] = "/tmp/velor-serve-log-XXXXXX";
    const int log = mkstemp(pattern);
    server.log_path = pattern;
    int out[2];
    if (log < 0 || pipe(out) != 0) return server;
    std::vector<std::string> held = {VELOR_BINARY, "serve", "--port", "0"};
    held.insert(held.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : held) argv.push_back(a.data());
    argv.push_back(nullptr);
    server.pid = fork();
    if (server.pid == 0) {
        dup2(out[1], 1);
        dup2(log, 2);
        close(out[0]);
        close(out[1]);
        execv(VELOR_BINARY, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(log);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.first_line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, 200) <= 0) continue;
        char c;
        if (read(out[0], &c, 1) != 1) break;
        server.first_line += c;
    }
    close(out[0]);
    const std::string_view start = "listening on http://127.0.0.1:";
    if (server.first_line.rfind(start, 0) == 0)
        server.port = std::atoi(server.first_line.c_str() + start.size());
    return server;
}

// Sends the signal and waits up to `limit` for the exit: its status, or -1
// (the process then killed).
inline int stop_server(Server& server, int signal_number = SIGTERM,
                       std::chrono::seconds limit = std::chrono::seconds(15)) {
    if (server.pid <= 0) return -1;
    kill(server.pid, signal_number);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(server.pid, &status, WNOHANG) == server.pid) {
            server.pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        usleep(20000);
    }
    kill(server.pid, SIGKILL);
    waitpid(server.pid, &status, 0);
    server.pid = -1;
    return -1;
}

// A connection to the server, -1 when it cannot be made.
inline int connect_to(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

struct Response {
    int status = 0;  // 0 when no whole response came
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    // The field's value, empty when it is not there.
    std::string header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

// Reads one response (its body by Content-Length) within the time limit.
inline Response read_response(int fd, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    Response response;
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::size_t header_end = std::string::npos, wanted = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (header_end == std::string::npos && (header_end = bytes.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = bytes.substr(0, header_end);
            response.status = std::atoi(head.c_str() + 9);
            std::size_t at = head.find("\r\n");
            while (at != std::string::npos) {
                const std::size_t next = head.find("\r\n", at + 2);
                const std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
                const std::size_t colon = line.find(':');
                std::string name = line.substr(0, colon);
                for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                response.headers[name] = line.substr(colon + 2);
                at = next;
            }
            wanted = header_end + 4 + std::strtoul(response.header("content-length").c_str(), nullptr, 10);
        }
        if (header_end != std::string::npos && bytes.size() >= wanted) {
            response.body = bytes.substr(header_end + 4, wanted - header_end - 4);
            return response;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[65536];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    response.status = 0;
    return response;
}

// One request on a new connection.
inline Response send_request(int port, std::string_view request) {
    const int fd = connect_to(port);
    if (fd < 0) return {};
    Response response = send_all(fd, request) ? read_response(fd) : Response{};
    close(fd);
    return response;
}

inline Response get(int port, std::string_view target) {
    return send_request(port, "GET " + std::string(target) + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
}

inline Response post(int port, std::string_view target, std::string_view body) {
    return send_request(port, "POST " + std::string(target) + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n"
                              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body));
}

// Whether the peer closed the connection (or reset it) within the limit.
inline bool closed_within(int fd, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return true;
    }
    return false;
}

// A query's value with every byte but letters and digits as %XY.
inline std::string encoded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += c;
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        }
    }
    return out;
}

}  // namespace velor::e2e
