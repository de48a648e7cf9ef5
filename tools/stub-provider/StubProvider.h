#pragma once

#include "Gate.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace varnoli::stub {

// One request as it reached the stub, for tests to assert on.
struct RecordedRequest {
    std::string method;
    std::string target;  // raw request target: path and query exactly as sent
    std::string path;    // decoded path without the query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Value of a header (name compared without case), or nothing.
    std::optional<std::string> header(const std::string& name) const;
};

// What the stub answers, including the faults a test can ask for.
struct Reply {
    enum class Fault {
        None,
        DropMidBody,   // sends the headers and half the body, then closes the connection
        StallMidBody,  // sends half the body, waits at `midBody` until it is released, then sends the rest
    };

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds delay{0};
    Fault fault = Fault::None;
    Gate midBody;
    // Above zero: the body is this many bytes made while they are sent, so a
    // large file is never held whole; `body` is not used.
    std::size_t generatedSize = 0;

    static Reply json(int status, std::string body);
};

using Handler = std::function<Reply(const RecordedRequest& request)>;

// Routes of the built-in demo catalogue, by method and decoded path.
class RouteTable {
public:
    void add(const std::string& method, const std::string& path, Handler handler);
    // Answers every path that starts with `prefix` and has no route of its own.
    void addPrefix(const std::string& method, const std::string& prefix, Handler handler);
    const Handler* find(const std::string& method, const std::string& path) const;

private:
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::vector<std::tuple<std::string, std::string, Handler>> prefixRoutes_;
};

// A local stand-in for the three outside services on 127.0.0.1: the content
// provider under "/api/v5", the caller-tune API under "/rbt/api" and the
// artist-information service under "/2.0/". It records every request, answers
// from its demo catalogue, and lets a test script replies and faults.
class StubProvider {
public:
    StubProvider();
    ~StubProvider();
    StubProvider(const StubProvider&) = delete;
    StubProvider& operator=(const StubProvider&) = delete;

    // Listens on 127.0.0.1 at `port`, or at a port the system picks when 0.
    // Returns false when the port cannot be bound.
    bool start(int port = 0);
    void stop();

    int port() const { return port_; }
    std::string baseUrl() const;
    std::string apiBaseUrl() const;
    std::string rbtBaseUrl() const;
    std::string artistInfoBaseUrl() const;

    // A scripted reply answers requests of that method and path before the
    // catalogue does, `times` times, or until cleared when `times` is 0.
    void script(const std::string& method, const std::string& path, Reply reply, int times = 0);
    void clearScripts();

    // Requests of that method and path, once recorded, wait until the gate is
    // released; then they are answered as usual. A later hold of the same path
    // takes over. stop() releases every gate, so a failing test never hangs on one.
    Gate hold(const std::string& method, const std::string& path);
    // The same for the one raw target (path and query exactly as sent), so a
    // test can hold back one search keyword and let another through.
    Gate holdTarget(const std::string& method, const std::string& target);

    std::vector<RecordedRequest> requests() const;
    // Requests whose decoded path equals `path`, in arrival order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    void clearRequests();

private:
    struct Script {
        std::string method;
        std::string path;
        Reply reply;
        int remaining;  // 0: unlimited
    };
    struct Hold {
        std::string method;
        std::string path;    // empty when the hold is for one target
        std::string target;  // empty when the hold is for a whole path
        Gate gate;
    };

    void handle(const httplib::Request& request, httplib::Response& response);
    // Records the request and hands back the gate it must wait at, if any.
    std::optional<Gate> arrive(const RecordedRequest& request);
    Reply answer(const RecordedRequest& request);
    Gate addHold(Hold hold);
    // Keeps a gate for stop() to release; one met once stopping has begun is released at once.
    void track(Gate gate);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    RouteTable routes_;

    mutable std::mutex mutex_;
    std::vector<Script> scripts_;
    std::vector<RecordedRequest> requests_;
    std::vector<Hold> holds_;
    std::vector<Gate> gates_;
    bool stopping_ = false;
};

}  // namespace varnoli::stub
