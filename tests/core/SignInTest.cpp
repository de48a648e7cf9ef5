/*
 * Tests sign-in through VarnoliZR: how initialize treats empty, blank, good and refused tokens,
 * what it reports to the host notifier, what it stores in AppData, and that it keeps no strong
 * hold on the notifier. The last test covers phone number login, which depends on operator
 * credentials read from the environment.
 */
#include <varnoli/VarnoliZR.h>

#include "core/AppData.h"

#include "ProviderTest.h"
#include "RecordingHostNotifier.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

namespace varnoli {
namespace {

constexpr const char* kLoginPath = "/api/v5/myzr/Login";

class SignInTest : public test::ProviderTest {
protected:
    std::shared_ptr<test::RecordingHostNotifier> host = std::make_shared<test::RecordingHostNotifier>();
    VarnoliZR& entry = VarnoliZR::shared();
};

// The refusal is checked before any wait, so it is reported synchronously, and settling afterwards
// shows no request was sent.
TEST_F(SignInTest, EmptyTokenIsRefusedAtOnceWithoutARequest) {
    entry.initialize(QString(), host);
    EXPECT_EQ(host->calls, QStringList{"tokenStatus(false, Token is empty)"});
    ASSERT_TRUE(test::waitUntilSettled());
    EXPECT_TRUE(provider.requests().empty());
}

TEST_F(SignInTest, GoodTokenStoresTheSessionTokenAndTellsTheHost) {
    entry.initialize(QStringLiteral("host-token"), host);
    ASSERT_TRUE(test::waitUntil([&] { return !host->calls.isEmpty(); }));
    EXPECT_EQ(host->calls, QStringList{"tokenStatus(true, nil)"});
    ASSERT_TRUE(AppData::shared().loginToken().has_value());
    EXPECT_TRUE(AppData::shared().loginToken()->startsWith(QLatin1String("session-")));
    // The host's token travels as a bearer Authorization header on the single login request.
    EXPECT_EQ(onlyRequestTo(kLoginPath).header("Authorization"), "Bearer host-token");
}

// A single space counts as a token, so the login request is sent.
TEST_F(SignInTest, ABlankTokenIsNotEmptyAndIsSent) {
    entry.initialize(QStringLiteral(" "), host);
    ASSERT_TRUE(test::waitUntil([&] { return !host->calls.isEmpty(); }));
    EXPECT_EQ(provider.requestsTo(kLoginPath).size(), 1u);
}

TEST_F(SignInTest, RefusedTokenReachesTheHostWithTheRepliesMessage) {
    entry.initialize(QStringLiteral("invalid"), host);
    ASSERT_TRUE(test::waitUntil([&] { return !host->calls.isEmpty(); }));
    EXPECT_EQ(host->calls, QStringList{"tokenStatus(false, Invalid user token)"});
    // A refused token leaves no session token stored.
    EXPECT_EQ(AppData::shared().loginToken(), std::nullopt);
}

TEST_F(SignInTest, ReportsAreDroppedOnceTheHostLetsGoOfItsNotifier) {
    // The gate holds the login reply, so the host's pointer can be dropped while sign-in is still
    // in flight.
    stub::Gate signIn = provider.hold("GET", kLoginPath);
    entry.initialize(QStringLiteral("host-token"), host);
    ASSERT_TRUE(test::waitUntilSettled(signIn));
    ASSERT_EQ(signIn.held(), 1);

    std::weak_ptr<test::RecordingHostNotifier> released = host;
    host.reset();
    // The weak pointer expiring right after reset shows the entry kept only a weak reference.
    EXPECT_TRUE(released.expired()) << "a sign-in in flight keeps no hold on the host";

    signIn.release();
    ASSERT_TRUE(test::waitUntil([] { return AppData::shared().loginToken().has_value(); }));
    ASSERT_TRUE(test::waitUntilSettled());
    // With the notifier gone, a report must simply have nowhere to go.
    entry.tokenStatus(true, std::nullopt);  // nothing to reach, nothing breaks
}

TEST_F(SignInTest, PhoneNumberLoginHandsBackTheTokenAndTellsTheHost) {
    qputenv("VARNOLI_OPERATOR_CLIENT_ID", "Y2xpZW50LWlkLWZvci10ZXN0");
    qputenv("VARNOLI_OPERATOR_CLIENT_KEY", "Y2xpZW50LWtleS1mb3ItdGVzdA");
    entry.initialize(QString(), host);
    // Clears the refusal the empty-token initialize reported, so only the login's report is
    // checked.
    host->calls.clear();

    std::optional<std::pair<bool, QString>> result;
    entry.login(QStringLiteral("01700"), [&](bool ok, const QString& token) { result = {ok, token}; });
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, std::pair(true, QStringLiteral("operator-01700")));
    EXPECT_EQ(host->calls, QStringList{"tokenStatus(true, nil)"});
    // Login hands its token to the callback and leaves the stored session token empty.
    EXPECT_EQ(AppData::shared().loginToken(), std::nullopt);  // login stores nothing

    // With the key removed, login fails with an empty token and reports that the credentials are
    // missing.
    qunsetenv("VARNOLI_OPERATOR_CLIENT_KEY");
    host->calls.clear();
    result.reset();
    entry.login(QStringLiteral("01700"), [&](bool ok, const QString& token) { result = {ok, token}; });
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, std::pair(false, QString()));
    EXPECT_EQ(host->calls,
              QStringList{"tokenStatus(false, The operator-token credentials are not configured.)"});
    qunsetenv("VARNOLI_OPERATOR_CLIENT_ID");
}

}  // namespace
}  // namespace varnoli
