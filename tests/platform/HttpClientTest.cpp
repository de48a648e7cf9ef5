/*
 * Tests the shared HttpClient's sendDecoding against the stub provider, decoding JSON bodies into
 * a Greeting. The checks cover four things: the request goes out exactly as built, and a decodable
 * body is decoded whatever the status. Failures are sorted into HttpStatus, Decoding and Transport
 * errors, and the client has a configurable timeout. fetch sends a request, waits for the
 * completion and returns what it got; the completion must always run on the GUI thread, and the
 * thread tests also check that everything the completion captured is destroyed there.
 */
#include "platform/http/HttpClient.h"

#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QThread>

#include <atomic>
#include <memory>

namespace varnoli::platform {
namespace {

struct Greeting {
    QString text;
    // Maps the JSON key "text" to the member, for the decoder.
    static constexpr auto jsonFields() { return std::tuple{json::field("text", &Greeting::text)}; }
};

class HttpClientTest : public test::ProviderTest {
protected:
    HttpRequest request(const std::string& path) const {
        // The fields are URL, method, headers and body; the headers and the body start empty.
        return HttpRequest{QUrl(QString::fromStdString(provider.baseUrl() + path)), "GET", {}, {}};
    }

    std::optional<DataResponse<Greeting>> fetch(HttpRequest request) {
        std::optional<DataResponse<Greeting>> outcome;
        HttpClient::shared().sendDecoding<Greeting>(std::move(request), [&outcome](DataResponse<Greeting> r) {
            // The completion must always run on the main queue.
            EXPECT_TRUE(MainQueue::isCurrent());
            outcome = std::move(r);
        });
        // If the wait fails, the result is empty and the caller's ASSERT reports it.
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }));
        return outcome;
    }
};

TEST_F(HttpClientTest, DecodesTheBodyWhateverTheStatus) {
    provider.script("GET", "/greet", stub::Reply::json(401, R"({"text":"denied"})"));
    const auto outcome = fetch(request("/greet"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->reply.status, 401);
    ASSERT_TRUE(outcome->result.has_value());
    EXPECT_EQ(outcome->result->text, "denied");
}

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyAsGiven) {
    provider.script("POST", "/greet", stub::Reply::json(200, R"({"text":"ok"})"));
    // The doubled "&&" is kept verbatim; the target check below expects the path and query
    // unchanged.
    HttpRequest post = request("/greet?a=1&&b=2");
    post.method = "POST";
    post.headers = {{"Client", "2"}, {"clienttype", "iOS"}};
    post.body = R"({"k":"v"})";
    ASSERT_TRUE(fetch(post));

    const auto sent = onlyRequestTo("/greet");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/greet?a=1&&b=2");
    EXPECT_EQ(sent.header("Client"), "2");
    EXPECT_EQ(sent.header("clienttype"), "iOS");
    EXPECT_EQ(sent.body, R"({"k":"v"})");
}

TEST_F(HttpClientTest, UndecodableBodiesFailByTheirStatusWithTheRawReply) {
    struct Case {
        int status;
        const char* body;
        HttpError::Kind kind;
    };
    // A non-2xx status with an undecodable body is an HttpStatus error carrying that status, while
    // a 2xx status gives a Decoding error with status 0. For example, {"text":5} at 401 gives
    // HttpStatus with 401, and the same body at 201 gives Decoding with 0.
    const Case cases[] = {
        {500, "", HttpError::Kind::HttpStatus},
        {500, "<html>oops</html>", HttpError::Kind::HttpStatus},
        {401, R"({"text":5})", HttpError::Kind::HttpStatus},
        {404, "{}", HttpError::Kind::HttpStatus},
        {200, "", HttpError::Kind::Decoding},
        {200, "<html>oops</html>", HttpError::Kind::Decoding},
        {201, R"({"text":5})", HttpError::Kind::Decoding},
    };
    for (const Case& c : cases) {
        provider.script("GET", "/greet", stub::Reply::json(c.status, c.body), 1);
        const auto outcome = fetch(request("/greet"));
        ASSERT_TRUE(outcome) << c.body;
        EXPECT_EQ(outcome->reply.status, c.status) << c.body;
        // The raw body is kept on the reply even when decoding fails.
        EXPECT_EQ(outcome->reply.body, QByteArray(c.body));
        ASSERT_FALSE(outcome->result.has_value()) << c.body;
        const HttpError& error = outcome->result.error();
        EXPECT_EQ(error.kind, c.kind) << c.status << " " << c.body;
        EXPECT_EQ(error.status, c.kind == HttpError::Kind::HttpStatus ? c.status : 0) << c.body;
        // Whatever the kind, the text is the decoder's.
        EXPECT_EQ(error.description, json::decode<Greeting>(c.body).error().description()) << c.body;
    }
}

TEST_F(HttpClientTest, TransportFailuresCarryTheClientsDescription) {
    stub::Reply dropped = stub::Reply::json(200, std::string(4096, 'x'));
    dropped.fault = stub::Reply::Fault::DropMidBody;
    provider.script("GET", "/dropped", dropped);
    const auto drop = fetch(request("/dropped"));
    ASSERT_TRUE(drop);
    ASSERT_FALSE(drop->result.has_value());
    EXPECT_EQ(drop->result.error().kind, HttpError::Kind::Transport);
    EXPECT_FALSE(drop->result.error().description.isEmpty());

    const HttpRequest refused = request("/greet");
    // With the provider stopped the connection is refused, so there is no reply status at all.
    provider.stop();
    const auto closed = fetch(refused);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->reply.status, 0);
    ASSERT_FALSE(closed->result.has_value());
    EXPECT_EQ(closed->result.error().kind, HttpError::Kind::Transport);
    EXPECT_TRUE(closed->result.error().description.contains(QLatin1String("refused"), Qt::CaseInsensitive))
        << closed->result.error().description.toStdString();
}

TEST_F(HttpClientTest, TimeoutIsConfigurable) {
    provider.script("GET", "/slow", stub::Reply::json(200, R"({"text":"late"})"));
    // The held request is never released, so only the timeout can end it.
    provider.hold("GET", "/slow");  // never answered while the test runs
    HttpClient::shared().setTimeout(std::chrono::milliseconds(200));
    const auto outcome = fetch(request("/slow"));
    ASSERT_TRUE(outcome);
    ASSERT_FALSE(outcome->result.has_value());
    // The timeout surfaces as a failure with this exact description.
    EXPECT_EQ(outcome->result.error().description, "The request timed out.");
}

// Counts the copies of itself destroyed away from the GUI thread; a moved-from
// witness counts nothing.
class ThreadWitness {
public:
    explicit ThreadWitness(std::shared_ptr<std::atomic<int>> offGuiThread)
        : offGuiThread_(std::move(offGuiThread)) {}
    ThreadWitness(const ThreadWitness&) = default;
    // The moved-from copy is left with a null pointer, so its destructor counts nothing.
    ThreadWitness(ThreadWitness&& other) noexcept : offGuiThread_(std::move(other.offGuiThread_)) {}
    ~ThreadWitness() {
        if (offGuiThread_ && !MainQueue::isCurrent()) {
            ++*offGuiThread_;
        }
    }

private:
    std::shared_ptr<std::atomic<int>> offGuiThread_;
};

TEST_F(HttpClientTest, ACompletionsCapturesAreDestroyedOnTheGuiThread) {
    provider.script("GET", "/greet", stub::Reply::json(200, R"({"text":"hi"})"));
    // The same check is run twice: once sending from the GUI thread and once from a worker thread.
    for (const bool fromWorker : {false, true}) {
        auto offGuiThread = std::make_shared<std::atomic<int>>(0);
        auto done = std::make_shared<std::atomic<bool>>(false);
        const auto sendRequest = [&] {
            HttpClient::shared().sendDecoding<Greeting>(
                request("/greet"),
                [witness = ThreadWitness(offGuiThread), done](DataResponse<Greeting>) { *done = true; });
        };
        if (fromWorker) {
            std::unique_ptr<QThread> worker(QThread::create(sendRequest));
            worker->start();
            // The worker only sends the request and then ends; the reply is handled afterwards.
            worker->wait();
        } else {
            sendRequest();
        }
        ASSERT_TRUE(test::waitUntil([&] { return done->load(); }));
        ASSERT_TRUE(test::waitUntilSettled());  // the decoding task and the reply go away meanwhile
        // No copy of the capture may have died off the GUI thread.
        EXPECT_EQ(offGuiThread->load(), 0)
            << (fromWorker ? "sent from a worker" : "sent from the GUI thread");
    }
}

TEST_F(HttpClientTest, RequestsFromAWorkerThreadCompleteOnTheGuiThread) {
    provider.script("GET", "/greet", stub::Reply::json(200, R"({"text":"hi"})"));
    std::optional<QString> text;
    QThread* worker = QThread::create([&] {
        HttpClient::shared().sendDecoding<Greeting>(request("/greet"), [&text](DataResponse<Greeting> r) {
            EXPECT_TRUE(MainQueue::isCurrent());
            // A failed result is recorded as an empty string, so the wait still ends.
            text = r.result ? r.result->text : QString();
        });
    });
    worker->start();
    ASSERT_TRUE(test::waitUntil([&] { return text.has_value(); }));
    // The worker is joined before it is deleted.
    worker->wait();
    delete worker;
    EXPECT_EQ(text, "hi");
}

}  // namespace
}  // namespace varnoli::platform
