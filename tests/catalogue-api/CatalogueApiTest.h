#pragma once

#include "api/APIServiceCore.h"

#include "ProviderTest.h"
#include "WaitUntil.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace varnoli::test {

// What a completion of any shape reported: a pair (reply or status, error
// text) or a result (reply or HTTP error).
struct Outcome {
    int calls = 0;
    bool reply = false;
    std::optional<QString> error;

    template <class T>
    void record(const std::optional<T>& value, const std::optional<QString>& errorText) {
        ++calls;
        reply = value.has_value();
        error = errorText;
    }
    template <class T>
    void record(const std::expected<T, platform::HttpError>& result) {
        ++calls;
        reply = result.has_value();
        error = result ? std::nullopt : std::optional(result.error().description);
    }
};

// A completion of any shape that records into `outcome`.
inline auto recordInto(std::shared_ptr<Outcome> outcome) {
    return [outcome](const auto&... values) { outcome->record(values...); };
}

template <class T>
std::optional<T> valueOf(const std::optional<T>& reply, const std::optional<QString>&) {
    return reply;
}
template <class T>
std::optional<T> valueOf(const std::expected<T, platform::HttpError>& result) {
    return result ? std::optional<T>(*result) : std::nullopt;
}

// Starts a request with a completion and waits for it: the reply, or
// nothing when the request failed. `start` takes the completion.
template <class T, class Start>
std::optional<T> replyOf(Start start) {
    auto outcome = std::make_shared<std::optional<std::optional<T>>>();
    start([outcome](const auto&... values) { *outcome = valueOf<T>(values...); });
    EXPECT_TRUE(waitUntil([&] { return outcome->has_value(); })) << "no completion";
    return outcome->value_or(std::nullopt);
}

// Which of the library's own headers a request carries.
enum class Headers {
    Default,          // Client, Authorization, Content-Type, clienttype
    ClientOnly,       // "Client": "2" alone
    BearerAndClient,  // Authorization with the token stored now, and Client
    None,             // none of them
};

// One request of a family, as a table row: how to start it, and what the
// stub should see.
struct Call {
    std::string name;
    std::function<void(std::shared_ptr<Outcome>)> start;
    std::string method = "GET";
    std::string target = {};  // raw request target, query included
    std::string body = {};
    Headers headers = Headers::Default;
    // The error text the call answers with when its URL text makes no URL.
    QString urlFailure = APIServiceCore::unmadeUrlDescription();

    std::string path() const { return target.substr(0, target.find('?')); }
};

// The session token the tests sign in with.
inline constexpr const char* kSessionToken = "session-token";

// Requests against the stub provider, signed in with kSessionToken.
class CatalogueApiTest : public ProviderTest {
protected:
    void SetUp() override;

    // Starts the call and waits for its completion.
    std::shared_ptr<Outcome> run(const Call& call);

    // Each call reaches the stub once, exactly as the row says, and its
    // reply from the demo catalogue decodes.
    void expectEachSendsAndDecodes(const std::vector<Call>& calls);

    // With the stub gone, each call reports the HTTP client's error.
    void expectEachReportsTransportFailure(const std::vector<Call>& calls);

    // A body that is not the reply (status 200) reaches each caller as an error.
    void expectEachReportsUndecodableBody(const std::vector<Call>& calls, const std::string& body);

    // Once the URL text makes no URL: nothing is sent, and each call fails
    // once with its own text, on a later turn of the event loop.
    void expectEachHandlesUnmakeableUrl(const std::vector<Call>& calls);

    // The content provider's base URL makes no URL from now on.
    static void breakApiBaseUrl();
};

}  // namespace varnoli::test
