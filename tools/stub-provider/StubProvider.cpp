#include "StubProvider.h"

#include "Catalogue.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <ranges>

namespace varnoli::stub {

namespace {

// std::ranges::equal also requires equal lengths. Bytes pass through unsigned char because
// std::tolower is undefined for negative values other than EOF.
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

RecordedRequest record(const httplib::Request& request) {
    RecordedRequest recorded{request.method, request.target, request.path, {}, request.body};
    for (const auto& [name, value] : request.headers) {
        recorded.headers.emplace_back(name, value);
    }
    return recorded;
}

// Byte i of a generated body is i mod 251, so a cut or shifted body shows.
constexpr std::size_t kGeneratedPeriod = 251;

// Built once, on first use, as 251 × 256 bytes where byte j is j mod 251. Initialising a
// function-local static runs once even when concurrent replies reach it together.
const std::string& generatedBlock() {
    static const std::string block = [] {
        std::string bytes(kGeneratedPeriod * 256, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(i % kGeneratedPeriod);
        }
        return bytes;
    }();
    return block;
}

void deliver(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    // A generated size takes precedence over both faults and over `body`.
    if (reply.generatedSize > 0) {
        response.set_content_provider(reply.generatedSize, reply.contentType,
                                      [](size_t offset, size_t length, httplib::DataSink& sink) {
                                          const std::string& block = generatedBlock();
                                          // Starting at offset mod 251 keeps each byte equal to
                                          // its own offset mod 251 from any start point. For
                                          // example, offset 1000 gives start 247, and block[247]
                                          // is 247. A call writes at most to the block's end, and
                                          // the server asks again from the new offset.
                                          const size_t start = offset % kGeneratedPeriod;
                                          return sink.write(block.data() + start,
                                                            std::min(length, block.size() - start));
                                      });
        return;
    }
    if (reply.fault == Reply::Fault::DropMidBody) {
        // The provider runs after this Reply is gone, so it owns a copy of the body. std::function
        // needs a copyable callable, hence the shared_ptr.
        const auto body = std::make_shared<std::string>(reply.body);
        response.set_content_provider(body->size(), reply.contentType,
                                      [body](size_t offset, size_t, httplib::DataSink& sink) {
                                          // Half is rounded down, for example 5 of 11 bytes.
                                          if (offset == 0) {
                                              sink.write(body->data(), body->size() / 2);
                                          }
                                          return false;  // closes the connection before the body is complete
                                      });
        return;
    }
    if (reply.fault == Reply::Fault::StallMidBody) {
        const auto body = std::make_shared<std::string>(reply.body);
        const size_t middle = body->size() / 2;
        // Ranges are honoured; the pause falls where a range reaches the middle.
        response.set_content_provider(
            body->size(), reply.contentType,
            [body, middle, gate = reply.midBody](size_t offset, size_t length, httplib::DataSink& sink) {
                // Only a call that starts exactly at the middle waits. A range starting past the
                // middle is sent without a pause.
                if (offset == middle) {
                    gate.waitUntilReleased();
                }
                // A write that starts before the middle stops at it, so the next call starts
                // there. For example, with size 10 and middle 5, the first call sends bytes 0 to 4
                // and the next waits, then sends from byte 5.
                const size_t end = offset < middle ? std::min(offset + length, middle) : offset + length;
                return sink.write(body->data() + offset, end - offset);
            });
        return;
    }
    response.set_content(reply.body, reply.contentType);
}

}  // namespace

// The first header with a matching name wins. Later values of a duplicate name are never returned.
std::optional<std::string> RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Only status and body are set, so the content type stays application/json, with no delay, fault
// or generated size.
Reply Reply::json(int status, std::string body) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

void RouteTable::add(const std::string& method, const std::string& path, Handler handler) {
    // Adding the same method and path again replaces the earlier handler.
    routes_[{method, path}] = std::move(handler);
}

void RouteTable::addPrefix(const std::string& method, const std::string& prefix, Handler handler) {
    // Prefixes are tried in the order added, so an earlier, shorter prefix wins over a later,
    // longer one.
    prefixRoutes_.emplace_back(method, prefix, std::move(handler));
}

const Handler* RouteTable::find(const std::string& method, const std::string& path) const {
    // An exact route always wins over a prefix route. nullptr means no route matched.
    if (const auto it = routes_.find({method, path}); it != routes_.end()) {
        return &it->second;
    }
    for (const auto& [routeMethod, prefix, handler] : prefixRoutes_) {
        if (routeMethod == method && path.starts_with(prefix)) {
            return &handler;
        }
    }
    return nullptr;
}

StubProvider::StubProvider() : server_(std::make_unique<httplib::Server>()) {
    // One request per connection: a kept-alive connection would hold stop() up
    // until its idle timeout.
    server_->set_keep_alive_max_count(1);
    registerCatalogue(routes_);
    const auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    // The catch-all patterns hand routing to handle(), which records every request first. Methods
    // other than these four get no handler.
    server_->Get(".*", dispatch);
    server_->Post(".*", dispatch);
    server_->Put(".*", dispatch);
    server_->Delete(".*", dispatch);
}

StubProvider::~StubProvider() {
    // A joinable std::thread that is destroyed calls std::terminate, so stop() must join it first.
    stop();
}

bool StubProvider::start(int port) {
    // bind_to_any_port returns the port the system picked. A failed bind of a chosen port is
    // turned into -1.
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (port_ <= 0) {
        port_ = 0;
        return false;
    }
    // listen_after_bind blocks in the accept loop until server_->stop(), so it needs its own
    // thread.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is only safe once the accept loop runs.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void StubProvider::stop() {
    {
        // Held replies are let go first: the server waits for its handlers.
        std::lock_guard lock(mutex_);
        // Set under the same lock as gates_, so any gate tracked from now on is released by
        // track() at once.
        stopping_ = true;
        for (Gate& gate : gates_) {
            gate.release();
        }
    }
    // The thread is not joinable before start() or after a first stop(), so the destructor's
    // second stop() does nothing more.
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

std::string StubProvider::baseUrl() const {
    // Before a successful start(), port_ is 0.
    return "http://127.0.0.1:" + std::to_string(port_);
}
std::string StubProvider::apiBaseUrl() const {
    return baseUrl() + "/api/v5";
}
std::string StubProvider::rbtBaseUrl() const {
    return baseUrl() + "/rbt/api";
}
std::string StubProvider::artistInfoBaseUrl() const {
    return baseUrl() + "/2.0/";
}

void StubProvider::script(const std::string& method, const std::string& path, Reply reply, int times) {
    std::lock_guard lock(mutex_);
    // answer() takes the first match, so an earlier script for the same method and path is used
    // until it runs out or is cleared.
    scripts_.push_back({method, path, std::move(reply), times});
}

void StubProvider::clearScripts() {
    std::lock_guard lock(mutex_);
    scripts_.clear();
}

Gate StubProvider::hold(const std::string& method, const std::string& path) {
    return addHold({method, path, {}, Gate()});
}

Gate StubProvider::holdTarget(const std::string& method, const std::string& target) {
    return addHold({method, {}, target, Gate()});
}

Gate StubProvider::addHold(Hold hold) {
    {
        std::lock_guard lock(mutex_);
        holds_.push_back(hold);
    }
    // track() locks mutex_ itself, and one thread cannot lock a std::mutex twice, so it runs after
    // this scope.
    track(hold.gate);
    return hold.gate;
}

void StubProvider::track(Gate gate) {
    std::lock_guard lock(mutex_);
    if (stopping_) {
        gate.release();
    }
    gates_.push_back(std::move(gate));
}

std::vector<RecordedRequest> StubProvider::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> StubProvider::requestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> matching;
    // Compares decoded paths, so requests that differ only in their query all match.
    std::ranges::copy_if(requests_, std::back_inserter(matching),
                         [&path](const RecordedRequest& r) { return r.path == path; });
    return matching;
}

void StubProvider::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

std::optional<Gate> StubProvider::arrive(const RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    // The request is recorded before any hold applies, so a test sees a held request at once.
    requests_.push_back(request);
    // The latest hold of a path takes over from earlier ones.
    const auto latestFirst = holds_ | std::views::reverse;
    // For example, after hold(GET, /a) and then holdTarget(GET, /a?q=1), a request to /a?q=1 waits
    // at the second gate and /a?q=2 at the first.
    const auto hold = std::ranges::find_if(latestFirst, [&request](const Hold& h) {
        return h.method == request.method &&
               (h.target.empty() ? h.path == request.path : h.target == request.target);
    });
    return hold == latestFirst.end() ? std::nullopt : std::optional(hold->gate);
}

Reply StubProvider::answer(const RecordedRequest& request) {
    {
        std::lock_guard lock(mutex_);
        const auto script = std::ranges::find_if(scripts_, [&request](const Script& s) {
            return s.method == request.method && s.path == request.path;
        });
        if (script != scripts_.end()) {
            Reply reply = script->reply;
            // With 0 or a negative count the erase is never reached, so the script answers until
            // cleared. With times 2 it answers twice and is erased on the second.
            if (script->remaining > 0 && --script->remaining == 0) {
                scripts_.erase(script);
            }
            return reply;
        }
    }
    // mutex_ is released before the handler runs, so catalogue handlers run concurrently and never
    // hold it.
    if (const Handler* handler = routes_.find(request.method, request.path)) {
        return (*handler)(request);
    }
    return Reply::json(404, R"({"status":"404","message":"Not found"})");
}

void StubProvider::handle(const httplib::Request& request, httplib::Response& response) {
    const RecordedRequest recorded = record(request);
    // The wait happens outside mutex_, so other requests and stop() proceed while this one is
    // held.
    if (const std::optional<Gate> gate = arrive(recorded)) {
        gate->waitUntilReleased();
    }
    const Reply reply = answer(recorded);
    if (reply.fault == Reply::Fault::StallMidBody) {
        // The stall gate is tracked so that stop() can release a reply stuck mid-body.
        track(reply.midBody);
    }
    if (reply.delay.count() > 0) {
        std::this_thread::sleep_for(reply.delay);
    }
    deliver(reply, response);
}

}  // namespace varnoli::stub
