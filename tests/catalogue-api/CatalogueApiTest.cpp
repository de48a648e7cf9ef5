/*
 * Implements the shared fixture steps that every catalogue test drives from a table of `Call`
 * rows. `SetUp` stores the session token before any request. `run` starts a row and waits until
 * its `Outcome` records a completion. Each `expectEach...` helper loops over the rows and checks
 * the recorded `Outcome` against what the stub captured or was scripted to send. `expectHeaders`
 * compares the four library headers as one fixed array, so a single failure message shows all
 * four.
 */
#include "CatalogueApiTest.h"

#include "core/AppData.h"

#include "WaitUntilSettled.h"

namespace varnoli::test {

namespace {

// The slots are Client, Authorization, Content-Type and clienttype, in that order; an absent
// header is an empty optional. With `Headers::Default` the Authorization slot must read "Bearer
// session-token".
void expectHeaders(const stub::RecordedRequest& request, Headers headers, const std::string& name) {
    const std::optional<std::string> bearer = "Bearer " + std::string(kSessionToken);
    using Expected = std::array<std::optional<std::string>, 4>;
    const Expected expected = [&]() -> Expected {
        switch (headers) {
            case Headers::Default:
                return {"2", bearer, "application/json", "iOS"};
            case Headers::ClientOnly:
                return {"2", std::nullopt, std::nullopt, std::nullopt};
            case Headers::BearerAndClient:
                return {"2", bearer, std::nullopt, std::nullopt};
            case Headers::None:
                break;
        }
        // `Headers::None` falls through to a value-initialized array of empty optionals, so none
        // of the four headers may be present.
        return {};
    }();
    const Expected seen{request.header("Client"), request.header("Authorization"),
                        request.header("Content-Type"), request.header("clienttype")};
    EXPECT_EQ(seen, expected) << name << ": Client, Authorization, Content-Type, clienttype";
}

}  // namespace

void CatalogueApiTest::SetUp() {
    ProviderTest::SetUp();
    // Stored after the base `SetUp` so every request in every test carries the token from its
    // first call.
    AppData::shared().setLoginToken(QString::fromLatin1(kSessionToken));
}

std::shared_ptr<Outcome> CatalogueApiTest::run(const Call& call) {
    // The completion from `recordInto` holds its own copy of this pointer. If `waitUntil` times
    // out, the caller gets an `Outcome` whose `calls` is still 0.
    auto outcome = std::make_shared<Outcome>();
    call.start(outcome);
    EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; })) << call.name << ": no completion";
    return outcome;
}

void CatalogueApiTest::expectEachSendsAndDecodes(const std::vector<Call>& calls) {
    for (const Call& call : calls) {
        // Cleared for each row so that `requests` holds only that row's request, and
        // `ASSERT_EQ(..., 1u)` can catch duplicate sends.
        provider.clearRequests();
        const auto outcome = run(call);
        EXPECT_EQ(outcome->calls, 1) << call.name;
        EXPECT_TRUE(outcome->reply) << call.name << ": " << outcome->error.value_or(QString()).toStdString();
        EXPECT_EQ(outcome->error, std::nullopt) << call.name;

        const auto requests = provider.requests();
        ASSERT_EQ(requests.size(), 1u) << call.name;
        EXPECT_EQ(requests[0].method, call.method) << call.name;
        EXPECT_EQ(requests[0].target, call.target) << call.name;
        EXPECT_EQ(requests[0].body, call.body) << call.name;
        expectHeaders(requests[0], call.headers, call.name);
    }
}

void CatalogueApiTest::expectEachReportsTransportFailure(const std::vector<Call>& calls) {
    // With the stub stopped, each connection is refused. The check needs only the word "refused",
    // in any case, somewhere in the error text.
    provider.stop();
    for (const Call& call : calls) {
        const auto outcome = run(call);
        EXPECT_FALSE(outcome->reply) << call.name;
        ASSERT_TRUE(outcome->error.has_value()) << call.name;
        EXPECT_TRUE(outcome->error->contains(QLatin1String("refused"), Qt::CaseInsensitive))
            << call.name << ": " << outcome->error->toStdString();
    }
}

void CatalogueApiTest::expectEachReportsUndecodableBody(const std::vector<Call>& calls,
                                                        const std::string& body) {
    for (const Call& call : calls) {
        // Scripted on the path without the query, with status 200, so only the body can make
        // decoding fail.
        provider.script(call.method, call.path(), stub::Reply::json(200, body), 1);
        const auto outcome = run(call);
        EXPECT_FALSE(outcome->reply) << call.name;
        EXPECT_FALSE(outcome->error.value_or(QString()).isEmpty()) << call.name;
    }
}

void CatalogueApiTest::expectEachHandlesUnmakeableUrl(const std::vector<Call>& calls) {
    for (const Call& call : calls) {
        auto outcome = std::make_shared<Outcome>();
        call.start(outcome);
        // Checked straight after `start`: a completion made synchronously would already show
        // `calls` of 1 here.
        EXPECT_EQ(outcome->calls, 0) << call.name << ": answered before returning";
        EXPECT_TRUE(waitUntilSettled()) << call.name;
        EXPECT_EQ(outcome->calls, 1) << call.name;
        EXPECT_FALSE(outcome->reply) << call.name;
        // Each row names its own failure text in `urlFailure`; rows that give none use
        // `unmadeUrlDescription()`.
        EXPECT_EQ(outcome->error, call.urlFailure) << call.name;
    }
    // Checked once after every row has run, so a request from any row fails the test.
    EXPECT_TRUE(provider.requests().empty());
}

void CatalogueApiTest::breakApiBaseUrl() {
    qputenv("VARNOLI_API_BASE_URL", "http://127.0.0.1:1/api v5");
}

}  // namespace varnoli::test
